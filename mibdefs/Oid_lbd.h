/*
 * Declares the loopback-detection Init and Free pair, their slot table, and the global and
 * per-port variable tables.
 */
#pragma once
// Loopback detection.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitLbdOptionLists();
void FreeLbdOptionLists();
extern const KvOptionListSlot LbdOptionLists[];

extern const KvSNMPVarDef LoopbackDetectionGlobalSettingsVarDefs[];
extern const KvSNMPVarDef LoopbackDetectionPortManagementVarDefs[];
