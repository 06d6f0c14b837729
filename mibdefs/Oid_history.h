/*
 * Declares the history option-list Init and Free pair, their slot table, and three unbounded
 * var-def arrays that each end with an empty entry.
 */
#pragma once
// Historical packet, error and utilisation counters.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitHistoryOptionLists();
void FreeHistoryOptionLists();
extern const KvOptionListSlot HistoryOptionLists[];

extern const KvSNMPVarDef HistoricalPacketsCounterVarDefs[];
extern const KvSNMPVarDef HistoricalErrorCounterVarDefs[];
extern const KvSNMPVarDef HistoricalUtilizationVarDefs[];
