/*
 * Declares the option-list Init/Free pair and slot table, and four column tables whose array bound
 * is left open, so sizeof cannot size them.
 */
#pragma once
// System time, SNTP and summer time.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitTimeOptionLists();
void FreeTimeOptionLists();
extern const KvOptionListSlot TimeOptionLists[];

extern const KvSNMPVarDef CurrentTimeVarDefs[];
extern const KvSNMPVarDef SystemTimeSettingsVarDefs[];
extern const KvSNMPVarDef SummerTimeVarDefs[];
extern const KvSNMPVarDef NetworkTimeSettingsVarDefs[];
