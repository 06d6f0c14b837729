/*
 * Defines the access-control-list module: 23 option lists and the SNMP variable tables for
 * filtering profiles and rules, CPU-interface filters, counters, flow meters, rate limits and
 * read-only IBP tables. The lists are constant-initialised in an anonymous namespace, so the
 * tables can store their addresses at compile time. AclOptionLists ties each list to its
 * vocabulary, so InitAclOptionLists must build them before any table's options are read, and
 * FreeAclOptionLists empties them in reverse. Each table is an array of OID, label, value type,
 * access and optional option list entries, with notaccess index columns first and an empty closing
 * entry.
 */
#include "mibdefs/Oid_acl.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Each list is constructed only through its slot in AclOptionLists. The anonymous namespace keeps
// names such as RowStatusOptions separate from the copies in other modules.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherToDstSrcMacAddrOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList AnyToBpduTunnelOptions;
constinit KvOptionList DenyPermitMirrorOptions;
constinit KvOptionList OtherToDstSrcIpAddrOptions;
// The upper variant serves only IPProfileVarDefs' Protocol Type; the other protocol columns use
// NoneToProtocolIdOptions.
constinit KvOptionList NoneToProtocolIdUpperOptions;
constinit KvOptionList NoneToTypeCodeOptions;
constinit KvOptionList OtherToDstSrcAddrOptions;
constinit KvOptionList DashOptions;
constinit KvOptionList NoneToProtocolIdOptions;
// Used by one column only: PktContentRuleVarDefs' Owner. The other owner columns here use
// AnyToBpduTunnelOptions.
constinit KvOptionList AnyToExtNetbiosOptions;
// Distinct from EnabledDisabledOptions. IPv6ProfileVarDefs uses this list for Mask Class and Flow
// Label, while CpuAclIpv6ProfileVarDefs uses EnabledDisabledOptions for its matching columns.
constinit KvOptionList EnableDisableOptions;
constinit KvOptionList OtherToDstSrcIpv6AddrOptions;
constinit KvOptionList NoneToIcmpOptions;
constinit KvOptionList DenyPermitOptions;
constinit KvOptionList NoneStartOptions;
constinit KvOptionList OtherTrTcmSrTcmOptions;
constinit KvOptionList ColorBlindColorAwareOptions;
constinit KvOptionList OtherPermitReplaceDscpOptions;
constinit KvOptionList OtherToDropOptions;
// Only srTCM Color Mode uses this list; trTCM Color Mode uses ColorBlindColorAwareOptions.
constinit KvOptionList ColorBlindColorAwareUnderscoreOptions;
constinit KvOptionList OtherDropPacketRemarkDscpOptions;

} // namespace

// 23 slots in declaration order, all integer-valued, ended by the null slot. Construction runs
// from EnabledDisabledOptions to OtherDropPacketRemarkDscpOptions, and destruction runs the other
// way.
constinit const KvOptionListSlot AclOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherToDstSrcMacAddrOptions, Vocabulary::OtherToDstSrcMacAddrOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&AnyToBpduTunnelOptions, Vocabulary::AnyToBpduTunnelOptions, KvOptionList::vtInteger},
    {&DenyPermitMirrorOptions, Vocabulary::DenyPermitMirrorOptions, KvOptionList::vtInteger},
    {&OtherToDstSrcIpAddrOptions, Vocabulary::OtherToDstSrcIpAddrOptions, KvOptionList::vtInteger},
    {&NoneToProtocolIdUpperOptions, Vocabulary::NoneToProtocolIdUpperOptions, KvOptionList::vtInteger},
    {&NoneToTypeCodeOptions, Vocabulary::NoneToTypeCodeOptions, KvOptionList::vtInteger},
    {&OtherToDstSrcAddrOptions, Vocabulary::OtherToDstSrcAddrOptions, KvOptionList::vtInteger},
    {&DashOptions, Vocabulary::DashOptions, KvOptionList::vtInteger},
    {&NoneToProtocolIdOptions, Vocabulary::NoneToProtocolIdOptions, KvOptionList::vtInteger},
    {&AnyToExtNetbiosOptions, Vocabulary::AnyToExtNetbiosOptions, KvOptionList::vtInteger},
    {&EnableDisableOptions, Vocabulary::EnableDisableOptions, KvOptionList::vtInteger},
    {&OtherToDstSrcIpv6AddrOptions, Vocabulary::OtherToDstSrcIpv6AddrOptions, KvOptionList::vtInteger},
    {&NoneToIcmpOptions, Vocabulary::NoneToIcmpOptions, KvOptionList::vtInteger},
    {&DenyPermitOptions, Vocabulary::DenyPermitOptions, KvOptionList::vtInteger},
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&OtherTrTcmSrTcmOptions, Vocabulary::OtherTrTcmSrTcmOptions, KvOptionList::vtInteger},
    {&ColorBlindColorAwareOptions, Vocabulary::ColorBlindColorAwareOptions, KvOptionList::vtInteger},
    {&OtherPermitReplaceDscpOptions, Vocabulary::OtherPermitReplaceDscpOptions, KvOptionList::vtInteger},
    {&OtherToDropOptions, Vocabulary::OtherToDropOptions, KvOptionList::vtInteger},
    {&ColorBlindColorAwareUnderscoreOptions, Vocabulary::ColorBlindColorAwareUnderscoreOptions,
     KvOptionList::vtInteger},
    {&OtherDropPacketRemarkDscpOptions, Vocabulary::OtherDropPacketRemarkDscpOptions,
     KvOptionList::vtInteger},
    {},
};

