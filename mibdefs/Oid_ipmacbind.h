/*
 * Declares the IP-MAC-port binding Init and Free pair, their slot table and eight unbounded
 * variable tables, and gives three of those tables second names.
 */
#pragma once
// IP-MAC-port binding.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitIpMacBindOptionLists();
void FreeIpMacBindOptionLists();
extern const KvOptionListSlot IpMacBindOptionLists[];

extern const KvSNMPVarDef ImpbGlobalSettingsVarDefs[];
extern const KvSNMPVarDef ImpbPortVarDefs[];
extern const KvSNMPVarDef IPMACBindingVarDefs[];
extern const KvSNMPVarDef IpMacBindBlockedVarDefs[];
extern const KvSNMPVarDef ImpbDhcpSnoopingVarDefs[];
extern const KvSNMPVarDef IPv6MACBindingVarDefs[];
extern const KvSNMPVarDef ImpbIpv6DhcpSnoopingVarDefs[];
extern const KvSNMPVarDef ImpbIpv6NdSnoopingVarDefs[];

// Names some feature windows use for the same tables.
inline constexpr const KvSNMPVarDef* ImpbBindingDefs = IPMACBindingVarDefs;
// Each alias is a pointer to the first element of its table. It reaches the same terminated array
// but cannot be sized with sizeof.
inline constexpr const KvSNMPVarDef* ImpbBlockedDefs = IpMacBindBlockedVarDefs;
inline constexpr const KvSNMPVarDef* ImpbIPv6BindingDefs = IPv6MACBindingVarDefs;
