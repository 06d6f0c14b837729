/*
 * Holds constant SNMP variable-definition arrays for layer-3 features: IPv6 and IPv4 static
 * routes, neighbor and ARP control, RIP, RIPng, BGP4, OSPF, VRRP, DVMRP, DNS and DHCPv6 relay,
 * tunnels, multicast routing and PIM for IPv6. Each entry holds a dotted OID string, a label, a
 * value type, an access mode and, for named integer values, a pointer to a file-local option list.
 * The arrays are constinit, so they exist before any dynamic initializer runs, and each ends with
 * an empty entry. InitRoutingOptionLists and FreeRoutingOptionLists pass the slot table to the
 * shared construct and destroy helpers.
 */
#include "mibdefs/Oid_routing.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Every list here has no initializer of its own and is reached by the construct helper only
// through RoutingOptionLists. A list added to this block without a matching slot is never passed
// to ConstructOptionLists.
constinit KvOptionList RowStatusOptions;
constinit KvOptionList PrimaryBackupNoneOptions;
constinit KvOptionList IncompleteToStaticOptions;
constinit KvOptionList AllToOtherOptions;
constinit KvOptionList NoneSimplePasswordOptions;
constinit KvOptionList DoNotSendToRipVersion2Options;
constinit KvOptionList Rip1ToDoNotRecieveOptions;
constinit KvOptionList ActiveNotInServiceOptions;
// EnabledDisabledOptions is a separate object from DisabledEnabledOptions, with its own
// vocabulary. Most on/off fields in this file point here.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList NoSplitHorizonToPoisonReverseOptions;
constinit KvOptionList IdleToEstablishedOptions;
constinit KvOptionList StopStartOptions;
constinit KvOptionList IgpEgpIncompleteOptions;
constinit KvOptionList LessSpecificRouteNotSelectedToLessSpecificRouteSelectedOptions;
// FalseTrueOptions is distinct from TruthValueOptions. Its one user in this file is the BGP4 path
// attribute Best Route column.
constinit KvOptionList FalseTrueOptions;
constinit KvOptionList OtherToIsatapOptions;
constinit KvOptionList Ipv4Ipv6Options;
constinit KvOptionList DirectToIsatapOptions;
constinit KvOptionList Ipv6Ipv6zOptions;
constinit KvOptionList RouterLinkToNssaExternalLinkOptions;
constinit KvOptionList NormalStubNssaOptions;
constinit KvOptionList NoneDisabledEnabledOptions;
// DisabledEnabledOptions is referenced by the Layer-3 global settings and the DNS relay global
// settings. Every other on/off field in this file uses EnabledDisabledOptions or one of the
// Other-prefixed lists.
constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList OtherBootpDhcpOptions;
constinit KvOptionList OtherEnabledDisabledOptions;
constinit KvOptionList OtherStaticDynamicOptions;
// Both IPv4 static route tables use InvalidToInActiveOptions for their status column, instead of
// RowStatusOptions.
constinit KvOptionList InvalidToInActiveOptions;
constinit KvOptionList InvalidValidOptions;
constinit KvOptionList BroadcastToPointToMultipointOptions;
constinit KvOptionList DownToOtherDesignatedRouterOptions;
constinit KvOptionList BlockedMulticastUnicastOptions;
constinit KvOptionList OtherDisabledEnabledOptions;
constinit KvOptionList DownPointToPointOptions;
constinit KvOptionList InitializeBackupMasterOptions;
constinit KvOptionList UpDownOptions;
constinit KvOptionList OtherDisabledEnabled012Options;
constinit KvOptionList NoAuthenticationToIpAuthenticationHeaderOptions;
constinit KvOptionList RipToLocalOptions;
constinit KvOptionList RipOspfOptions;
constinit KvOptionList OtherToExtType2Options;
// The OSPF host table's Status is the one field in this file that uses ShortRowStatusOptions.
// Other row status columns use RowStatusOptions.
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList LeafBranchOptions;
constinit KvOptionList OtherToMsdpOptions;
constinit KvOptionList PrunedForwardingOptions;
constinit KvOptionList UnknownIpv6Options;
constinit KvOptionList InetAddressTypeOptions;
constinit KvOptionList StorageTypeOptions;
constinit KvOptionList AsmBidirOptions;
constinit KvOptionList FixedToOtherOptions;
constinit KvOptionList NotJoinedJoinedOptions;
constinit KvOptionList OtherToDvmrpOptions;
constinit KvOptionList NoInfoJoinPrunePendingOptions;
constinit KvOptionList NoInfoToIAmAssertLoserOptions;
constinit KvOptionList SsmAsmOptions;
constinit KvOptionList NoInfoToPruneOptions;
constinit KvOptionList RptNotJoinedPrunedNotPrunedOptions;
constinit KvOptionList NoInfoPrunePrunePendingOptions;
// Ipv6Options and AsmOptions are each used by a single table, the PIM for IPv6 static RP table.
constinit KvOptionList Ipv6Options;
constinit KvOptionList AsmOptions;
constinit KvOptionList NoneToOtherOptions;

} // namespace

