/*
 * Declares the Kerbis Init and Free pair, their slot table and the two variable tables defined
 * with them.
 */
#pragma once
// CPU protection engine.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitKerbisOptionLists();
void FreeKerbisOptionLists();
extern const KvOptionListSlot KerbisOptionLists[];

extern const KvSNMPVarDef KerbisEngineGlobalSettingsVarDefs[];
extern const KvSNMPVarDef KerbisCtrlVarDefs[];
