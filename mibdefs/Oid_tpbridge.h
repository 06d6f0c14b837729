/*
 * Declares the bridge option-list Init/Free pair, its slot table and three column tables, all
 * extern arrays of open bound.
 */
#pragma once
// Transparent bridge port counters and forwarding database (BRIDGE-MIB).
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitTpBridgeOptionLists();
void FreeTpBridgeOptionLists();
extern const KvOptionListSlot TpBridgeOptionLists[];

extern const KvSNMPVarDef Ieee8021dTransparentBridgeForwdingVarDefs[];
extern const KvSNMPVarDef TpBridgePortInfoTablePortNumberVarDefs[];
extern const KvSNMPVarDef TpBridgePortInfoTableVarDefs[];