// There are 61 slots, one per list declared above and in the same order, each tagged vtInteger to
// match the integer type of every field that points at a list. The empty slot ends the table.
constinit const KvOptionListSlot RoutingOptionLists[] = {
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&PrimaryBackupNoneOptions, Vocabulary::PrimaryBackupNoneOptions, KvOptionList::vtInteger},
    {&IncompleteToStaticOptions, Vocabulary::IncompleteToStaticOptions, KvOptionList::vtInteger},
    {&AllToOtherOptions, Vocabulary::AllToOtherOptions, KvOptionList::vtInteger},
    {&NoneSimplePasswordOptions, Vocabulary::NoneSimplePasswordOptions, KvOptionList::vtInteger},
    {&DoNotSendToRipVersion2Options, Vocabulary::DoNotSendToRipVersion2Options, KvOptionList::vtInteger},
    {&Rip1ToDoNotRecieveOptions, Vocabulary::Rip1ToDoNotRecieveOptions, KvOptionList::vtInteger},
    {&ActiveNotInServiceOptions, Vocabulary::ActiveNotInServiceOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&NoSplitHorizonToPoisonReverseOptions, Vocabulary::NoSplitHorizonToPoisonReverseOptions,
     KvOptionList::vtInteger},
    {&IdleToEstablishedOptions, Vocabulary::IdleToEstablishedOptions, KvOptionList::vtInteger},
    {&StopStartOptions, Vocabulary::StopStartOptions, KvOptionList::vtInteger},
    {&IgpEgpIncompleteOptions, Vocabulary::IgpEgpIncompleteOptions, KvOptionList::vtInteger},
    {&LessSpecificRouteNotSelectedToLessSpecificRouteSelectedOptions,
     Vocabulary::LessSpecificRouteNotSelectedToLessSpecificRouteSelectedOptions, KvOptionList::vtInteger},
    {&FalseTrueOptions, Vocabulary::FalseTrueOptions, KvOptionList::vtInteger},
    {&OtherToIsatapOptions, Vocabulary::OtherToIsatapOptions, KvOptionList::vtInteger},
    {&Ipv4Ipv6Options, Vocabulary::Ipv4Ipv6Options, KvOptionList::vtInteger},
    {&DirectToIsatapOptions, Vocabulary::DirectToIsatapOptions, KvOptionList::vtInteger},
    {&Ipv6Ipv6zOptions, Vocabulary::Ipv6Ipv6zOptions, KvOptionList::vtInteger},
    {&RouterLinkToNssaExternalLinkOptions, Vocabulary::RouterLinkToNssaExternalLinkOptions,
     KvOptionList::vtInteger},
    {&NormalStubNssaOptions, Vocabulary::NormalStubNssaOptions, KvOptionList::vtInteger},
    {&NoneDisabledEnabledOptions, Vocabulary::NoneDisabledEnabledOptions, KvOptionList::vtInteger},
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&OtherBootpDhcpOptions, Vocabulary::OtherBootpDhcpOptions, KvOptionList::vtInteger},
    {&OtherEnabledDisabledOptions, Vocabulary::OtherEnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherStaticDynamicOptions, Vocabulary::OtherStaticDynamicOptions, KvOptionList::vtInteger},
    {&InvalidToInActiveOptions, Vocabulary::InvalidToInActiveOptions, KvOptionList::vtInteger},
    {&InvalidValidOptions, Vocabulary::InvalidValidOptions, KvOptionList::vtInteger},
    {&BroadcastToPointToMultipointOptions, Vocabulary::BroadcastToPointToMultipointOptions,
     KvOptionList::vtInteger},
    {&DownToOtherDesignatedRouterOptions, Vocabulary::DownToOtherDesignatedRouterOptions,
     KvOptionList::vtInteger},
    {&BlockedMulticastUnicastOptions, Vocabulary::BlockedMulticastUnicastOptions, KvOptionList::vtInteger},
    {&OtherDisabledEnabledOptions, Vocabulary::OtherDisabledEnabledOptions, KvOptionList::vtInteger},
    {&DownPointToPointOptions, Vocabulary::DownPointToPointOptions, KvOptionList::vtInteger},
    {&InitializeBackupMasterOptions, Vocabulary::InitializeBackupMasterOptions, KvOptionList::vtInteger},
    {&UpDownOptions, Vocabulary::UpDownOptions, KvOptionList::vtInteger},
    {&OtherDisabledEnabled012Options, Vocabulary::OtherDisabledEnabled012Options, KvOptionList::vtInteger},
    {&NoAuthenticationToIpAuthenticationHeaderOptions,
     Vocabulary::NoAuthenticationToIpAuthenticationHeaderOptions, KvOptionList::vtInteger},
    {&RipToLocalOptions, Vocabulary::RipToLocalOptions, KvOptionList::vtInteger},
    {&RipOspfOptions, Vocabulary::RipOspfOptions, KvOptionList::vtInteger},
    {&OtherToExtType2Options, Vocabulary::OtherToExtType2Options, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&LeafBranchOptions, Vocabulary::LeafBranchOptions, KvOptionList::vtInteger},
    {&OtherToMsdpOptions, Vocabulary::OtherToMsdpOptions, KvOptionList::vtInteger},
    {&PrunedForwardingOptions, Vocabulary::PrunedForwardingOptions, KvOptionList::vtInteger},
    {&UnknownIpv6Options, Vocabulary::UnknownIpv6Options, KvOptionList::vtInteger},
    {&InetAddressTypeOptions, Vocabulary::InetAddressTypeOptions, KvOptionList::vtInteger},
    {&StorageTypeOptions, Vocabulary::StorageTypeOptions, KvOptionList::vtInteger},
    {&AsmBidirOptions, Vocabulary::AsmBidirOptions, KvOptionList::vtInteger},
    {&FixedToOtherOptions, Vocabulary::FixedToOtherOptions, KvOptionList::vtInteger},
    {&NotJoinedJoinedOptions, Vocabulary::NotJoinedJoinedOptions, KvOptionList::vtInteger},
    {&OtherToDvmrpOptions, Vocabulary::OtherToDvmrpOptions, KvOptionList::vtInteger},
    {&NoInfoJoinPrunePendingOptions, Vocabulary::NoInfoJoinPrunePendingOptions, KvOptionList::vtInteger},
    {&NoInfoToIAmAssertLoserOptions, Vocabulary::NoInfoToIAmAssertLoserOptions, KvOptionList::vtInteger},
    {&SsmAsmOptions, Vocabulary::SsmAsmOptions, KvOptionList::vtInteger},
    {&NoInfoToPruneOptions, Vocabulary::NoInfoToPruneOptions, KvOptionList::vtInteger},
    {&RptNotJoinedPrunedNotPrunedOptions, Vocabulary::RptNotJoinedPrunedNotPrunedOptions,
     KvOptionList::vtInteger},
    {&NoInfoPrunePrunePendingOptions, Vocabulary::NoInfoPrunePrunePendingOptions, KvOptionList::vtInteger},
    {&Ipv6Options, Vocabulary::Ipv6Options, KvOptionList::vtInteger},
    {&AsmOptions, Vocabulary::AsmOptions, KvOptionList::vtInteger},
    {&NoneToOtherOptions, Vocabulary::NoneToOtherOptions, KvOptionList::vtInteger},
    {},
};

// Passes the full slot table to ConstructOptionLists in one call. The arrays below hold only list
// addresses, so none of them needs updating afterwards.
void InitRoutingOptionLists() {
    ConstructOptionLists(RoutingOptionLists);
}

// Pairs with InitRoutingOptionLists over the same 61 slots. The arrays still point at these lists
// after the call.
void FreeRoutingOptionLists() {
    DestroyOptionLists(RoutingOptionLists);
}

