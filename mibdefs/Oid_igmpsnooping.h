/*
 * Declares the snooping module's option-list slot table with its setup and teardown functions,
 * plus the KvSNMPVarDef tables for IGMP and MLD snooping and multicast filter profiles. The tables
 * come in IPv4/IGMP and IPv6/MLD groups with matching suffixes, so a change to one table calls for
 * checking its counterpart.
 */
#pragma once
// IGMP and MLD snooping, multicast filter profiles.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

// Declared as a pair with FreeIgmpSnoopingOptionLists around IgmpSnoopingOptionLists. In the
// IGMPv3 module the same pair only hands its slot table to ConstructOptionLists and
// DestroyOptionLists, so run Init before the tables' option lists are read and Free after.
void InitIgmpSnoopingOptionLists();
void FreeIgmpSnoopingOptionLists();
// Declared without a size, so the length can't come from the type. The IGMPv3 counterpart marks
// its end with an empty slot.
extern const KvOptionListSlot IgmpSnoopingOptionLists[];

extern const KvSNMPVarDef MulticastFilterProfileVarDefs[];
extern const KvSNMPVarDef MulticastFilterProfileAddressVarDefs[];
extern const KvSNMPVarDef MulticastFilterPortGroupVarDefs[];
extern const KvSNMPVarDef MulticastFilterPortAccessVarDefs[];
extern const KvSNMPVarDef MulticastFilterPortMaxGroupVarDefs[];
extern const KvSNMPVarDef MulticastFilterVlanGroupVarDefs[];
extern const KvSNMPVarDef MulticastFilterVlanAccessVarDefs[];
extern const KvSNMPVarDef MulticastFilterVlanMaxGroupVarDefs[];
// These eight mirror the IPv4 filter tables above one for one, in the same order from Profile
// through VlanMaxGroup.
extern const KvSNMPVarDef MulticastFilterIpv6ProfileVarDefs[];
extern const KvSNMPVarDef MulticastFilterIpv6ProfileAddressVarDefs[];
extern const KvSNMPVarDef MulticastFilterIpv6PortGroupVarDefs[];
extern const KvSNMPVarDef MulticastFilterIpv6PortAccessVarDefs[];
extern const KvSNMPVarDef MulticastFilterIpv6PortMaxGroupVarDefs[];
extern const KvSNMPVarDef MulticastFilterIpv6VlanGroupVarDefs[];
extern const KvSNMPVarDef MulticastFilterIpv6VlanAccessVarDefs[];
extern const KvSNMPVarDef MulticastFilterIpv6VlanMaxGroupVarDefs[];
extern const KvSNMPVarDef IgmpSnoopingGlobalSettingsVarDefs[];
extern const KvSNMPVarDef MldSnoopingGlobalSettingsVarDefs[];
extern const KvSNMPVarDef IGMPSnoopingForwardingVarDefs[];
extern const KvSNMPVarDef IGMPSnoopingGroupVarDefs[];
extern const KvSNMPVarDef IgmpSnoopingVlanStatisticCounterVarDefs[];
extern const KvSNMPVarDef IgmpSnoopingPortStatisticCounterVarDefs[];
extern const KvSNMPVarDef MLDSnoopingForwardingTableVarDefs[];
extern const KvSNMPVarDef MLDSnoopingGroupVarDefs[];
extern const KvSNMPVarDef MldSnoopingVlanStatisticCounterVarDefs[];
extern const KvSNMPVarDef MldSnoopingPortStatisticCounterVarDefs[];
// The seven IGMP tables cover control, static and data-driven groups, router ports, dynamic router
// addresses and rate limits. The seven MLD tables starting at MldSnoopingControlVarDefs follow the
// same order.
extern const KvSNMPVarDef IgmpSnoopingControlVarDefs[];
extern const KvSNMPVarDef IGMPSnoopingStaticGroupVarDefs[];
extern const KvSNMPVarDef IGMPSnoopingDataDrivenLearingGroupVarDefs[];
extern const KvSNMPVarDef IGMPRouterPortsVarDefs[];
extern const KvSNMPVarDef IgmpSnoopingDynamicRouterAddressVarDefs[];
extern const KvSNMPVarDef IgmpSnoopingVlanRateLimitVarDefs[];
extern const KvSNMPVarDef IgmpSnoopingPortRateLimitVarDefs[];
extern const KvSNMPVarDef MldSnoopingControlVarDefs[];
extern const KvSNMPVarDef MLDSnoopingStaticGroupVarDefs[];
extern const KvSNMPVarDef MLDSnoopingDataDrivenLearingGroupVarDefs[];
extern const KvSNMPVarDef MLDRouterProtsVarDefs[];
extern const KvSNMPVarDef MldSnoopingDynamicRouterAddressVarDefs[];
extern const KvSNMPVarDef MldSnoopingVlanRateLimitVarDefs[];
extern const KvSNMPVarDef MldSnoopingPortRateLimitVarDefs[];
extern const KvSNMPVarDef IGMPMulticastVlanVarDefs[];
extern const KvSNMPVarDef IgmpSnoopingMulticastVlanGroupVarDefs[];
extern const KvSNMPVarDef IgmpSnoopingMulticastVlanGroupProflieAddressVarDefs[];
extern const KvSNMPVarDef IgmpSnoopingHostVarDefs[];
extern const KvSNMPVarDef MldSnoopingHostVarDefs[];
extern const KvSNMPVarDef MldMulticastVlanVarDefs[];
extern const KvSNMPVarDef MldSnoopingMulticastVlanGroupVarDefs[];
extern const KvSNMPVarDef MldSnoopingMulticastVlanGroupProfileAddressVarDefs[];
