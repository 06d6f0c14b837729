/*
 * Declares the option-list Init/Free pair, their slot table and three column tables as extern
 * arrays of open bound.
 */
#pragma once
// Time ranges of ACL rules.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitTimeRangeOptionLists();
void FreeTimeRangeOptionLists();
extern const KvOptionListSlot TimeRangeOptionLists[];

extern const KvSNMPVarDef TimeRangeVarDefs[];
extern const KvSNMPVarDef AclTimeRangeVarDefs[];
extern const KvSNMPVarDef CpuAclTimeRangeVarDefs[];