// The first three entries, Destination, Prefix Length and Interface Name, are not accessible.
// Column .6 has no entry, so Protocol is column 7 and Backup State column 9.
constinit const KvSNMPVarDef Ipv6StaticRouteVarDefs[] = {
    {"1.3.6.1.4.1.171.12.26.3.1.1.1", "Destination", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.26.3.1.1.2", "Prefix Length", integer, notaccess},
    {"1.3.6.1.4.1.171.12.26.3.1.1.3", "Interface Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.26.3.1.1.4", "Next Hop", ipv6address, readonly},
    {"1.3.6.1.4.1.171.12.26.3.1.1.5", "Metric", integer, readwrite},
    {"1.3.6.1.4.1.171.12.26.3.1.1.7", "Protocol", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.26.3.1.1.8", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.26.3.1.1.9", "Backup State", integer, readwrite, &PrimaryBackupNoneOptions},
    {},
};

constinit const KvSNMPVarDef Ipv6StaticRouteTunnelVarDefs[] = {
    {" ", "Destination", ipv6address, notaccess},
    {" ", "Prefix Length", integer, notaccess},
    {"1.3.6.1.4.1.171.12.26.3.2.1.1", "Interface Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.26.3.2.1.100", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// IPv6 Address and MAC Address are not accessible. Reach State is read-only with
// IncompleteToStaticOptions, and Row Status is the one writable column.
constinit const KvSNMPVarDef ARPIPV6ControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.26.4.1.1.1", "IPv6 Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.26.4.1.1.2", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.26.4.1.1.3", "Interface Name", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.26.4.1.1.4", "Reach State", integer, readonly, &IncompleteToStaticOptions},
    {"1.3.6.1.4.1.171.12.26.4.1.1.5", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// This is a single writable scalar whose values are named by AllToOtherOptions.
constinit const KvSNMPVarDef Ipv6NeighborCacheDeleteActionSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.26.4.2", "IPv6 Neighbor Cache Delete Action", integer, readwrite,
     &AllToOtherOptions},
    {},
};

// These two counter scalars sit under .1 of the 1.3.6.1.2.1.23 branch. The interface information,
// configuration and peer tables below use .2, .3 and .4 of the same branch.
constinit const KvSNMPVarDef Rip2SettingsGlobalInformationVarDefs[] = {
    {"1.3.6.1.2.1.23.1.1", "Route Changes", counter, readonly},
    {"1.3.6.1.2.1.23.1.2", "Queries", counter, readonly},
    {},
};

// Every column here is read-only, including IP Address at column 1, which is not accessible in the
// configuration table. This is the one Row Status entry in the file that is not writable.
constinit const KvSNMPVarDef Rip2SettingsRoutingInformationVarDefs[] = {
    {"1.3.6.1.2.1.23.2.1.1", "IP Address", ipaddress, readonly},
    {"1.3.6.1.2.1.23.2.1.2", "Received Bad Packets", counter, readonly},
    {"1.3.6.1.2.1.23.2.1.3", "Received Bad Routes", counter, readonly},
    {"1.3.6.1.2.1.23.2.1.4", "Sent Updates", counter, readonly},
    {"1.3.6.1.2.1.23.2.1.5", "Row Status", integer, readonly, &RowStatusOptions},
    {},
};

// IP Address is the not-accessible column. Send and receive versions use separate lists,
// DoNotSendToRipVersion2Options and Rip1ToDoNotRecieveOptions. Default Metric and Interface Source
// Address are read-only, and Status uses ActiveNotInServiceOptions.
constinit const KvSNMPVarDef Rip2SettingsRoutingConfigurationVarDefs[] = {
    {"1.3.6.1.2.1.23.3.1.1", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.2.1.23.3.1.2", "Domain", octetstr, readwrite},
    {"1.3.6.1.2.1.23.3.1.3", "Authentication Type", integer, readwrite, &NoneSimplePasswordOptions},
    {"1.3.6.1.2.1.23.3.1.4", "Authentication Key", displaystr, readwrite},
    {"1.3.6.1.2.1.23.3.1.5", "Interface Send", integer, readwrite, &DoNotSendToRipVersion2Options},
    {"1.3.6.1.2.1.23.3.1.6", "Accepted RIP Version", integer, readwrite, &Rip1ToDoNotRecieveOptions},
    {"1.3.6.1.2.1.23.3.1.7", "IF Configuration Default Metric", integer, readonly},
    {"1.3.6.1.2.1.23.3.1.8", "IF Configuration Status", integer, readwrite, &ActiveNotInServiceOptions},
    {"1.3.6.1.2.1.23.3.1.9", "Interface Source Address", ipaddress, readonly},
    {},
};

// All six columns are read-only. Peer Domain Received Packets is typed displaystr, and the last
// two columns are counters.
constinit const KvSNMPVarDef Rip2SettingsPeerVarDefs[] = {
    {"1.3.6.1.2.1.23.4.1.1", "Source IP Address", ipaddress, readonly},
    {"1.3.6.1.2.1.23.4.1.2", "Peer Domain Received Packets", displaystr, readonly},
    {"1.3.6.1.2.1.23.4.1.3", "System Up Time of Last Update", timeticks, readonly},
    {"1.3.6.1.2.1.23.4.1.4", "Version Number", integer, readonly},
    {"1.3.6.1.2.1.23.4.1.5", "Received Bad Packets", counter, readonly},
    {"1.3.6.1.2.1.23.4.1.6", "Received Bad Routes", counter, readonly},
    {},
};

// These are RIPng scalars .1 to .5 under enterprise node .83. State and Method carry option lists,
// while the three timers are plain writable integers. The interface table sits at .6 of the same
// node.
constinit const KvSNMPVarDef RipngSettingsGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.83.1", "Global State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.83.2", "Method", integer, readwrite, &NoSplitHorizonToPoisonReverseOptions},
    {"1.3.6.1.4.1.171.12.83.3", "Update Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.83.4", "Expire Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.83.5", "Garbage Collection Time", integer, readwrite},
    {},
};

// Name is a not-accessible displaystr, followed by writable State and Metric.
constinit const KvSNMPVarDef RipngSettingsInterfaceVarDefs[] = {
    {"1.3.6.1.4.1.171.12.83.6.1.1", "Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.83.6.1.2", "State     ", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.83.6.1.3", "Metric", integer, readwrite},
    {},
};

// The scalars are .1, .2 and .4. Node .3 has no scalar because the peer table below uses
// 1.3.6.1.2.1.15.3.1.N.
constinit const KvSNMPVarDef Bgp4GlobalInformationVarDefs[] = {
    {"1.3.6.1.2.1.15.1", "Version", octetstr, readonly},
    {"1.3.6.1.2.1.15.2", "Local Autonomous System Number", integer, readonly},
    {"1.3.6.1.2.1.15.4", "Identifier", ipaddress, readonly},
    {},
};

// Array order differs from column order: element 0 is Remote Address at column 7, the one
// not-accessible entry, followed by columns 1 to 6 and then 8 to 24. Code reading by position sees
// column 1, Identifier, as element 1.
constinit const KvSNMPVarDef Bgp4PeerVarDefs[] = {
    {"1.3.6.1.2.1.15.3.1.7", "Remote Address", ipaddress, notaccess},
    {"1.3.6.1.2.1.15.3.1.1", "Identifier", ipaddress, readonly},
    {"1.3.6.1.2.1.15.3.1.2", "State", integer, readonly, &IdleToEstablishedOptions},
    {"1.3.6.1.2.1.15.3.1.3", "Admin State", integer, readwrite, &StopStartOptions},
    {"1.3.6.1.2.1.15.3.1.4", "Negotiated Version", integer, readonly},
    {"1.3.6.1.2.1.15.3.1.5", "Local Address", ipaddress, readonly},
    {"1.3.6.1.2.1.15.3.1.6", "Local Port", integer, readonly},
    {"1.3.6.1.2.1.15.3.1.8", "Remote Port", integer, readonly},
    {"1.3.6.1.2.1.15.3.1.9", "Remote Autonomous System Number", integer, readonly},
    {"1.3.6.1.2.1.15.3.1.10", "In Updates", counter, readonly},
    {"1.3.6.1.2.1.15.3.1.11", "Out Updates", counter, readonly},
    {"1.3.6.1.2.1.15.3.1.12", "In Total Messages", counter, readonly},
    {"1.3.6.1.2.1.15.3.1.13", "Out Total Messages", counter, readonly},
    {"1.3.6.1.2.1.15.3.1.14", "Last Error", octetstr, readonly},
    {"1.3.6.1.2.1.15.3.1.15", "FSM Established Transitions", counter, readonly},
    {"1.3.6.1.2.1.15.3.1.16", "FSM Established Time", guage, readonly},
    {"1.3.6.1.2.1.15.3.1.17", "Connect Retry Interval", integer, readwrite},
    {"1.3.6.1.2.1.15.3.1.18", "Hold Time", integer, readonly},
    {"1.3.6.1.2.1.15.3.1.19", "Keep Alive", integer, readonly},
    {"1.3.6.1.2.1.15.3.1.20", "Hold Time Configured", integer, readwrite},
    {"1.3.6.1.2.1.15.3.1.21", "Keep Alive Configured", integer, readwrite},
    {"1.3.6.1.2.1.15.3.1.22", "Min AS Origination Interval", integer, readwrite},
    {"1.3.6.1.2.1.15.3.1.23", "Min Route Advertisement Interval", integer, readwrite},
    {"1.3.6.1.2.1.15.3.1.24", "In Update Elapsed Time", guage, readonly},
    {},
};

// The first three elements are columns 3, 2 and 1 in that order (prefix, prefix length and peer),
// all not accessible. Atomic Aggregate uses the long LessSpecificRoute list, and Best Route uses
// FalseTrueOptions.
constinit const KvSNMPVarDef Bgp4PathAttributeVarDefs[] = {
    {"1.3.6.1.2.1.15.6.1.3", "IP Address Prefix", ipaddress, notaccess},
    {"1.3.6.1.2.1.15.6.1.2", "IP Address Prefix Length", integer, notaccess},
    {"1.3.6.1.2.1.15.6.1.1", "Peer", ipaddress, notaccess},
    {"1.3.6.1.2.1.15.6.1.4", "Origin", integer, readonly, &IgpEgpIncompleteOptions},
    {"1.3.6.1.2.1.15.6.1.5", "AS Path Segment", octetstr, readonly},
    {"1.3.6.1.2.1.15.6.1.6", "Next Hop", ipaddress, readonly},
    {"1.3.6.1.2.1.15.6.1.7", "Multiple Exit Discriminate", integer, readonly},
    {"1.3.6.1.2.1.15.6.1.8", "Local Preference", integer, readonly},
    {"1.3.6.1.2.1.15.6.1.9", "Atomic Aggregate", integer, readonly,
     &LessSpecificRouteNotSelectedToLessSpecificRouteSelectedOptions},
    {"1.3.6.1.2.1.15.6.1.10", "Aggregator AS", integer, readonly},
    {"1.3.6.1.2.1.15.6.1.11", "Aggregator Address", ipaddress, readonly},
    {"1.3.6.1.2.1.15.6.1.12", "Calculate Local Preference", integer, readonly},
    {"1.3.6.1.2.1.15.6.1.13", "Best Route", integer, readonly, &FalseTrueOptions},
    {"1.3.6.1.2.1.15.6.1.14", "Unknown Path", octetstr, readonly},
    {},
};

// The first entry's OID string is two spaces rather than a dotted OID, so IF Index has no column
// OID here. The listed columns are 1 to 3 and 8 to 10. Encaps Method is read-only with
// OtherToIsatapOptions, and Address Type is writable with Ipv4Ipv6Options.
constinit const KvSNMPVarDef IpTunnelInterfaceVarDefs[] = {
    {"  ", "IF Index", integer, notaccess},
    {"1.3.6.1.2.1.10.131.1.1.1.1.1", "Local Address", ipaddress, readonly},
    {"1.3.6.1.2.1.10.131.1.1.1.1.2", "Remote Address", ipaddress, readonly},
    {"1.3.6.1.2.1.10.131.1.1.1.1.3", "Encaps Method", integer, readonly, &OtherToIsatapOptions},
    {"1.3.6.1.2.1.10.131.1.1.1.1.8", "Address Type", integer, readwrite, &Ipv4Ipv6Options},
    {"1.3.6.1.2.1.10.131.1.1.1.1.9", "Local Inet Address", inetaddress, readwrite},
    {"1.3.6.1.2.1.10.131.1.1.1.1.10", "Remote Inet Address", inetaddress, readwrite},
    {},
};

// Five not-accessible entries come first. ID combines notaccess with implied by bitwise OR, so the
// access field carries flags as well as the mode. Encaps Method here uses DirectToIsatapOptions,
// not the OtherToIsatapOptions of the interface table.
constinit const KvSNMPVarDef IpTunnelInterfaceConfigureVarDefs[] = {
    {"1.3.6.1.2.1.10.131.1.1.3.1.1", "Address Type", integer, notaccess, &Ipv4Ipv6Options},
    {"1.3.6.1.2.1.10.131.1.1.3.1.2", "Local Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.10.131.1.1.3.1.3", "Remote Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.10.131.1.1.3.1.4", "Encaps Method", integer, notaccess, &DirectToIsatapOptions},
    {"1.3.6.1.2.1.10.131.1.1.3.1.5", "ID", integer, notaccess | implied},
    {"1.3.6.1.2.1.10.131.1.1.3.1.6", "IF Index", integer, readonly},
    {"1.3.6.1.2.1.10.131.1.1.3.1.7", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// These two writable scalars sit under enterprise .84.1. The control and information tables below
// are its .3 and .4 children.
constinit const KvSNMPVarDef Dhcpv6RelaySettingsHopCountVarDefs[] = {
    {"1.3.6.1.4.1.171.12.84.1.1", "Hop Count", integer, readwrite},
    {"1.3.6.1.4.1.171.12.84.1.2", "Global State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Interface Name is a not-accessible displaystr, followed by one writable on/off state.
constinit const KvSNMPVarDef Dhcpv6RelaySettingsControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.84.1.3.1.1", "Interface Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.84.1.3.1.2", "Control State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Interface Name carries a one-space OID string, so it has no column OID here. Address Type
// (Ipv6Ipv6zOptions) and Address are not accessible, and Row Status is column 3.
constinit const KvSNMPVarDef Dhcpv6RelaySettingsInformationVarDefs[] = {
    {" ", "Interface Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.84.1.4.1.1", "Address Type", integer, notaccess, &Ipv6Ipv6zOptions},
    {"1.3.6.1.4.1.171.12.84.1.4.1.2", "Address", inetaddress, notaccess},
    {"1.3.6.1.4.1.171.12.84.1.4.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// These three writable integer timers sit at .17.1 to .17.3 of the layer-3 enterprise branch.
constinit const KvSNMPVarDef RipTimeSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.17.1", "Update Time", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.17.2", "Timeout Time", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.17.3", "Garbage Collection Time", integer, readwrite},
    {},
};

// Route Address and Route Mask are both ipaddress and not accessible. RPF Address and Row Status
// are writable.
constinit const KvSNMPVarDef IpMulticastStaticRouteVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.2.6.1.1.1", "Route Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.6.1.1.2", "Route Mask", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.6.1.1.3", "RPF Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.6.1.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Interface Index is not accessible. Columns 2 to 6 are writable, including Row Status, and
// columns 7 and 8 are read-only counters.
constinit const KvSNMPVarDef DvmrpInterfaceVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.12.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.12.1.2", "Local Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.12.1.3", "Metric", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.12.1.4", "Probe", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.12.1.5", "Neighbor Timeout", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.12.1.6", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.12.1.7", "Receive Bad Packets", counter, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.12.1.8", "Receive Bad Routes", counter, readonly},
    {},
};

// Area ID, Type and Link State ID are not accessible, and Type names its values through
// RouterLinkToNssaExternalLinkOptions. Sequence No is octetstr and Age is guage.
constinit const KvSNMPVarDef OspfLinkStateDatabaseInformationMessageVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.13.1.1.1", "Area ID", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.13.1.1.2", "Type", integer, notaccess, &RouterLinkToNssaExternalLinkOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.13.1.1.3", "Link State ID", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.13.1.1.4", "Router ID", ipaddress, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.13.1.1.5", "Metric", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.13.1.1.6", "Sequence No", octetstr, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.13.1.1.7", "Age", guage, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.13.1.1.8", "Checksum", integer, readonly},
    {},
};

// Summary State and Translate State share NoneDisabledEnabledOptions, while Type uses
// NormalStubNssaOptions.
constinit const KvSNMPVarDef OspfAreaSettingsAreaVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.10.1.1", "ID", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.10.1.2", "Type", integer, readwrite, &NormalStubNssaOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.10.1.3", "Summary State", integer, readwrite, &NoneDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.10.1.4", "Metric", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.10.1.5", "Translate State", integer, readwrite, &NoneDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.10.1.6", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Destination and Mask carry one-space OID strings. Interface Name is column 1 and read-only here,
// whereas it is not accessible in the IPv6 tunnel table.
constinit const KvSNMPVarDef IpStaticTunnelVarDefs[] = {
    {" ", "Destination", ipaddress, notaccess},
    {" ", "Mask", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.7.1.1", "Interface Name", displaystr, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.2.7.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Only columns .1, .2, .5 and .6 are listed. All four use DisabledEnabledOptions, not
// EnabledDisabledOptions, so they name values from a different vocabulary.
constinit const KvSNMPVarDef Layer3DeviceGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.1.1.1", "RIP State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.1.1.2", "OSPF State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.1.1.5", "VRRP State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.1.1.6", "VRRP Ping State", integer, readwrite, &DisabledEnabledOptions},
    {},
};

// These six writable scalars at .15.1 to .15.6 all use EnabledDisabledOptions, including the
// overall State.
constinit const KvSNMPVarDef OspfEcmpInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.15.1", "IP Destination", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.15.2", "IP Source", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.15.3", "CRC Low", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.15.4", "CRC High", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.15.5", "TCP or UDP Port", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.15.6", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Key ID is not accessible, Key is a writable displaystr, and Row Status uses RowStatusOptions.
constinit const KvSNMPVarDef Md5InformationVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.4.1.1", "Key ID", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.4.1.2", "Key", displaystr, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.4.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Interface Name is the not-accessible column and Interface Index is read-only. Address, mask,
// admin state and Row Status are writable.
constinit const KvSNMPVarDef LoopbackControlVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.8.1.1", "Interface Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.8.1.2", "Interface Index", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.8.1.3", "IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.8.1.4", "IP Subnet Mask", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.8.1.5", "Administrate State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.8.1.6", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Array order differs from column order: columns 1 to 5, then 7 to 10, 19 and 21, then Proxy ARP
// (column 6) at element 11, and Status (column 16) last at element 18. Columns 11 and 13 have no
// entry. IPv6 Link Local Auto State uses OtherEnabledDisabledOptions, while the other on/off
// columns use EnabledDisabledOptions.
constinit const KvSNMPVarDef IpCtrlVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.1", "Interface Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.2", "Index", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.3", "IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.4", "IP Subnet Mask", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.5", "VLAN Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.7", "Secondary", integer, readwrite, &TruthValueOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.8", "Mode", integer, readwrite, &OtherBootpDhcpOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.9", "Admin State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.10", "IPv4 Admin State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.19", "IP MTU", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.21", "Directed Broadcast State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.6", "Proxy ARP", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.12", "IPv6 Admin State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.17", "IPv6 Link Local Auto State", integer, readwrite,
     &OtherEnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.14", "IPv6 LinkLocal Address", ipv6address, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.15", "IPv6 LinkLocal Prefix Length ", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.18", "Local Proxy Arp", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.20", "DHCPv6 Client State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.3.1.16", "Status", integer, readwrite, &RowStatusOptions},
    {},
};

// IP Address is not accessible and the remaining three columns are read-only. Type uses
// OtherStaticDynamicOptions.
constinit const KvSNMPVarDef IpFdbInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.2.2.1.1.1", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.2.1.1.2", "IP Subnet Mask", ipaddress, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.2.2.1.1.3", "Port", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.2.2.1.1.4", "Type", integer, readonly, &OtherStaticDynamicOptions},
    {},
};

// The not-accessible entries are columns 1, 2 and 4, with Next Hop (column 4) placed before Backup
// State (column 3). Status uses InvalidToInActiveOptions.
constinit const KvSNMPVarDef IpStaticRouteStatusVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.1", "Route Destination", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.2", "Route Mask", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.4", "Next Hop", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.3", "Backup State", integer, readwrite, &PrimaryBackupNoneOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.5", "Metric", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.6", "Status", integer, readwrite, &InvalidToInActiveOptions},
    {},
};