// Builds the 23 lists first to last.
void InitAclOptionLists() {
    ConstructOptionLists(AclOptionLists);
}

// Empties the lists last to first; the tables keep pointing at them afterwards.
void FreeAclOptionLists() {
    DestroyOptionLists(AclOptionLists);
}

// Ethernet profile rows indexed by Profile ID. VLAN, 802.1p and Ethernet Type are enable flags
// from EnabledDisabledOptions, while the MAC masks hold addresses. Owner and Unused Rule Entries
// are read-only, and the columns run .1 to .12 in order.
constinit const KvSNMPVarDef EthernetProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.2.1.1.1", "Profile ID ", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.2.1.1.2", "VLAN", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.2.1.1.3", "MAC Address Mask State", integer, readwrite,
     &OtherToDstSrcMacAddrOptions},
    {"1.3.6.1.4.1.171.12.9.2.1.1.4", "Source MAC Address Mask", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.1.1.5", "Destination MAC Address Mask", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.1.1.6", "802.1p", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.2.1.1.7", "Ethernet Type", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.2.1.1.8", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.2.1.1.9", "Owner", integer, readonly, &AnyToBpduTunnelOptions},
    {"1.3.6.1.4.1.171.12.9.2.1.1.10", "Unused Rule Entries", integer, readonly},
    {"1.3.6.1.4.1.171.12.9.2.1.1.11", "Profile Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.1.1.12", "VLAN Mask", octetstr, readwrite},
    {},
};

