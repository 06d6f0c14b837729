/*
 * Exposes this module's option-list slot table, its Init and Free functions and three
 * variable-definition arrays as extern declarations that other translation units can include.
 */
#pragma once
// RADIUS accounting client (RADIUS-ACC-CLIENT-MIB) and its enterprise settings.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitRadiusAcctOptionLists();
void FreeRadiusAcctOptionLists();
extern const KvOptionListSlot RadiusAcctOptionLists[];

extern const KvSNMPVarDef RadiusAccountingBasicInformationVarDefs[];
extern const KvSNMPVarDef RadiusAccountingServerVarDefs[];
extern const KvSNMPVarDef RadiusAccountingSettingsVarDefs[];
