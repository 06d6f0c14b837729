/*
 * Declares the system log option-list setup pair, its slot table and the five var-def tables
 * defined in the matching source file.
 */
#pragma once
// System log.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitSystemLogOptionLists();
void FreeSystemLogOptionLists();
extern const KvOptionListSlot SystemLogOptionLists[];

extern const KvSNMPVarDef SystemLogGlobalSettingsVarDefs[];
extern const KvSNMPVarDef LogSaveControlVarDefs[];
extern const KvSNMPVarDef SystemLogClearLogSettingsVarDefs[];
extern const KvSNMPVarDef SystemLogClearDangerousLogSettingsVarDefs[];
extern const KvSNMPVarDef SystemLogHostVarDefs[];