// Rules are indexed by Profile ID and Access ID. The array order is not OID order: Rule VLAN ID
// (.21) comes third, before .3. Column .17 is absent, and the mask columns .22 to .24 follow
// VLAN-based ID. Rule Ports is a bitlist, and Permit allows the mirror choice of
// DenyPermitMirrorOptions.
constinit const KvSNMPVarDef EthernetProfileRuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.3.1.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.1.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.1.1.21", "Rule VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.3", "VLAN", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.4", "Source MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.5", "Destination MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.6", "802.1p", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.7", "Ethernet Type", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.8", "Enable Priority", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.1.1.9", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.10", "Replace Priority", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.1.1.11", "Enable Replace DSCP", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.1.1.12", "Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.13", "Permit Rule", integer, readwrite, &DenyPermitMirrorOptions},
    {"1.3.6.1.4.1.171.12.9.3.1.1.14", "Rule Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.15", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.3.1.1.16", "Rule Owner", integer, readonly, &AnyToBpduTunnelOptions},
    {"1.3.6.1.4.1.171.12.9.3.1.1.18", "Enable Replace Tos", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.1.1.19", "Replace Tos Value", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.20", "VLAN-based ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.22", "Mask VLAN", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.23", "Mask Source MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.24", "Mask Destination MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.1.25", "Port Mirror", integer, readwrite},
    {},
};

// IPv4 profile rows, .1 to .24 in order. Protocol Type uses the upper protocol list, Protocol ID
// uses DashOptions, and ICMP and TCP or UDP options each use their own selector list. The port
// masks are octet strings, and Source MAC Address Mask (.21) is read-only like Owner.
constinit const KvSNMPVarDef IPProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.2.2.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.2.2.1.2", "VLAN", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.2.2.1.3", "Address Mask State", integer, readwrite, &OtherToDstSrcIpAddrOptions},
    {"1.3.6.1.4.1.171.12.9.2.2.1.4", "Source IP Address Mask", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.2.1.5", "Destination IP Address Mask", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.2.1.6", "DSCP", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.2.2.1.7", "Protocol Type", integer, readwrite, &NoneToProtocolIdUpperOptions},
    {"1.3.6.1.4.1.171.12.9.2.2.1.8", "ICMP Option", integer, readwrite, &NoneToTypeCodeOptions},
    {"1.3.6.1.4.1.171.12.9.2.2.1.9", "IGMP Option", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.2.2.1.10", "TCP Option", integer, readwrite, &OtherToDstSrcAddrOptions},
    {"1.3.6.1.4.1.171.12.9.2.2.1.11", "UDP Option", integer, readwrite, &OtherToDstSrcAddrOptions},
    {"1.3.6.1.4.1.171.12.9.2.2.1.12", "TCP/UDP Source Port Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.2.1.13", "TCP/UDP Destination Port Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.2.1.14", "TCP Flag Bit", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.2.2.1.15", "TCP Flag Bit Mask", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.2.1.16", "Protocol ID Option", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.2.2.1.17", "Protocol ID", integer, readwrite, &DashOptions},
    {"1.3.6.1.4.1.171.12.9.2.2.1.18", "User Define Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.2.1.19", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.2.2.1.20", "Owner", integer, readonly, &AnyToBpduTunnelOptions},
    {"1.3.6.1.4.1.171.12.9.2.2.1.21", "Source MAC Address Mask", macaddress, readonly},
    {"1.3.6.1.4.1.171.12.9.2.2.1.22", "Unused Rule Entries", integer, readonly},
    {"1.3.6.1.4.1.171.12.9.2.2.1.23", "Profile Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.2.1.24", "VLAN Mask", octetstr, readwrite},
    {},
};

// IPv4 rules, with Rule VLAN ID (.29) placed right after VLAN Name rather than in OID order.
// Columns .24, .25 and .35 are absent. Protocol is writable here and chosen from
// NoneToProtocolIdOptions, while type, code, ports and flag bits are plain integers.
constinit const KvSNMPVarDef IPProfileRuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.3.2.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.2.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.2.1.3", "VLAN Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.29", "Rule VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.4", "Source IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.5", "Destination IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.6", "DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.7", "Protocol", integer, readwrite, &NoneToProtocolIdOptions},
    {"1.3.6.1.4.1.171.12.9.3.2.1.8", "Type", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.9", "Code", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.10", "Source Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.11", "Destination Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.12", "Flag Bits", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.13", "Protocol ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.14", "User Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.15", "Enable Priority", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.2.1.16", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.17", "Replace Priority", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.2.1.18", "Enable Replace DSCP", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.2.1.19", "Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.20", "Permit", integer, readwrite, &DenyPermitMirrorOptions},
    {"1.3.6.1.4.1.171.12.9.3.2.1.21", "Port", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.22", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.3.2.1.23", "Owner", integer, readonly, &AnyToBpduTunnelOptions},
    {"1.3.6.1.4.1.171.12.9.3.2.1.26", "Enable Replace Tos", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.2.1.27", "Replace Tos Value", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.28", "VLAN-based ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.30", "Mask VLAN", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.31", "Mask Source IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.32", "Mask Destination IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.33", "Mask Source Port", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.34", "Mask Destination Port", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.2.1.36", "Port Mirror", integer, readwrite},
    {},
};

// Four chunks of three columns each. For chunk n the state is at .(3n-1), the value at .(3n) and
// the offset at .(3n+1); for example, chunk 3 maps to .8, .9 and .10. Row Status, Owner, Unused
// Rule Entries and Profile Name follow at .14 to .17.
constinit const KvSNMPVarDef PktContentProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.2.8.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.2.8.1.2", "Chunk 1 State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.2.8.1.3", "Chunk 1 Value", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.8.1.4", "Chunk 1 Offset", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.8.1.5", "Chunk 2 State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.2.8.1.6", "Chunk 2 Value", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.8.1.7", "Chunk 2 Offset", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.8.1.8", "Chunk 3 State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.2.8.1.9", "Chunk 3 Value", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.8.1.10", "Chunk 3 Offset", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.8.1.11", "Chunk 4 State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.2.8.1.12", "Chunk 4 Value", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.8.1.13", "Chunk 4 Offset", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.8.1.14", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.2.8.1.15", "Owner", integer, readonly, &AnyToBpduTunnelOptions},
    {"1.3.6.1.4.1.171.12.9.2.8.1.16", "Unused Rule Entries", integer, readonly},
    {"1.3.6.1.4.1.171.12.9.2.8.1.17", "Profile Name", displaystr, readwrite},
    {},
};

// Five offset windows of sixteen positions each, as octet strings in columns .2 to .6, followed by
// the shared profile tail of row status, owner, unused count and name.
constinit const KvSNMPVarDef AclPacketContentMaskVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.2.3.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.2.3.1.2", "Offset 0 to 15", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.3.1.3", "Offset 16 to 31", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.3.1.4", "Offset 32 to 47", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.3.1.5", "Offset 48 to 63", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.3.1.6", "Offset 64 to 79", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.3.1.7", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.2.3.1.8", "Owner", integer, readonly, &AnyToBpduTunnelOptions},
    {"1.3.6.1.4.1.171.12.9.2.3.1.9", "Unused Rule Entries", integer, readonly},
    {"1.3.6.1.4.1.171.12.9.2.3.1.10", "Profile Name", displaystr, readwrite},
    {},
};

// For chunk n, the read-only value sits at .(2n+1) and the writable chunk at .(2n+2); for example,
// chunk 4 maps to .9 and .10. Column .20 is absent, and Owner draws on AnyToExtNetbiosOptions
// rather than the BPDU-tunnel list the other owner columns use.
constinit const KvSNMPVarDef PktContentRuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.3.7.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.7.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.7.1.3", "Chunk 1 Value", integer, readonly},
    {"1.3.6.1.4.1.171.12.9.3.7.1.4", "Chunk 1", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.7.1.5", "Chunk 2 Value", integer, readonly},
    {"1.3.6.1.4.1.171.12.9.3.7.1.6", "Chunk 2", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.7.1.7", "Chunk 3 Value", integer, readonly},
    {"1.3.6.1.4.1.171.12.9.3.7.1.8", "Chunk 3", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.7.1.9", "Chunk 4 Value", integer, readonly},
    {"1.3.6.1.4.1.171.12.9.3.7.1.10", "Chunk 4", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.7.1.11", "Enable Priority", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.7.1.12", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.7.1.13", "Replace Priority", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.7.1.14", "Enable Replace DSCP", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.7.1.15", "Replace DSCP Value", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.7.1.16", "Permit", integer, readwrite, &DenyPermitMirrorOptions},
    {"1.3.6.1.4.1.171.12.9.3.7.1.17", "Rule Port", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.7.1.18", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.3.7.1.19", "Owner", integer, readonly, &AnyToExtNetbiosOptions},
    {"1.3.6.1.4.1.171.12.9.3.7.1.21", "Enable Replace Tos", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.7.1.22", "Replace Tos Value", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.7.1.23", "VLAN-based ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.7.1.24", "Port Mirror", integer, readwrite},
    {},
};

// IPv6 profile rows. Mask Class and Flow Label use EnableDisableOptions, and Use Protocol Type
// uses NoneToIcmpOptions. ICMP Option comes last at .16, after the TCP, UDP and port-mask columns,
// with the IPv6 masks typed ipv6address.
constinit const KvSNMPVarDef IPv6ProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.2.4.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.2.4.1.2", "Mask Class", integer, readwrite, &EnableDisableOptions},
    {"1.3.6.1.4.1.171.12.9.2.4.1.3", "Flow Label", integer, readwrite, &EnableDisableOptions},
    {"1.3.6.1.4.1.171.12.9.2.4.1.4", "IPv6 Address Mask State", integer, readwrite,
     &OtherToDstSrcIpv6AddrOptions},
    {"1.3.6.1.4.1.171.12.9.2.4.1.5", "Source IPv6 Mask", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.4.1.6", "Destination IPv6 Mask", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.4.1.7", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.2.4.1.8", "Owner", integer, readonly, &AnyToBpduTunnelOptions},
    {"1.3.6.1.4.1.171.12.9.2.4.1.9", "Unused Rule Entries", integer, readonly},
    {"1.3.6.1.4.1.171.12.9.2.4.1.10", "Profile Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.4.1.11", "Use Protocol Type", integer, readwrite, &NoneToIcmpOptions},
    {"1.3.6.1.4.1.171.12.9.2.4.1.12", "TCP Option", integer, readwrite, &OtherToDstSrcAddrOptions},
    {"1.3.6.1.4.1.171.12.9.2.4.1.13", "UDP Option", integer, readwrite, &OtherToDstSrcAddrOptions},
    {"1.3.6.1.4.1.171.12.9.2.4.1.14", "Source Port Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.4.1.15", "Destination Port Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.2.4.1.16", "ICMP Option", integer, readwrite, &NoneToTypeCodeOptions},
    {},
};

// IPv6 rules indexed by Profile ID and Access ID, with column .14 absent. Flow label is an octet
// string, Rule Protocol uses NoneToIcmpOptions, and ports, ICMP type and ICMP code are plain
// integers. The mask columns .23 to .26 hold IPv6 addresses and port masks.
constinit const KvSNMPVarDef Ipv6RuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.3.4.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.4.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.4.1.3", "Class", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.4", "Flow label", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.5", "Source IPv6 Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.6", "Destination IPv6 Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.7", "Enable Priority", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.4.1.8", "Rule Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.9", "Rule Replace Priority", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.4.1.10", "Permit", integer, readwrite, &DenyPermitMirrorOptions},
    {"1.3.6.1.4.1.171.12.9.3.4.1.11", "Port", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.12", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.3.4.1.13", "Owner", integer, readonly, &AnyToBpduTunnelOptions},
    {"1.3.6.1.4.1.171.12.9.3.4.1.15", "Enable Replace DSCP", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.4.1.16", "Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.17", "Enable Replace Tos", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.4.1.18", "Replace Tos Value", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.19", "VLAN-based ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.20", "Rule Protocol", integer, readwrite, &NoneToIcmpOptions},
    {"1.3.6.1.4.1.171.12.9.3.4.1.21", "Source Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.22", "Destination Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.23", "Mask Source IPv6 Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.24", "Mask Destination IPv6 Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.25", "Mask Source Port", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.26", "Mask Destination Port", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.27", "ICMP Type", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.28", "ICMP Code", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.4.1.29", "Port Mirror", integer, readwrite},
    {},
};

// One writable scalar under .9.1.1, the same OID as the first entry of
// AclGlobalInformationVarDefs, but with a different label.
constinit const KvSNMPVarDef CpuAclGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.1.1", "Filtering State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// CPU-interface counterpart of the Ethernet profile under the .9.4.1 branch. Its first eight
// columns match that table's layout, but it has no owner, unused-count, name or VLAN mask columns.
constinit const KvSNMPVarDef CpuAclEthernetProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.4.1.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.4.1.1.2", "Use VLAN", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.4.1.1.3", "MAC Address Mask State", integer, readwrite,
     &OtherToDstSrcMacAddrOptions},
    {"1.3.6.1.4.1.171.12.9.4.1.1.4", "Source MAC Address Mask", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.1.1.5", "Destination MAC Address Mask", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.1.1.6", "Use 802.1p", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.4.1.1.7", "Use Ethernet Type", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.4.1.1.8", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// CPU Ethernet rules. Permit uses DenyPermitOptions, which has no mirror choice, and Port (a
// bitlist) and VLAN ID come after Row Status.
constinit const KvSNMPVarDef CPUFilterEthernetRuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.5.1.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.5.1.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.5.1.1.3", "VLAN", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.1.1.4", "Rule Source MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.1.1.5", "Rule Destination MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.1.1.6", "802.1p", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.1.1.7", "Ethernet Type", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.1.1.8", "Permit", integer, readwrite, &DenyPermitOptions},
    {"1.3.6.1.4.1.171.12.9.5.1.1.9", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.5.1.1.10", "Port", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.1.1.11", "VLAN ID", integer, readwrite},
    {},
};

constinit const KvSNMPVarDef CpuAclIpv4ProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.4.2.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.4.2.1.2", "Use VLAN", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.4.2.1.3", "IP Address Mask State", integer, readwrite,
     &OtherToDstSrcIpAddrOptions},
    {"1.3.6.1.4.1.171.12.9.4.2.1.4", "IP Address Mask Source", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.2.1.5", "IP Address Mask Destination", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.2.1.6", "Use DSCP", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.4.2.1.7", "Use Protocol Type", integer, readwrite, &NoneToProtocolIdOptions},
    {"1.3.6.1.4.1.171.12.9.4.2.1.8", "ICMP Option", integer, readwrite, &NoneToTypeCodeOptions},
    {"1.3.6.1.4.1.171.12.9.4.2.1.9", "IGMP Option", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.4.2.1.10", "TCP Option", integer, readwrite, &OtherToDstSrcAddrOptions},
    {"1.3.6.1.4.1.171.12.9.4.2.1.11", "UDP Option", integer, readwrite, &OtherToDstSrcAddrOptions},
    {"1.3.6.1.4.1.171.12.9.4.2.1.12", "TCP or UDP Srouce Port Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.2.1.13", "TCP or UDP Destination Port Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.2.1.14", "TCP Flag Bit", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.4.2.1.15", "TCP Flag Bit Mask", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.2.1.16", "Protocol ID Option", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.4.2.1.17", "Protocol ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.2.1.18", "Protocol ID Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.2.1.19", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// CPU IPv4 rules. Protocol is read-only here, while IPProfileRuleVarDefs has it writable. Permit
// uses DenyPermitOptions, and Port and VLAN ID follow Row Status at .17 and .18.
constinit const KvSNMPVarDef CPUFilterIPRuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.5.2.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.5.2.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.5.2.1.3", "VLAN", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.2.1.4", "Source IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.2.1.5", "Destination IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.2.1.6", "DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.2.1.7", "Protocol", integer, readonly, &NoneToProtocolIdOptions},
    {"1.3.6.1.4.1.171.12.9.5.2.1.8", "Type", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.2.1.9", "Code", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.2.1.10", "Source Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.2.1.11", "Destination Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.2.1.12", "Flag Bits", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.2.1.13", "Protocol ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.2.1.14", "User Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.2.1.15", "Permit", integer, readwrite, &DenyPermitOptions},
    {"1.3.6.1.4.1.171.12.9.5.2.1.16", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.5.2.1.17", "Port", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.2.1.18", "VLAN ID", integer, readwrite},
    {},
};

// CPU packet-content profile: the same five sixteen-position offset windows as
// AclPacketContentMaskVarDefs under .9.4.3, followed only by Row Status.
constinit const KvSNMPVarDef CpuAclPacketContentProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.4.3.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.4.3.1.2", "Offset Mask (0-15)", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.3.1.3", "Offset Mask (16-31)", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.3.1.4", "Offset Mask (32-47)", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.3.1.5", "Offset Mask (48-63)", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.3.1.6", "Offset Mask (64-79)", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.3.1.7", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// CPU packet-content rules: five writable payload windows at .3 to .7, then Permit from
// DenyPermitOptions, Row Status and the Port bitlist.
constinit const KvSNMPVarDef CPUFilterPktCntRuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.5.3.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.5.3.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.5.3.1.3", "Payload Offset (1-15)", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.3.1.4", "Payload Offset (16-31)", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.3.1.5", "Payload Offset (32-47)", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.3.1.6", "Payload Offset (48-63)", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.3.1.7", "Payload Offset (64-79)", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.3.1.8", "Permit", integer, readwrite, &DenyPermitOptions},
    {"1.3.6.1.4.1.171.12.9.5.3.1.9", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.5.3.1.10", "Port", bitlist, readwrite},
    {},
};

// CPU IPv6 profile. Class and Flowlabel use EnabledDisabledOptions, unlike IPv6ProfileVarDefs,
// which uses EnableDisableOptions for the same kind of column.
constinit const KvSNMPVarDef CpuAclIpv6ProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.4.4.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.4.4.1.2", "Class", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.4.4.1.3", "Flowlabel", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.4.4.1.4", "Mask State", integer, readwrite, &OtherToDstSrcIpv6AddrOptions},
    {"1.3.6.1.4.1.171.12.9.4.4.1.5", "Source IPv6 Mask", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.4.1.6", "Destination IPv6 Mask", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.9.4.4.1.7", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// CPU IPv6 rules: two index columns, then class, flow label, the two addresses, Permit, Row Status
// and Port.
constinit const KvSNMPVarDef CPUFilterIPV6RuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.5.4.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.5.4.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.5.4.1.3", "Class", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.4.1.4", "Flow Label", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.4.1.5", "Source IPv6 Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.4.1.6", "Destination IPv6 Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.9.5.4.1.7", "Permit", integer, readwrite, &DenyPermitOptions},
    {"1.3.6.1.4.1.171.12.9.5.4.1.8", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.5.4.1.9", "Port", bitlist, readwrite},
    {},
};

// Writable scalar at .9.2.5, chosen from NoneStartOptions. It differs from the CPU variant below
// only in branch.
constinit const KvSNMPVarDef AclDeleteAllMasksSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.2.5", "Delete All State", integer, readwrite, &NoneStartOptions},
    {},
};

// CPU-side counterpart at .9.4.5, using the same NoneStartOptions choice.
constinit const KvSNMPVarDef CpuAclDeleteAllMaskSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.4.5", "Delete All State", integer, readwrite, &NoneStartOptions},
    {},
};

