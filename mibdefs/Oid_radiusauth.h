/*
 * Declares the RADIUS authentication option-list slot table, its Init and Free pair, and six
 * variable-definition arrays for other translation units. The arrays are unsized extern
 * declarations, so their length is not visible from here.
 */
#pragma once
// RADIUS authentication client (RADIUS-AUTH-CLIENT-MIB), RADIUS command, PAE authenticator.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitRadiusAuthOptionLists();
void FreeRadiusAuthOptionLists();
extern const KvOptionListSlot RadiusAuthOptionLists[];

extern const KvSNMPVarDef RadiusAuthenticationClientInformationVarDefs[];
extern const KvSNMPVarDef RadiusAuthenticationVarDefs[];
extern const KvSNMPVarDef RadiusCommandVarDefs[];
extern const KvSNMPVarDef PaeAuthenticatorSettingsVarDefs[];
extern const KvSNMPVarDef PaeAuthenticatorConfigurationVarDefs[];
extern const KvSNMPVarDef PaeAuthenticatorStateVarDefs[];
