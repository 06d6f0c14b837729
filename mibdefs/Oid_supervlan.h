/*
 * Declares the super VLAN option-list setup pair, its slot table and three var-def tables defined
 * in the matching source.
 */
#pragma once
// Super VLAN.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitSuperVlanOptionLists();
void FreeSuperVlanOptionLists();
extern const KvOptionListSlot SuperVlanOptionLists[];

extern const KvSNMPVarDef SuperVlanVarDefs[];
extern const KvSNMPVarDef SuperVlanSubVlanVarDefs[];
extern const KvSNMPVarDef SuperVlanSubVlanIpRangeVarDefs[];