// The first six entries repeat the OIDs, types and lists of IpStaticRouteStatusVarDefs, though
// column 6 is labelled Row Status here. Two extra columns follow: Weight (7), which is writable,
// and Route Interface Name (8), which is read-only.
constinit const KvSNMPVarDef IpStaticRouteRowStatusVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.1", "Route Destination", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.2", "Route Mask", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.4", "Next Hop", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.3", "Backup State", integer, readwrite, &PrimaryBackupNoneOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.5", "Metric", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.6", "Row Status", integer, readwrite, &InvalidToInActiveOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.7", "Weight", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.5.1.8", "Route Interface Name", displaystr, readonly},
    {},
};

constinit const KvSNMPVarDef DnsRelayGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.3.3.1", "State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.3.3.2", "Primary Server", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.3.3.3", "Secondary Server", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.3.3.4", "Cache State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.3.3.5", "Static Table State", integer, readwrite, &DisabledEnabledOptions},
    {},
};

// Domain Name and IP Address are not accessible. State uses InvalidValidOptions.
constinit const KvSNMPVarDef DNSCtrlVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.3.3.6.1.1", "Domain Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.3.3.6.1.2", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.3.3.6.1.3", "State", integer, readwrite, &InvalidValidOptions},
    {},
};

// A single writable scalar at .3.2.4. Its sibling nodes are the IP FDB table (.3.2.2), the static
// route tables (.3.2.5), the multicast static routes (.3.2.6) and the static tunnels (.3.2.7).
constinit const KvSNMPVarDef ArpAgingTimeVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.2.4", "Aging Time", integer, readwrite},
    {},
};

