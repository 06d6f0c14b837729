/*
 * Declares the sFlow option-list lifecycle calls, their slot table and the four sFlow variable
 * tables.
 */
#pragma once
// SFlow.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitSflowOptionLists();
void FreeSflowOptionLists();
extern const KvOptionListSlot SflowOptionLists[];

extern const KvSNMPVarDef SFlowGeneralInformationSettingsVarDefs[];
extern const KvSNMPVarDef SFlowReceiverVarDefs[];
extern const KvSNMPVarDef SFlowFlowSamplerVarDefs[];
extern const KvSNMPVarDef SFlowCounterPollerVarDefs[];