// Only the filter state is writable. Its OID .9.1.1 also appears in CpuAclGlobalSettingsVarDefs,
// and the used and unused rule counts are read-only.
constinit const KvSNMPVarDef AclGlobalInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.1.1", "CPU Interface Filter State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.1.2", "Used Rule Entries", integer, readonly},
    {"1.3.6.1.4.1.171.12.9.1.3", "Unused Rule Entries", integer, readonly},
    {},
};

// Per-rule counters indexed by Profile ID and Access ID. State is writable, and the total, green,
// yellow and red counts are read-only counter64 values.
constinit const KvSNMPVarDef AclCounterVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.3.8.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.8.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.8.1.3", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.8.1.4", "Total Counter", counter64, readonly},
    {"1.3.6.1.4.1.171.12.9.3.8.1.5", "Green Counter", counter64, readonly},
    {"1.3.6.1.4.1.171.12.9.3.8.1.6", "Yellow Counter", counter64, readonly},
    {"1.3.6.1.4.1.171.12.9.3.8.1.7", "Red Counter", counter64, readonly},
    {},
};

constinit const KvSNMPVarDef AclFlowMeterVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.6.1.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.6.1.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.6.1.1.7", "Mode", integer, readwrite, &OtherTrTcmSrTcmOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.9", "trTCM CBS", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.1.1.11", "trTCM PBS", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.1.1.12", "trTCM Color Mode", integer, readwrite, &ColorBlindColorAwareOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.13", "trTCM Conform State", integer, readwrite,
     &OtherPermitReplaceDscpOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.14", "trTCM Conform Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.1.1.15", "trTCM Conform Counter State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.16", "trTCM Exceed State", integer, readwrite, &OtherToDropOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.17", "trTCM Exceed Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.1.1.18", "trTCM Exceed Counter State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.19", "trTCM Violate State", integer, readwrite, &OtherToDropOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.20", "trTCM Violate Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.1.1.21", "trTCM Violate Counter State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.23", "srTCM CBS", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.1.1.24", "srTCM EBS", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.1.1.25", "srTCM Color Mode", integer, readwrite,
     &ColorBlindColorAwareUnderscoreOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.26", "srTCM Conform State", integer, readwrite,
     &OtherPermitReplaceDscpOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.27", "srTCM Conform Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.1.1.28", "srTCM Conform Counter State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.29", "srTCM Exceed State", integer, readwrite, &OtherToDropOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.30", "srTCM Exceed Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.1.1.31", "srTCM Exceed Counter State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.32", "srTCM Violate State", integer, readwrite, &OtherToDropOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.33", "srTCM Violate Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.1.1.34", "srTCM Violate Counter State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.35", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.9.6.1.1.38", "trTCM CIR 1Kbps Unit", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.1.1.39", "trTCM PIR 1Kbps Unit", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.1.1.40", "srTCM CIR 1Kbps Unit", integer, readwrite},
    {},
};