// Interface Name, IPv6 Address and Prefix Length are not accessible. Both lifetimes are writable
// guage fields, and both flags use EnabledDisabledOptions.
constinit const KvSNMPVarDef Ipv6AddressControlVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.5.1.1", "Interface Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.5.1.2", "IPv6 Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.5.1.3", "Prefix Length", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.5.1.4", "Preferred Life Time", guage, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.5.1.5", "Valid Life Time", guage, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.5.1.6", "On Link Flag", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.5.1.7", "Autonomous Flag", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.5.1.8", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Column 4 has no entry. Max. Reassembly Size is the one read-only column. Retrans Timer and RA
// Retrans Time are typed guage, while the other RA timers are integer.
constinit const KvSNMPVarDef Ipv6ControlVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.4.1.1", "Interface Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.4.1.2", "Max. Reassembly Size", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.4.1.3", "Retrans Timer", guage, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.4.1.5", "RA State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.4.1.6", "RA Min Router Advertisement Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.4.1.7", "RA Max Router Advertisement Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.4.1.8", "RA Life Time", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.4.1.9", "RA Reachable Time", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.4.1.10", "RA Retrans Time", guage, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.4.1.11", "RA Hop Limit", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.4.1.12", "RA Managed Flag", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.4.1.13", "RA Other Configuration Flag", integer, readwrite,
     &EnabledDisabledOptions},
    {},
};

// This scalar sits at .3.2.1.7. The IP control (.3.2.1.3), IPv6 control (.3.2.1.4), IPv6 address
// (.3.2.1.5) and loopback (.3.2.1.8) tables share that .3.2.1 parent.
constinit const KvSNMPVarDef AllInterfaceStateSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.2.1.7", "State", integer, readwrite, &OtherEnabledDisabledOptions},
    {},
};

// IP Address and Address Less IF are not accessible. Column 22 has no entry, so Metric at column
// 23 is last. Authentication Type is a plain writable integer with no option list, and Passive
// Mode uses OtherDisabledEnabledOptions.
constinit const KvSNMPVarDef OspfInterfaceVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.1", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.2", "Address Less IF", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.3", "Area ID", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.4", "Type", integer, readonly, &BroadcastToPointToMultipointOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.5", "Administration State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.6", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.7", "Transit Delay", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.8", "Retransmit Interval", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.9", "Hello Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.10", "Dead Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.11", "Poll Interval", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.12", "State", integer, readonly, &DownToOtherDesignatedRouterOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.13", "Designated Router", ipaddress, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.14", "Backup Designated Router", ipaddress, readonly},
    // The events counter is column 15; column 14 is the backup router.
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.15", "Events", counter, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.16", "Multicast Forwarding", integer, readonly,
     &BlockedMulticastUnicastOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.17", "Demand", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.18", "Authentication Type", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.19", "Authentication Key", displaystr, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.20", "Authentication Key ID", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.21", "Passive Mode", integer, readwrite, &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.8.1.23", "Metric", integer, readwrite},
    {},
};

// Area ID and Neighbor are not accessible. Authentication Type has no option list, and Status at
// column 12 uses RowStatusOptions.
constinit const KvSNMPVarDef OspfVirtualInterfaceVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.7.1.1", "Area ID", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.7.1.2", "Neighbor", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.7.1.3", "Transit Delay", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.7.1.4", "Retransmit Interval", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.7.1.5", "Hello Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.7.1.6", "Retransmit Dead Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.7.1.7", "State", integer, readonly, &DownPointToPointOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.7.1.8", "Events", counter, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.7.1.9", "Authentication Type", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.7.1.10", "Authentication Key", displaystr, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.7.1.11", "Authentication Key ID", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.7.1.12", "Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Interface Index and Virtual ID are not accessible. State is read-only with
// InitializeBackupMasterOptions, and Administration State uses UpDownOptions. Check Critical IP
// State and Authentication Type each have their own list, and Virtual Router Up Time is timeticks.
constinit const KvSNMPVarDef VrrpOperationVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.2", "Virtual ID", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.3", "Virtual MAC Address", macaddress, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.4", "State", integer, readonly, &InitializeBackupMasterOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.5", "Administration State", integer, readwrite, &UpDownOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.6", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.7", "Master IP Address", ipaddress, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.8", "Critical IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.9", "Check Critical IP State", integer, readwrite,
     &OtherDisabledEnabled012Options},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.10", "Authentication Type", integer, readwrite,
     &NoAuthenticationToIpAuthenticationHeaderOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.11", "Authentication Key", displaystr, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.12", "Advertisement Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.13", "Preempt Mode", integer, readwrite, &TruthValueOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.14", "Virtual Router Up Time", timeticks, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.15", "Virtual IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.14.1.1.16", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Both not-accessible entries carry option lists, RipToLocalOptions for the source protocol and
// RipOspfOptions for the destination. Metric is a writable guage.
constinit const KvSNMPVarDef RouteRedistributVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.5.1.1", "Source Protocol", integer, notaccess, &RipToLocalOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.5.1.2", "Destination Protocol", integer, notaccess, &RipOspfOptions},
    {"1.3.6.1.4.1.171.11.118.5.3.5.1.3", "Type", integer, readwrite, &OtherToExtType2Options},
    {"1.3.6.1.4.1.171.11.118.5.3.5.1.4", "Metric", guage, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.5.1.5", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Array order differs from column order: columns 1, 3, 4, then 2 and 5 to 8, so element 1 is
// Static (column 3) and element 3 is OSPF Intra (column 2). Local is the one read-only preference.
constinit const KvSNMPVarDef RoutePreferenceSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.9.1", "RIP", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.9.3", "Static", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.9.4", "Local", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.3.9.2", "OSPF Intra", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.9.5", "OSPF Inter", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.9.6", "OSPF ExtT1", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.9.7", "OSPF ExtT2", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.9.8", "Default", integer, readwrite},
    {},
};

