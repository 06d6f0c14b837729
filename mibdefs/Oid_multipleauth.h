/*
 * Declares the compound authentication var-def tables and the option-list slot table with its Init
 * and Free pair, defined in the matching source file.
 */
#pragma once
// Compound authentication.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitMultipleAuthOptionLists();
void FreeMultipleAuthOptionLists();
extern const KvOptionListSlot MultipleAuthOptionLists[];

extern const KvSNMPVarDef CompoundAuthenticationPortVarDefs[];
extern const KvSNMPVarDef MultpAuthGuestVlanVarDefs[];
extern const KvSNMPVarDef CompoundAuthenticationNetworkSettingsVarDefs[];