// Rate-limit rows per rule. The exceed action comes from OtherDropPacketRemarkDscpOptions, and
// Remark DSCP is a plain writable integer.
constinit const KvSNMPVarDef AclRateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.6.3.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.6.3.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.6.3.1.3", "Rate", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.3.1.4", "Burst Size", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.3.1.5", "Action For Rate Exceed", integer, readwrite,
     &OtherDropPacketRemarkDscpOptions},
    {"1.3.6.1.4.1.171.12.9.6.3.1.6", "Remark DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.6.3.1.7", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Single read-only scalar at .9.6.2, between the flow meter table's .9.6.1 branch and the rate
// table's .9.6.3.
constinit const KvSNMPVarDef AclFlowMeterInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.6.2", "Number of Entries in Use", integer, readonly},
    {},
};

// Same seven OIDs, types, access levels and option lists as AclCounterVarDefs; only column 3's
// label differs ("Counter State" instead of "State").
constinit const KvSNMPVarDef ACLCounterFormVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.3.8.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.8.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.8.1.3", "Counter State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.9.3.8.1.4", "Total Counter", counter64, readonly},
    {"1.3.6.1.4.1.171.12.9.3.8.1.5", "Green Counter", counter64, readonly},
    {"1.3.6.1.4.1.171.12.9.3.8.1.6", "Yellow Counter", counter64, readonly},
    {"1.3.6.1.4.1.171.12.9.3.8.1.7", "Red Counter", counter64, readonly},
    {},
};