// IP Address and ToS are not accessible. Status uses ShortRowStatusOptions.
constinit const KvSNMPVarDef OspfHostVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.3.6.1.1", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.6.1.2", "ToS", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.3.6.1.3", "Metric", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.6.1.4", "Area ID", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.3.6.1.5", "Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// These scalars sit under 1.3.6.1.3.62.1.1 and are listed as .1, .2, .9 and .10. The neighbor,
// route and next-hop tables below sit under .4, .5 and .6 of the same node.
constinit const KvSNMPVarDef DvmrpInformationGeneralInformationVarDefs[] = {
    {"1.3.6.1.3.62.1.1.1", "Version String", displaystr, readonly},
    {"1.3.6.1.3.62.1.1.2", "Generation ID", integer, readonly},
    {"1.3.6.1.3.62.1.1.9", "Number Routes", guage, readonly},
    {"1.3.6.1.3.62.1.1.10", "Reachable Routes", guage, readonly},
    {},
};

// Interface Index and Address are not accessible. Columns 5 and 9 have no entry, and the last
// three columns are counters.
constinit const KvSNMPVarDef DvmrpInformationDvmrpNeighborVarDefs[] = {
    {"1.3.6.1.3.62.1.1.4.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.3.62.1.1.4.1.2", "Address", ipaddress, notaccess},
    {"1.3.6.1.3.62.1.1.4.1.3", "Up Time", timeticks, readonly},
    {"1.3.6.1.3.62.1.1.4.1.4", "Expiry Time", timeticks, readonly},
    {"1.3.6.1.3.62.1.1.4.1.6", "Generation ID", integer, readonly},
    {"1.3.6.1.3.62.1.1.4.1.7", "Major Version", integer, readonly},
    {"1.3.6.1.3.62.1.1.4.1.8", "Minor Version", integer, readonly},
    {"1.3.6.1.3.62.1.1.4.1.10", "Rceive Routes", counter, readonly},
    {"1.3.6.1.3.62.1.1.4.1.11", "Receive Bad Packets", counter, readonly},
    {"1.3.6.1.3.62.1.1.4.1.12", "Receive Bad Routes", counter, readonly},
    {},
};

// Source and Source Mask are not accessible, and the five remaining columns are read-only.
constinit const KvSNMPVarDef DvmrpInformationRouteVarDefs[] = {
    {"1.3.6.1.3.62.1.1.5.1.1", "Source", ipaddress, notaccess},
    {"1.3.6.1.3.62.1.1.5.1.2", "Source Mask", ipaddress, notaccess},
    {"1.3.6.1.3.62.1.1.5.1.3", "Upstream Neighbor", ipaddress, readonly},
    {"1.3.6.1.3.62.1.1.5.1.4", "Interface Index", integer, readonly},
    {"1.3.6.1.3.62.1.1.5.1.5", "Metric", integer, readonly},
    {"1.3.6.1.3.62.1.1.5.1.6", "Expiry Time", timeticks, readonly},
    {"1.3.6.1.3.62.1.1.5.1.7", "Up Time", timeticks, readonly},
    {},
};

// Source, Source Mask and Interface Index are not accessible. Type uses LeafBranchOptions.
constinit const KvSNMPVarDef DvmrpInformationNextHopVarDefs[] = {
    {"1.3.6.1.3.62.1.1.6.1.1", "Source", ipaddress, notaccess},
    {"1.3.6.1.3.62.1.1.6.1.2", "Source Mask", ipaddress, notaccess},
    {"1.3.6.1.3.62.1.1.6.1.3", "Interface Index", integer, notaccess},
    {"1.3.6.1.3.62.1.1.6.1.4", "Type", integer, readonly, &LeafBranchOptions},
    {},
};

