/*
 * Declares the JWAC Init and Free pair, the slot table they pass on, and seven variable tables
 * whose unbounded declarations give includers no sizeof.
 */
#pragma once
// JWAC web authentication.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitJwacOptionLists();
void FreeJwacOptionLists();
extern const KvOptionListSlot JwacOptionLists[];

extern const KvSNMPVarDef JwacGlobalSettingsVarDefs[];
extern const KvSNMPVarDef JwacUpdateServerVarDefs[];
extern const KvSNMPVarDef JwacPortVarDefs[];
extern const KvSNMPVarDef JwacHostVarDefs[];
extern const KvSNMPVarDef JwacPageElementVarDefs[];
extern const KvSNMPVarDef JwacWebAuthenticationUserVarDefs[];
extern const KvSNMPVarDef AuthenticationStateVarDefs[];
