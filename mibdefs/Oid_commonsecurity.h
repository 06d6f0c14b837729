/*
 * Declares the authentication-mode option-list setup and teardown, the slot table and the one
 * variable table.
 */
#pragma once
// Authentication mode.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitCommonSecurityOptionLists();
void FreeCommonSecurityOptionLists();
extern const KvOptionListSlot CommonSecurityOptionLists[];

extern const KvSNMPVarDef AuthenticationModeSettingsVarDefs[];
