/*
 * Declares the bridge option-list setup and teardown, the slot table and the twenty-three variable
 * tables defined in Oid_bridge.cpp.
 */
#pragma once
// BRIDGE, P-BRIDGE and Q-BRIDGE MIBs.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

// Init and Free act on the option lists that several of the variable tables below point at.
void InitBridgeOptionLists();
void FreeBridgeOptionLists();
// The array is declared without a size, so code outside Oid_bridge.cpp cannot use sizeof on it.
// The empty final slot is its visible end marker.
extern const KvOptionListSlot BridgeOptionLists[];

// Each variable table likewise has no declared size and ends in an empty entry.
extern const KvSNMPVarDef HighCapacityPortVarDefs[];
extern const KvSNMPVarDef HighCapacityPortOverflowVarDefs[];
extern const KvSNMPVarDef PortCapabilities8021dVarDefs[];
extern const KvSNMPVarDef PBridgeConfigDeviceCapabilitiesVarDefs[];
extern const KvSNMPVarDef PBridgeConfigTrafficClassesEnabledVarDefs[];
extern const KvSNMPVarDef PBridgeConfigGmrpStatusVarDefs[];
extern const KvSNMPVarDef Ieee8021pDefaultUserPrioritiesPortVarDefs[];
extern const KvSNMPVarDef RegeneratedUserPrioritiesVarDefs[];
extern const KvSNMPVarDef Ieee8021pUserPrioritiesToTrafficClassVarDefs[];
extern const KvSNMPVarDef PortOutboundAccessPrioritiesVarDefs[];
extern const KvSNMPVarDef GARPVarDefs[];
extern const KvSNMPVarDef Ieee8021qBridgeBasicInformationSettingsVarDefs[];
extern const KvSNMPVarDef Ieee8021qFilteringDatabaseVarDefs[];
extern const KvSNMPVarDef TpGroupVarDefs[];
extern const KvSNMPVarDef MulticastForwardingInformationVarDefs[];
extern const KvSNMPVarDef VLanCurrentTableVlanTimeMarkVarDefs[];
extern const KvSNMPVarDef VlanStaticVlanIdVarDefs[];
extern const KvSNMPVarDef VLanPortInfomationVarDefs[];
extern const KvSNMPVarDef VLanCurrentTableVlanNumberDeletesVarDefs[];
extern const KvSNMPVarDef VlanStaticNextFreeLocalVlanIndexVarDefs[];
extern const KvSNMPVarDef MulticastFilterInformationVarDefs[];
extern const KvSNMPVarDef UnicastFilterInformationVarDefs[];
extern const KvSNMPVarDef Ieee8021qUnicastForwardingVarDefs[];
