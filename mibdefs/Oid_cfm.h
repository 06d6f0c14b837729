/*
 * Declares the CFM option-list setup and teardown, the slot table and ten variable tables.
 */
#pragma once
// Connectivity fault management (IEEE 802.1ag) and its enterprise extension.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitCfmOptionLists();
void FreeCfmOptionLists();
// The array is declared unsized, so the empty final slot in Oid_cfm.cpp is the only end marker
// visible to callers.
extern const KvOptionListSlot CfmOptionLists[];

extern const KvSNMPVarDef CfmStackVarDefs[];
extern const KvSNMPVarDef CfmMdVarDefs[];
extern const KvSNMPVarDef CfmMaNetVarDefs[];
extern const KvSNMPVarDef CfmMaComponentVarDefs[];
extern const KvSNMPVarDef CfmMaMepListVarDefs[];
extern const KvSNMPVarDef CfmMepVarDefs[];
extern const KvSNMPVarDef CfmLinktraceRepliesVarDefs[];
extern const KvSNMPVarDef CfmMepDatabaseVarDefs[];
extern const KvSNMPVarDef CfmExtensionManagementVarDefs[];
extern const KvSNMPVarDef CfmExtensionLockControlVarDefs[];
