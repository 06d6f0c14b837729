/*
 * Declares the BPDU protection option-list setup and teardown, the slot table and both variable
 * tables.
 */
#pragma once
// BPDU protection.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitBpduProtectionOptionLists();
void FreeBpduProtectionOptionLists();
extern const KvOptionListSlot BpduProtectionOptionLists[];

extern const KvSNMPVarDef BpduProtectionGlobalSettingsVarDefs[];
extern const KvSNMPVarDef BpduProtectionPortVarDefs[];
