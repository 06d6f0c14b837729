/*
 * Declares the VLAN counter option-list Init/Free pair, slot table and column table.
 */
#pragma once
// VLAN counters.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitVlanCounterOptionLists();
void FreeVlanCounterOptionLists();
extern const KvOptionListSlot VlanCounterOptionLists[];

extern const KvSNMPVarDef VlanCounterSettingsVarDefs[];
