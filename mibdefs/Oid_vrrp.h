/*
 * Declares the VRRP option-list Init/Free pair, slot table and four column tables of open bound.
 */
#pragma once
// VRRP (VRRP-MIB).
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitVrrpOptionLists();
void FreeVrrpOptionLists();
extern const KvOptionListSlot VrrpOptionLists[];

extern const KvSNMPVarDef VrrpGlobalSettingsVarDefs[];
extern const KvSNMPVarDef VrrpVirtualRouteAddressVarDefs[];
extern const KvSNMPVarDef VrrpErrorStatisticsInformationVarDefs[];
extern const KvSNMPVarDef VrrpVirtualRouterStatisticsVarDefs[];
