/*
 * Declares the LLDP module's option-list set-up and tear-down pair, its option slot table, and the
 * tables of SNMP variable definitions for base LLDP and its extensions. Every table is declared
 * extern with no bound, so code that includes this header gets an incomplete array type and cannot
 * apply sizeof to any of them. Each table's element type, KvSNMPVarDef, comes from the included
 * kvsnmp header.
 */
#pragma once
// LLDP with its 802.1, 802.3 and MED extensions.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

// The two functions take no arguments and return nothing, so neither can report a failure through
// its result.
void InitLldpOptionLists();
void FreeLldpOptionLists();
// The slot table is const and unsized, like the variable tables below. Including code may read the
// slots but cannot change them.
extern const KvOptionListSlot LldpOptionLists[];

// Names mix two spellings, LLDP and Lldp, even within one group, so each table must be referred to
// exactly as declared here.
extern const KvSNMPVarDef LldpDot1PortVlanStatusVarDefs[];
extern const KvSNMPVarDef LLDPConfigVLANNameVarDefs[];
extern const KvSNMPVarDef LLDPConfigProtocolVLANVarDefs[];
extern const KvSNMPVarDef LLDPConfigProtocolVarDefs[];
extern const KvSNMPVarDef LldpDot1LocalDataVarDefs[];
extern const KvSNMPVarDef LldpDot1LocalProtocolVlanVarDefs[];
extern const KvSNMPVarDef LldpDot1LocalVlanNameVarDefs[];
extern const KvSNMPVarDef LldpDot1LocalProtocolVarDefs[];
extern const KvSNMPVarDef LldpDot1RemoteDataVarDefs[];
extern const KvSNMPVarDef LldpDot1RemoteProtocolVlanVarDefs[];
extern const KvSNMPVarDef LldpDot1RemoteVlanNameVarDefs[];
extern const KvSNMPVarDef LldpDot1RemoteProtocolVarDefs[];
extern const KvSNMPVarDef LLDPDot3PortConfigVarDefs[];
extern const KvSNMPVarDef LldpDot3LocalPortVarDefs[];
extern const KvSNMPVarDef LLDPDot3LinkAggVarDefs[];
extern const KvSNMPVarDef LldpDot3LocalMaxFrameSizeVarDefs[];
extern const KvSNMPVarDef LldpDot3RemotePortVarDefs[];
extern const KvSNMPVarDef LldpDot3RemotePowerVarDefs[];
extern const KvSNMPVarDef LldpDot3RemoteLinkAggregationVarDefs[];
extern const KvSNMPVarDef LldpDot3RemoteMaxFrameSizeVarDefs[];
extern const KvSNMPVarDef LldpBasicInformationSettingsVarDefs[];
extern const KvSNMPVarDef LLDPPortConfigVarDefs[];
extern const KvSNMPVarDef LLDPManagementAddressFormVarDefs[];
extern const KvSNMPVarDef LldpStatisticsInformationVarDefs[];
extern const KvSNMPVarDef LldpTxPortVarDefs[];
extern const KvSNMPVarDef LldpRxPortVarDefs[];
extern const KvSNMPVarDef LLDPLocSysDataVarDefs[];
extern const KvSNMPVarDef LldpPortVarDefs[];
extern const KvSNMPVarDef LldpManagementAddressVarDefs[];
extern const KvSNMPVarDef LLDPRemoteVarDefs[];
extern const KvSNMPVarDef LldpRemoteManagementAddressVarDefs[];
extern const KvSNMPVarDef LldpRemoteUnknownTlvVarDefs[];
extern const KvSNMPVarDef LldpMedPortConfigurationVarDefs[];
extern const KvSNMPVarDef LldpMedSystemSettingsVarDefs[];
extern const KvSNMPVarDef LldpMedLocalDataMediaPolicyVarDefs[];
extern const KvSNMPVarDef LldpMedRemoteDataCapabilitiesVarDefs[];
extern const KvSNMPVarDef LldpMedRemoteDataMediaPolicyVarDefs[];
extern const KvSNMPVarDef LldpMedRemoteDataInventoryVarDefs[];
extern const KvSNMPVarDef LldpMedRemoteDataLocationVarDefs[];
extern const KvSNMPVarDef LldpMedRemoteDataXpoeVarDefs[];
extern const KvSNMPVarDef LldpMedRemoteDataXpoePseVarDefs[];
extern const KvSNMPVarDef LldpMedRemoteDataXpoePdVarDefs[];
