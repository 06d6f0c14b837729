/*
 * Declares the trusted-host option-list Init/Free pair, its slot table and two column tables of
 * open bound.
 */
#pragma once
// Trusted hosts.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitTrustHostOptionLists();
void FreeTrustHostOptionLists();
extern const KvOptionListSlot TrustHostOptionLists[];

extern const KvSNMPVarDef TrustedHostDeleteAllStateSettingsVarDefs[];
extern const KvSNMPVarDef TrustedHostConfigurationVarDefs[];
