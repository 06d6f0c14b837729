/*
 * Declares the Q-in-Q tables along with the slot array and the Init/Free pair for the four option
 * lists they reference.
 */
#pragma once
// Q-in-Q and VLAN translation.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitQinqOptionLists();
void FreeQinqOptionLists();
extern const KvOptionListSlot QinqOptionLists[];

extern const KvSNMPVarDef QInQGlobalSettingsVarDefs[];
extern const KvSNMPVarDef QInQPortVarDefs[];
extern const KvSNMPVarDef QInQPortRuleVarDefs[];
extern const KvSNMPVarDef QInQVlanTranslationVarDefs[];
extern const KvSNMPVarDef QInQProfileVarDefs[];
extern const KvSNMPVarDef QInQDoubleVlanTranslationVarDefs[];
extern const KvSNMPVarDef QInQRuleVarDefs[];
