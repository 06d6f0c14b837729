/*
 * Declares the Init and Free pair, the slot table and the single column table.
 */
#pragma once
// MAC-based VLAN.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitMacVlanOptionLists();
void FreeMacVlanOptionLists();
extern const KvOptionListSlot MacVlanOptionLists[];

extern const KvSNMPVarDef StaticMacBasedVlanVarDefs[];
