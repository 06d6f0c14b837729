/*
 * Declares the PoE var-def tables and the option-list slots. InitPoeOptionLists is meant to run
 * before the tables' option pointers are used, and FreePoeOptionLists after their last use.
 */
#pragma once
// Power over Ethernet, LED mode.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitPoeOptionLists();
void FreePoeOptionLists();
extern const KvOptionListSlot PoeOptionLists[];

extern const KvSNMPVarDef PoeSystemSettingsVarDefs[];
extern const KvSNMPVarDef PoeSystemInformationVarDefs[];
extern const KvSNMPVarDef PoePortSettingsVarDefs[];
extern const KvSNMPVarDef PoePortInformationVarDefs[];
extern const KvSNMPVarDef PoeSystemStackingControlVarDefs[];
extern const KvSNMPVarDef LedModeVarDefs[];
extern const KvSNMPVarDef PoeModeSettingVarDefs[];
