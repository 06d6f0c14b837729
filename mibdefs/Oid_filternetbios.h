/*
 * Declares the NetBIOS filter option-list Init and Free pair, their slot table, and two unbounded
 * var-def arrays that each end with an empty entry.
 */
#pragma once
// NetBIOS filtering.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitFilterNetbiosOptionLists();
void FreeFilterNetbiosOptionLists();
extern const KvOptionListSlot FilterNetbiosOptionLists[];

extern const KvSNMPVarDef NetbiosFilteringOverTcpIpVarDefs[];
extern const KvSNMPVarDef ExtensiveNetbiosFilterOver8022VarDefs[];