// IBP Ethernet mask: a Profile ID index and a read-only Ethernet Type flag from
// EnabledDisabledOptions.
constinit const KvSNMPVarDef IBPACLEtherMaskVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.2.6.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.2.6.1.2", "Ethernet Type", integer, readonly, &EnabledDisabledOptions},
    {},
};

// IBP IP mask: read-only MAC and IP source masks per profile.
constinit const KvSNMPVarDef IBPIPMaskVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.2.7.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.2.7.1.2", "Source MAC Address Mask", macaddress, readonly},
    {"1.3.6.1.4.1.171.12.9.2.7.1.3", "Source IP Address Mask", ipaddress, readonly},
    {},
};

// IBP Ethernet rules: every column other than the two index columns is read-only, including Permit
// and the Port bitlist.
constinit const KvSNMPVarDef IBPEtherRuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.3.5.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.5.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.5.1.3", "Rule Type", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.9.3.5.1.4", "Permit", integer, readonly, &DenyPermitOptions},
    {"1.3.6.1.4.1.171.12.9.3.5.1.5", "Port", bitlist, readonly},
    {},
};

// IBP IP rules: Source IP Address is writable, while the MAC address, Permit and Port columns are
// read-only.
constinit const KvSNMPVarDef IBPIPRuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.9.3.6.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.6.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.9.3.6.1.3", "Source MAC Address", macaddress, readonly},
    {"1.3.6.1.4.1.171.12.9.3.6.1.4", "Source IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.6.1.5", "Permit", integer, readonly, &DenyPermitOptions},
    {"1.3.6.1.4.1.171.12.9.3.6.1.6", "Port", bitlist, readonly},
    {},
};

// Rows indexed by an IPv4 address, with Row Status as the only writable column.
constinit const KvSNMPVarDef PerimoraVarDefs[] = {
    {"1.3.6.1.4.1.171.12.92.1.1.1.1", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.92.1.1.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};