// This single writable on/off scalar sits at .1 under 1.3.6.1.2.1.83.1.1. The route, next-hop and
// interface tables below sit at .2, .3 and .4.
constinit const KvSNMPVarDef IpMulticastRouteGlobalStateSettingsVarDefs[] = {
    {"1.3.6.1.2.1.83.1.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Group, Source and Source Mask are not accessible. Protocol uses OtherToMsdpOptions, the same
// list object as the next-hop and interface tables.
constinit const KvSNMPVarDef IpMulticastRouteVarDefs[] = {
    {"1.3.6.1.2.1.83.1.1.2.1.1", "Group", ipaddress, notaccess},
    {"1.3.6.1.2.1.83.1.1.2.1.2", "Source", ipaddress, notaccess},
    {"1.3.6.1.2.1.83.1.1.2.1.3", "Source Mask", ipaddress, notaccess},
    {"1.3.6.1.2.1.83.1.1.2.1.4", "Upstream Neighbor", ipaddress, readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.5", "Interface Index", integer, readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.6", "Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.7", "Expiry Time", timeticks, readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.8", "Packets", counter, readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.9", "Different Interface Packets", counter, readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.10", "Packet Octets", counter, readonly},
    {"1.3.6.1.2.1.83.1.1.2.1.11", "Protocol", integer, readonly, &OtherToMsdpOptions},
    {},
};

// The first five columns are not accessible. Column 9 has no entry, so Protocol is column 10 and
// Packets column 11.
constinit const KvSNMPVarDef IpMulticastRouteNextHopVarDefs[] = {
    {"1.3.6.1.2.1.83.1.1.3.1.1", "Group", ipaddress, notaccess},
    {"1.3.6.1.2.1.83.1.1.3.1.2", "Source", ipaddress, notaccess},
    {"1.3.6.1.2.1.83.1.1.3.1.3", "Source Mask", ipaddress, notaccess},
    {"1.3.6.1.2.1.83.1.1.3.1.4", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.83.1.1.3.1.5", "Address", ipaddress, notaccess},
    {"1.3.6.1.2.1.83.1.1.3.1.6", "State", integer, readonly, &PrunedForwardingOptions},
    {"1.3.6.1.2.1.83.1.1.3.1.7", "Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.83.1.1.3.1.8", "Expiry Time", timeticks, readonly},
    {"1.3.6.1.2.1.83.1.1.3.1.10", "Protocol", integer, readonly, &OtherToMsdpOptions},
    {"1.3.6.1.2.1.83.1.1.3.1.11", "Packets", counter, readonly},
    {},
};

// Interface Index is not accessible, and TTL and Protocol are read-only.
constinit const KvSNMPVarDef IpMulticastRouteInterfaceVarDefs[] = {
    {"1.3.6.1.2.1.83.1.1.4.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.83.1.1.4.1.2", "TTL", integer, readonly},
    {"1.3.6.1.2.1.83.1.1.4.1.3", "Protocol", integer, readonly, &OtherToMsdpOptions},
    {},
};

// Component at column 6 comes first, so the element order is 6, 1, 2, 3, 4, 5. The first four
// elements are not accessible.
constinit const KvSNMPVarDef PimMulticastRouteSettingsRpSetVarDefs[] = {
    {"1.3.6.1.3.61.1.1.6.1.6", "Component", integer, notaccess},
    {"1.3.6.1.3.61.1.1.6.1.1", "Group Address", ipaddress, notaccess},
    {"1.3.6.1.3.61.1.1.6.1.2", "Group Mask", ipaddress, notaccess},
    {"1.3.6.1.3.61.1.1.6.1.3", "Address", ipaddress, notaccess},
    {"1.3.6.1.3.61.1.1.6.1.4", "Hold Time", integer, readonly},
    {"1.3.6.1.3.61.1.1.6.1.5", "Expiry Time", timeticks, readonly},
    {},
};

// Group Address and Group Mask are not accessible. Address and Row Status are writable.
constinit const KvSNMPVarDef PimMulticastRouteSettingsCandidateRpVarDefs[] = {
    {"1.3.6.1.3.61.1.1.11.1.1", "Group Address", ipaddress, notaccess},
    {"1.3.6.1.3.61.1.1.11.1.2", "Group Mask", ipaddress, notaccess},
    {"1.3.6.1.3.61.1.1.11.1.3", "Address", ipaddress, readwrite},
    {"1.3.6.1.3.61.1.1.11.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Interface Index and IP Version are not accessible, and IP Version carries UnknownIpv6Options.
// Columns 14 and 24 to 26 have no entry, so Row Status is column 27 and Storage Type column 28.
// Many numeric fields are guage, including the writable DR Priority and intervals.
constinit const KvSNMPVarDef PimForIpv6InterfaceVarDefs[] = {
    {"1.3.6.1.2.1.157.1.1.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.157.1.1.1.2", "IP Version", integer, notaccess, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.1.1.3", "Address Type", integer, readonly, &InetAddressTypeOptions},
    {"1.3.6.1.2.1.157.1.1.1.4", "Address", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.1.1.5", "Generation ID", guage, readonly},
    {"1.3.6.1.2.1.157.1.1.1.6", "DR", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.1.1.7", "DR Priority", guage, readwrite},
    {"1.3.6.1.2.1.157.1.1.1.8", "DR Priority Enabled", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.1.1.9", "Hello Interval", guage, readwrite},
    {"1.3.6.1.2.1.157.1.1.1.10", "Trigrger Hello Interval", guage, readwrite},
    {"1.3.6.1.2.1.157.1.1.1.11", "Hello Holdtime", guage, readonly},
    {"1.3.6.1.2.1.157.1.1.1.12", "Join Prune Interval", guage, readwrite},
    {"1.3.6.1.2.1.157.1.1.1.13", "Join Prune Holdtime", guage, readonly},
    {"1.3.6.1.2.1.157.1.1.1.15", "LAN Delay Enabled", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.1.1.16", "Propagation Delay (ms)", guage, readwrite},
    {"1.3.6.1.2.1.157.1.1.1.17", "Override Interval (ms)", guage, readwrite},
    {"1.3.6.1.2.1.157.1.1.1.18", "Effect Propagation Delay (ms)", guage, readonly},
    {"1.3.6.1.2.1.157.1.1.1.19", "Effect Override Interval (ms)", guage, readonly},
    {"1.3.6.1.2.1.157.1.1.1.20", "Suppression Enabled", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.1.1.21", "Bidirectional Capable", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.1.1.22", "Domain Border", integer, readwrite, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.1.1.23", "Stub Interface", integer, readwrite, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.1.1.27", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.2.1.157.1.1.1.28", "Storage Type", integer, readonly, &StorageTypeOptions},
    {},
};

// Interface Index, Address Type and Address are not accessible. The presence flags, TBit and
// Bidirectional Capable all use TruthValueOptions.
constinit const KvSNMPVarDef PimForIpv6NeighborVarDefs[] = {
    {"1.3.6.1.2.1.157.1.2.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.157.1.2.1.2", "Address Type", integer, notaccess, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.2.1.3", "Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.157.1.2.1.4", "Generation ID Present", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.2.1.5", "Generation ID", guage, readonly},
    {"1.3.6.1.2.1.157.1.2.1.6", "Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.2.1.7", "Expiry Time", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.2.1.8", "DR PriorityP resent", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.2.1.9", "DR Priority", guage, readonly},
    {"1.3.6.1.2.1.157.1.2.1.10", "LAN Prune Delay Present", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.2.1.11", "TBit", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.2.1.12", "Propagation Delay", guage, readonly},
    {"1.3.6.1.2.1.157.1.2.1.13", "Override Interval", guage, readonly},
    {"1.3.6.1.2.1.157.1.2.1.14", "Bidirectional Capable", integer, readonly, &TruthValueOptions},
    {},
};

// The first three columns are not accessible. Address at column 4 is the one read-only value.
constinit const KvSNMPVarDef PimForIpv6NeighborSecondaryAddressVarDefs[] = {
    {"1.3.6.1.2.1.157.1.3.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.157.1.3.1.2", "Address Type", integer, notaccess, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.3.1.3", "Address Primary", inetaddress, notaccess},
    {"1.3.6.1.2.1.157.1.3.1.4", "Address", inetaddress, readonly},
    {},
};

// Address Type and Group Address are not accessible. The index Address Type uses
// InetAddressTypeOptions, while the RP, neighbor and next-hop type columns use UnknownIpv6Options.
// Pim Mode Origin shares FixedToOtherOptions with the group mapping table.
constinit const KvSNMPVarDef PimForIpv6StarGroupVarDefs[] = {
    {"1.3.6.1.2.1.157.1.4.1.1", "Address Type", integer, notaccess, &InetAddressTypeOptions},
    {"1.3.6.1.2.1.157.1.4.1.2", "Group Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.157.1.4.1.3", "Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.4.1.4", "Pim Mode", integer, readonly, &AsmBidirOptions},
    {"1.3.6.1.2.1.157.1.4.1.5", "RP Address Type", integer, readonly, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.4.1.6", "RP Address", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.4.1.7", "Pim Mode Origin", integer, readonly, &FixedToOtherOptions},
    {"1.3.6.1.2.1.157.1.4.1.8", "Local Router Is RP", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.4.1.9", "Upstream Join State", integer, readonly, &NotJoinedJoinedOptions},
    {"1.3.6.1.2.1.157.1.4.1.10", "Upstream Join Timer", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.4.1.11", "Upstream Neighbor Type", integer, readonly, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.4.1.12", "Upstream Neighbor", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.4.1.13", "RPF Interface Index", integer, readonly},
    {"1.3.6.1.2.1.157.1.4.1.14", "RPF Next Hop Type", integer, readonly, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.4.1.15", "RPF Next Hop", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.4.1.16", "RPF Route Protocol", integer, readonly, &OtherToDvmrpOptions},
    {"1.3.6.1.2.1.157.1.4.1.17", "RPF Route Address", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.4.1.18", "RPF Route Prefix Length", guage, readonly},
    {"1.3.6.1.2.1.157.1.4.1.19", "RPF Route Metric Prefix", guage, readonly},
    {"1.3.6.1.2.1.157.1.4.1.20", "RPF Route Metric", guage, readonly},
    {},
};

// Address Type and Group Address carry one-space OID strings and no option list, so Interface
// Index is column 1. Join Prune State uses NoInfoJoinPrunePendingOptions and Assert State uses
// NoInfoToIAmAssertLoserOptions.
constinit const KvSNMPVarDef PimForIpv6StarGroupInterfaceVarDefs[] = {
    {" ", "Address Type", integer, notaccess},
    {" ", "Group Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.157.1.5.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.157.1.5.1.2", "Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.5.1.3", "Local Membership", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.5.1.4", "Join Prune State", integer, readonly, &NoInfoJoinPrunePendingOptions},
    {"1.3.6.1.2.1.157.1.5.1.5", "Prune Pending Timer", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.5.1.6", "Join Expiry Timer", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.5.1.7", "Assert State", integer, readonly, &NoInfoToIAmAssertLoserOptions},
    {"1.3.6.1.2.1.157.1.5.1.8", "Assert Timer", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.5.1.9", "Assert Winner Address Type", integer, readonly, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.5.1.10", "Assert Winner Address", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.5.1.11", "Assert Winner Metric Prefix", guage, readonly},
    {"1.3.6.1.2.1.157.1.5.1.12", "Assert Winner Metric", guage, readonly},
    {},
};

// Address Type, Group Address and Source Address are not accessible. Pim Mode uses SsmAsmOptions,
// SPTBit uses TruthValueOptions, and DR RegisterState uses NoInfoToPruneOptions.
constinit const KvSNMPVarDef PimForIpv6SourceGroupVarDefs[] = {
    {"1.3.6.1.2.1.157.1.6.1.1", "Address Type", integer, notaccess, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.6.1.2", "Group Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.157.1.6.1.3", "Source Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.157.1.6.1.4", "Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.6.1.5", "Pim Mode", integer, readonly, &SsmAsmOptions},
    {"1.3.6.1.2.1.157.1.6.1.6", "Upstream Join State", integer, readonly, &NotJoinedJoinedOptions},
    {"1.3.6.1.2.1.157.1.6.1.7", "Upstream Join Timer", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.6.1.8", "Upstream Neighbor", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.6.1.9", "RPF Interface Index", integer, readonly},
    {"1.3.6.1.2.1.157.1.6.1.10", "RP FNext Hop Type", integer, readonly, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.6.1.11", "RPF Next Hop", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.6.1.12", "RPF Route Protocol", integer, readonly, &OtherToDvmrpOptions},
    {"1.3.6.1.2.1.157.1.6.1.13", "RPF Route Address", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.6.1.14", "RPF Route Prefix Length", guage, readonly},
    {"1.3.6.1.2.1.157.1.6.1.15", "RPF Route Metric Prefix", guage, readonly},
    {"1.3.6.1.2.1.157.1.6.1.16", "RPF Route Metric", guage, readonly},
    {"1.3.6.1.2.1.157.1.6.1.17", "SPTBit", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.6.1.18", "Keep Alive Timer", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.6.1.19", "DR RegisterState", integer, readonly, &NoInfoToPruneOptions},
    {"1.3.6.1.2.1.157.1.6.1.20", "DR Register Stop Timer", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.6.1.21", "RP Register PMBR  AddressType", integer, readonly, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.6.1.22", "RP Register PMBR Address", inetaddress, readonly},
    {},
};

// Three one-space OID entries come first, so Interface Index is column 1. Columns 2 to 12 mirror
// the (*,G) interface table, with the same option lists.
constinit const KvSNMPVarDef PimForIpv6SourceGroupInterfaceVarDefs[] = {
    {" ", "Address Type", integer, notaccess},
    {" ", "Group Address", inetaddress, notaccess},
    {" ", "Source Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.157.1.7.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.157.1.7.1.2", "Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.7.1.3", "Local Membership", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.7.1.4", "Join Prune State", integer, readonly, &NoInfoJoinPrunePendingOptions},
    {"1.3.6.1.2.1.157.1.7.1.5", "Prune Pending Timer", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.7.1.6", "Join Expiry Timer", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.7.1.7", "Assert State", integer, readonly, &NoInfoToIAmAssertLoserOptions},
    {"1.3.6.1.2.1.157.1.7.1.8", "Assert Timer", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.7.1.9", "Assert Winner Address Type", integer, readonly, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.7.1.10", "Assert Winner Address", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.7.1.11", "Assert Winner Metric Prefix", guage, readonly},
    {"1.3.6.1.2.1.157.1.7.1.12", "Assert Winner Metric", guage, readonly},
    {},
};

// Two one-space OID entries come first, then Rpt Source Address as not-accessible column 1. Rpt
// Upstream Prune State uses RptNotJoinedPrunedNotPrunedOptions.
constinit const KvSNMPVarDef PimForIpv6SourceGroupRptVarDefs[] = {
    {" ", "Address Type", integer, notaccess},
    {" ", "Group Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.157.1.8.1.1", "Rpt Source Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.157.1.8.1.2", "Rpt Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.8.1.3", "Rpt Upstream Prune State", integer, readonly,
     &RptNotJoinedPrunedNotPrunedOptions},
    {"1.3.6.1.2.1.157.1.8.1.4", "Rpt Upstream Override Timer", timeticks, readonly},
    {},
};

// Three one-space OID entries come first, then Interface Index at column 1. Join Prune State here
// uses NoInfoPrunePrunePendingOptions, not the NoInfoJoinPrunePendingOptions of the other
// interface tables.
constinit const KvSNMPVarDef PimForIpv6SourceGroupRptInterfaceVarDefs[] = {
    {" ", "Address Type", integer, notaccess},
    {" ", "Group Address", inetaddress, notaccess},
    {" ", "Rpt Source Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.157.1.9.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.157.1.9.1.2", "Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.9.1.3", "Local Membership", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.9.1.4", "Join Prune State", integer, readonly, &NoInfoPrunePrunePendingOptions},
    {"1.3.6.1.2.1.157.1.9.1.5", "Prune Pending Timer", timeticks, readonly},
    {"1.3.6.1.2.1.157.1.9.1.6", "Prune Expiry Timer", timeticks, readonly},
    {},
};

// Address Type (Ipv6Options), Group Address and Group Prefix Length are not accessible. Column 7
// has no entry, so Row Status is column 8 and Storage Type column 9.
constinit const KvSNMPVarDef PimForIpv6StaticRpVarDefs[] = {
    {"1.3.6.1.2.1.157.1.11.1.1", "Address Type", integer, notaccess, &Ipv6Options},
    {"1.3.6.1.2.1.157.1.11.1.2", "Group Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.157.1.11.1.3", "Group Prefix Length", guage, notaccess},
    {"1.3.6.1.2.1.157.1.11.1.4", "Address", inetaddress, readwrite},
    {"1.3.6.1.2.1.157.1.11.1.5", "Pim Mode", integer, readwrite, &AsmOptions},
    {"1.3.6.1.2.1.157.1.11.1.6", "Override Dynamic", integer, readwrite, &TruthValueOptions},
    {"1.3.6.1.2.1.157.1.11.1.8", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.2.1.157.1.11.1.9", "Storage Type", integer, readonly, &StorageTypeOptions},
    {},
};

// The first six columns are not accessible, and Origin uses FixedToOtherOptions. Pim Mode uses
// NoneToOtherOptions and Precedence is guage.
constinit const KvSNMPVarDef PimForIpv6GroupMappingVarDefs[] = {
    {"1.3.6.1.2.1.157.1.13.1.1", "Origin", integer, notaccess, &FixedToOtherOptions},
    {"1.3.6.1.2.1.157.1.13.1.2", "Address Type", integer, notaccess, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.13.1.3", "Group Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.157.1.13.1.4", "Group Prefix Length", guage, notaccess},
    {"1.3.6.1.2.1.157.1.13.1.5", "RP Address Type", integer, notaccess, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.13.1.6", "RP Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.157.1.13.1.7", "Pim Mode", integer, readonly, &NoneToOtherOptions},
    {"1.3.6.1.2.1.157.1.13.1.8", "Precedence", guage, readonly},
    {},
};

// The scalars start at .14 of 1.3.6.1.2.1.157.1, after the table nodes .1 to .13 used above. Nodes
// .22, .23 and .47 have no entry. Notification periods are writable guage fields, the counts are
// read-only counters, and address-type fields use UnknownIpv6Options.
constinit const KvSNMPVarDef PimForIpv6BasicInformationSettingsVarDefs[] = {
    {"1.3.6.1.2.1.157.1.14", "Keep Alive Period", guage, readwrite},
    {"1.3.6.1.2.1.157.1.15", "RegisterSuppressionTime", guage, readwrite},
    {"1.3.6.1.2.1.157.1.16", "StarG Entries", guage, readonly},
    {"1.3.6.1.2.1.157.1.17", "StarGI Entries", guage, readonly},
    {"1.3.6.1.2.1.157.1.18", "SG Entries", guage, readonly},
    {"1.3.6.1.2.1.157.1.19", "SGI Entries", guage, readonly},
    {"1.3.6.1.2.1.157.1.20", "SG Rpt Entries", guage, readonly},
    {"1.3.6.1.2.1.157.1.21", "SG RptI Entries", guage, readonly},
    {"1.3.6.1.2.1.157.1.24", "Last Assert Interface", integer, readonly},
    {"1.3.6.1.2.1.157.1.25", "Last Assert Group Address Type", integer, readonly, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.26", "Last Assert Group Address", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.27", "Last Assert Source Address Type", integer, readonly, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.28", "Last Assert Source Address", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.29", "Neighbor Loss Notification Period", guage, readwrite},
    {"1.3.6.1.2.1.157.1.30", "Neighbor Loss Count", counter, readonly},
    {"1.3.6.1.2.1.157.1.31", "Invalid Register Notification Period", guage, readwrite},
    {"1.3.6.1.2.1.157.1.32", "Invalid Register Messages Received", counter, readonly},
    {"1.3.6.1.2.1.157.1.33", "Invalid Register Address Type", integer, readonly, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.34", "Invalid Register Origin", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.35", "Invalid Register Group", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.36", "Invalid Register RP", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.37", "Invalid Join Prune Notification Period", guage, readwrite},
    {"1.3.6.1.2.1.157.1.38", "Invalid Join Prune Messages Received", counter, readonly},
    {"1.3.6.1.2.1.157.1.39", "Invalid Join Prune Address Type", integer, readonly, &UnknownIpv6Options},
    {"1.3.6.1.2.1.157.1.40", "Invalid Join Prune Origin", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.41", "Invalid Join Prune Group", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.42", "Invalid Join Prune RP", inetaddress, readonly},
    {"1.3.6.1.2.1.157.1.43", "RP Mapping Notification Period", guage, readwrite},
    {"1.3.6.1.2.1.157.1.44", "RP Mapping Change Count", counter, readonly},
    {"1.3.6.1.2.1.157.1.45", "Interface Election Notification Period", guage, readwrite},
    {"1.3.6.1.2.1.157.1.46", "Interface ElectionWinCount", counter, readonly},
    {"1.3.6.1.2.1.157.1.48", "Device Config StorageType", integer, readonly, &StorageTypeOptions},
    {},
};
