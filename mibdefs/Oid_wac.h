/*
 * Declares the web access option-list Init/Free pair, slot table and four column tables of open
 * bound.
 */
#pragma once
// Web-based access control.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitWacOptionLists();
void FreeWacOptionLists();
extern const KvOptionListSlot WacOptionLists[];

extern const KvSNMPVarDef WebAuthenticationGlobalSettingsVarDefs[];
extern const KvSNMPVarDef WebAuthenticationInformationVarDefs[];
extern const KvSNMPVarDef WebAuthenticationPortVarDefs[];
extern const KvSNMPVarDef WebAuthenticationUserVarDefs[];
