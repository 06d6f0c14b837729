/*
 * Describes multicast filtering, IGMP and MLD snooping, and multicast VLAN settings as var-def
 * tables under three arcs of 1.3.6.1.4.1.171.12. Arc 53 holds filter profiles with their port and
 * VLAN bindings, arc 73 holds snooping state, statistics and control, and arc 64 holds multicast
 * VLAN settings. Twelve file-local option lists, built and released together through
 * IgmpSnoopingOptionLists by the Init and Free functions, supply the enumerations that integer
 * entries point at. Most IGMP tables have an MLD twin with IPv6 address types at a parallel OID,
 * and many tables begin with a VLAN ID or port entry whose OID is a single space. Every array ends
 * with an empty entry.
 */
#include "mibdefs/Oid_igmpsnooping.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Each list has internal linkage, so it is distinct from same-named lists in the other files.
// constinit keeps each list free of dynamic initialization order relative to the tables that take
// its address.
constinit KvOptionList RowStatusOptions;
constinit KvOptionList PermitDenyOptions;
constinit KvOptionList DropReplaceOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherClearOptions;
constinit KvOptionList QuerierNonQuerierOptions;
constinit KvOptionList Version1Version2Version3Options;
constinit KvOptionList Version1Version2Options;
constinit KvOptionList UnknownIpv4Options;
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList UnknownIpv6Options;
constinit KvOptionList UnknownIpv4Ipv6DnsOptions;

} // namespace

// Holds one slot per list above, in declaration order. Each slot pairs the list with its
// same-named Vocabulary entry and the vtInteger value type, and every var def here that carries a
// list is integer-typed. A list missing from this table is never passed to ConstructOptionLists or
// DestroyOptionLists.
constinit const KvOptionListSlot IgmpSnoopingOptionLists[] = {
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&PermitDenyOptions, Vocabulary::PermitDenyOptions, KvOptionList::vtInteger},
    {&DropReplaceOptions, Vocabulary::DropReplaceOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherClearOptions, Vocabulary::OtherClearOptions, KvOptionList::vtInteger},
    {&QuerierNonQuerierOptions, Vocabulary::QuerierNonQuerierOptions, KvOptionList::vtInteger},
    {&Version1Version2Version3Options, Vocabulary::Version1Version2Version3Options, KvOptionList::vtInteger},
    {&Version1Version2Options, Vocabulary::Version1Version2Options, KvOptionList::vtInteger},
    {&UnknownIpv4Options, Vocabulary::UnknownIpv4Options, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&UnknownIpv6Options, Vocabulary::UnknownIpv6Options, KvOptionList::vtInteger},
    {&UnknownIpv4Ipv6DnsOptions, Vocabulary::UnknownIpv4Ipv6DnsOptions, KvOptionList::vtInteger},
    {},
};

// Hands all twelve slots to ConstructOptionLists in one call.
void InitIgmpSnoopingOptionLists() {
    ConstructOptionLists(IgmpSnoopingOptionLists);
}

// Hands the same twelve slots to DestroyOptionLists, so it covers exactly what Init covered.
void FreeIgmpSnoopingOptionLists() {
    DestroyOptionLists(IgmpSnoopingOptionLists);
}

// This is the filter profile table at 53.1.1. A notaccess Index is followed by a readwrite
// Description and Row Status.
constinit const KvSNMPVarDef MulticastFilterProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.1.1.2", "Description", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.53.1.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// This table uses ipaddress start and end entries. Start Address is notaccess like Profile Index,
// while End Address is readonly.
constinit const KvSNMPVarDef MulticastFilterProfileAddressVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.2.1.1", "Profile Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.2.1.2", "Start Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.53.2.1.3", "End Address", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.53.2.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Row Status is the only writable entry, so a row carries nothing beyond its two notaccess entries
// and its status.
constinit const KvSNMPVarDef MulticastFilterPortGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.3.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.3.1.2", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.3.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// State uses PermitDenyOptions, a different Vocabulary entry from the DenyPermitOptions list in
// the egress ACL file.
constinit const KvSNMPVarDef MulticastFilterPortAccessVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.4.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.4.1.2", "State", integer, readwrite, &PermitDenyOptions},
    {},
};

// Current Count is readonly beside the writable Max. Group. Action uses DropReplaceOptions.
constinit const KvSNMPVarDef MulticastFilterPortMaxGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.5.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.5.1.2", "Max. Group", integer, readwrite},
    {"1.3.6.1.4.1.171.12.53.5.1.3", "Current Count", integer, readonly},
    {"1.3.6.1.4.1.171.12.53.5.1.4", "Action", integer, readwrite, &DropReplaceOptions},
    {},
};

// This table and the next two repeat the port tables at 53.3 to 53.5 as 53.6 to 53.8, with VLAN
// Index in place of Port Index and the same option lists.
constinit const KvSNMPVarDef MulticastFilterVlanGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.6.1.1", "VLAN Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.6.1.2", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.6.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef MulticastFilterVlanAccessVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.7.1.1", "VLAN Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.7.1.2", "State", integer, readwrite, &PermitDenyOptions},
    {},
};

constinit const KvSNMPVarDef MulticastFilterVlanMaxGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.8.1.1", "VLAN Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.8.1.2", "Max. Group", integer, readwrite},
    {"1.3.6.1.4.1.171.12.53.8.1.3", "Current Count", integer, readonly},
    {"1.3.6.1.4.1.171.12.53.8.1.4", "Action", integer, readwrite, &DropReplaceOptions},
    {},
};

// The IPv6 filter tables at 53.20 to 53.27 mirror the IPv4 ones at 53.1 to 53.8 in the same order.
// An IPv4 arc n maps to IPv6 arc n+19, so the port max-group table moves from 53.5 to 53.24.
constinit const KvSNMPVarDef MulticastFilterIpv6ProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.20.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.20.1.2", "Description", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.53.20.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// This table matches the IPv4 address table except that Start and End Address use ipv6address.
constinit const KvSNMPVarDef MulticastFilterIpv6ProfileAddressVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.21.1.1", "Profile Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.21.1.2", "Start Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.53.21.1.3", "End Address", ipv6address, readonly},
    {"1.3.6.1.4.1.171.12.53.21.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef MulticastFilterIpv6PortGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.22.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.22.1.2", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.22.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef MulticastFilterIpv6PortAccessVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.23.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.23.1.2", "State", integer, readwrite, &PermitDenyOptions},
    {},
};

// This matches the IPv4 port max-group table except that its last entry is labelled Max. Group
// Action.
constinit const KvSNMPVarDef MulticastFilterIpv6PortMaxGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.24.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.24.1.2", "Max. Group", integer, readwrite},
    {"1.3.6.1.4.1.171.12.53.24.1.3", "Current Count", integer, readonly},
    {"1.3.6.1.4.1.171.12.53.24.1.4", "Max. Group Action", integer, readwrite, &DropReplaceOptions},
    {},
};

// This and the next two tables are the VLAN forms at 53.25 to 53.27, keyed the same way as their
// IPv4 counterparts at 53.6 to 53.8.
constinit const KvSNMPVarDef MulticastFilterIpv6VlanGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.25.1.1", "VLAN Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.25.1.2", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.25.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef MulticastFilterIpv6VlanAccessVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.26.1.1", "VLAN Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.26.1.2", "State", integer, readwrite, &PermitDenyOptions},
    {},
};

constinit const KvSNMPVarDef MulticastFilterIpv6VlanMaxGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.12.53.27.1.1", "VLAN Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.53.27.1.2", "Max. Group", integer, readwrite},
    {"1.3.6.1.4.1.171.12.53.27.1.3", "Current Count", integer, readonly},
    {"1.3.6.1.4.1.171.12.53.27.1.4", "Max. Group Action", integer, readwrite, &DropReplaceOptions},
    {},
};

// This table mixes two arcs: global state and counter clearing under 73.1, and multicast VLAN
// settings under 64.1. It takes subidentifiers 1 and 5 under 73.1, and 1 and 3 under 64.1, leaving
// 2, 6, 2 and 4 for the MLD table below. Clear Statistic Counter uses OtherClearOptions.
constinit const KvSNMPVarDef IgmpSnoopingGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.73.1.1", "Global State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.73.1.5", "Clear Statistic Counter", integer, readwrite, &OtherClearOptions},
    {"1.3.6.1.4.1.171.12.64.1.1", "Multicast VLAN Global State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.64.1.3", "Multicast VLAN Forward Unmatched State", integer, readwrite,
     &EnabledDisabledOptions},
    {},
};

// This is the MLD twin of the table above, at 73.1.2, 73.1.6, 64.1.2 and 64.1.4, with the same
// labels and option lists.
constinit const KvSNMPVarDef MldSnoopingGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.73.1.2", "Global State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.73.1.6", "Clear Statistic Counter", integer, readwrite, &OtherClearOptions},
    {"1.3.6.1.4.1.171.12.64.1.2", "Multicast VLAN Global State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.64.1.4", "Multicast VLAN Forward Unmatched State", integer, readwrite,
     &EnabledDisabledOptions},
    {},
};

// Three notaccess entries, VLAN ID, source and group, precede one readonly bitlist of member
// ports.
constinit const KvSNMPVarDef IGMPSnoopingForwardingVarDefs[] = {
    {"1.3.6.1.4.1.171.12.73.2.1.1.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.1.1.1.2", "Source Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.1.1.1.3", "Group Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.1.1.1.4", "Member Ports", bitlist, readonly},
    {},
};

// VLAN ID has only a single-space OID, and the dotted columns begin with Source Address as column
// 1. Each column number is therefore one less than its entry position; for example, Expiry Time is
// column 7 and the eighth entry. Note that the Source Address label contains two spaces.
constinit const KvSNMPVarDef IGMPSnoopingGroupVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.1.2.1.1", "Source  Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.1.2.1.2", "Group Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.1.2.1.3", "Include Member Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.2.1.4", "Exclude Member Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.2.1.5", "Router Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.2.1.6", "Up Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.2.1.7", "Expiry Time", integer, readonly},
    {},
};

// The leading VLAN entry has a single-space OID, and the counters run in steps of 5 from column 5
// to 125. Column 5k is entry k+1, so Total TX Report at column 125 is the 26th entry. Group Number
// is a readonly integer, and every other value uses the counter type rather than counter64.
constinit const KvSNMPVarDef IgmpSnoopingVlanStatisticCounterVarDefs[] = {
    {" ", "VLAN  ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.5", "Group Number", integer, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.10", "RX v1 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.15", "RX v2 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.20", "RX v3 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.25", "Total RX Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.30", "Drop RX Query By Rate Limit", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.35", "Drop RX Query By Multicast VLAN", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.40", "RX v1 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.45", "RX v2 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.50", "RX v3 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.55", "RX v2 Leave", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.60", "Total RX Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.65", "Drop RX Report By Rate Limit", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.70", "Drop RX Report By Max Group Limit", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.75", "Drop RX Report By Group Filter", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.80", "Drop RX Report By Multicast VLAN", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.85", "TX v1 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.90", "TX v2 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.95", "TX v3 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.100", "Total TX Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.105", "TX v1 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.110", "TX v2 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.115", "TX v3 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.120", "TX v2 Leave", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.3.1.125", "Total TX Report", counter, readonly},
    {},
};

// This has the same 26-entry layout and column numbers as the VLAN statistics table, but its
// leading Port Number entry has a dotted OID at column 1 instead of a single-space OID.
constinit const KvSNMPVarDef IgmpSnoopingPortStatisticCounterVarDefs[] = {
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.1", "Port Number", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.5", "Group Number", integer, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.10", "RX v1 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.15", "RX v2 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.20", "RX v3 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.25", "Total RX Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.30", "Drop RX Query By Rate Limit", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.35", "Drop RX Query By Multicast VLAN", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.40", "RX v1 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.45", "RX v2 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.50", "RX v3 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.55", "RX v2 Leave", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.60", "Total RX Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.65", "Drop RX Report By Rate Limit", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.70", "Drop RX Report By Max Group Limit", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.75", "Drop RX Report By Group Filter", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.80", "Drop RX Report By Multicast VLAN", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.85", "TX v1 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.90", "TX v2 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.95", "TX v3 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.100", "Total TX Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.105", "TX v1 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.110", "TX v2 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.115", "TX v3 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.120", "TX v2 Leave", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.1.4.1.125", "Total TX Report", counter, readonly},
    {},
};

constinit const KvSNMPVarDef MLDSnoopingForwardingTableVarDefs[] = {
    {"1.3.6.1.4.1.171.12.73.2.2.1.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.2.1.1.2", "Source Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.2.1.1.3", "Group Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.2.1.1.4", "Member Ports", bitlist, readonly},
    {},
};

constinit const KvSNMPVarDef MLDSnoopingGroupVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess | implied},
    {"1.3.6.1.4.1.171.12.73.2.2.2.1.1", "Source Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.2.2.1.2", "Group Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.2.2.1.3", "Include Member Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.2.1.4", "Exclude Member Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.2.1.5", "Router Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.2.1.6", "Up Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.2.1.7", "Expiry Time", integer, readonly},
    {},
};

// There are no v3 counters here, so the MLD statistics run in steps of 5 only from 5 to 105, in 22
// entries. The same column number can name a different counter than in the IGMP table: column 20
// is Total RX Query here but RX v3 Query there, and column 45 is RX v1 Done here but RX v2 Report
// there. Mapping between the two tables must therefore go by label, not by column number.
constinit const KvSNMPVarDef MldSnoopingVlanStatisticCounterVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.5", "Group Number", integer, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.10", "RX v1 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.15", "RX v2 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.20", "Total RX Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.25", "Drop RX Query By Rate Limit", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.30", "Drop RX Query By Multicast VLAN", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.35", "RX v1 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.40", "RX v2 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.45", "RX v1 Done", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.50", "Total RX Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.55", "Drop RX Report By Rate Limit", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.60", "Drop RX Report By Max Group Limit", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.65", "Drop RX Report By Group Filter", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.70", "Drop RX Report By Multicast VLAN", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.75", "TX v1 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.80", "TX v2 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.85", "Total TX Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.90", "TX v1 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.95", "TX v2 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.100", "TX v1 Done", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.3.1.105", "Total TX Report", counter, readonly},
    {},
};

// This has the same 22-entry layout as the MLD VLAN statistics table, but Port Number has a dotted
// OID at column 1.
constinit const KvSNMPVarDef MldSnoopingPortStatisticCounterVarDefs[] = {
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.1", "Port Number", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.5", "Group Number", integer, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.10", "RX v1 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.15", "RX v2 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.20", "Total RX Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.25", "Drop RX Query By Rate Limit", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.30", "Drop RX Query By Multicast VLAN", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.35", "RX v1 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.40", "RX v2 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.45", "RX v1 Done", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.50", "Total RX Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.55", "Drop RX Report By Rate Limit", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.60", "Drop RX Report By Max Group Limit", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.65", "Drop RX Report By Group Filter", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.70", "Drop RX Report By Multicast VLAN", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.75", "TX v1 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.80", "TX v2 Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.85", "Total TX Query", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.90", "TX v1 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.95", "TX v2 Report", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.100", "TX v1 Done", counter, readonly},
    {"1.3.6.1.4.1.171.12.73.2.2.4.1.105", "Total TX Report", counter, readonly},
    {},
};

// The leading VLAN ID has a single-space OID. Columns run in steps of 5 from 5 to 50, then 60, 80
// and 81. Querier Role and its MLD counterpart are the only readonly entries in this file that
// carry an option list. Version uses Version1Version2Version3Options.
constinit const KvSNMPVarDef IgmpSnoopingControlVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.1.1.1.5", "Query Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.73.3.1.1.1.10", "Max Response Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.73.3.1.1.1.15", "Robustness Value", integer, readwrite},
    {"1.3.6.1.4.1.171.12.73.3.1.1.1.20", "Last Member Query Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.73.3.1.1.1.25", "Querier State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.73.3.1.1.1.30", "Querier Role", integer, readonly, &QuerierNonQuerierOptions},
    {"1.3.6.1.4.1.171.12.73.3.1.1.1.35", "Querier IP", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.73.3.1.1.1.40", "Expiry Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.73.3.1.1.1.45", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.73.3.1.1.1.50", "Fast Leave State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.73.3.1.1.1.60", "Version", integer, readwrite, &Version1Version2Version3Options},
    {"1.3.6.1.4.1.171.12.73.3.1.1.1.80", "Proxy Reporting State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.73.3.1.1.1.81", "Proxy Reporting Source IP", ipaddress, readwrite},
    {},
};

// Row Status sits at column 100 rather than following the member ports at column 2, so its OID
// ends in .100.
constinit const KvSNMPVarDef IGMPSnoopingStaticGroupVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.1.2.1.1", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.1.2.1.2", "Member Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.73.3.1.2.1.100", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Clear Group is the only writable entry. It sits at column 100 with OtherClearOptions, after the
// readonly columns 2 to 4.
constinit const KvSNMPVarDef IGMPSnoopingDataDrivenLearingGroupVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.1.3.1.1", "Group IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.1.3.1.2", "Router Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.73.3.1.3.1.3", "Up Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.73.3.1.3.1.4", "Expiry Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.73.3.1.3.1.100", "Clear Group", integer, readwrite, &OtherClearOptions},
    {},
};

// This table has columns 5, 10 and 15. The static and forbidden bitlists are readwrite, while the
// dynamic one is readonly.
constinit const KvSNMPVarDef IGMPRouterPortsVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.1.4.1.5", "Static Router Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.73.3.1.4.1.10", "Dynamic Router Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.73.3.1.4.1.15", "Forbidden Router Ports", bitlist, readwrite},
    {},
};

// A single readonly ipaddress follows the single-space VLAN ID.
constinit const KvSNMPVarDef IgmpSnoopingDynamicRouterAddressVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.1.5.1.1", "Dynamic Router IP Address", ipaddress, readonly},
    {},
};

constinit const KvSNMPVarDef IgmpSnoopingVlanRateLimitVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.1.6.1.5", "Rate Limit", integer, readwrite},
    {},
};

// This matches the VLAN rate-limit table, but its single-space leading entry is Port Number and it
// sits at 73.3.1.7.
constinit const KvSNMPVarDef IgmpSnoopingPortRateLimitVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.1.7.1.5", "Rate Limit", integer, readwrite},
    {},
};

// This mirrors the IGMP control table at 73.3.2.1.1 with the same column numbers. Version uses
// Version1Version2Options instead of the three-version list. Querier IP and Proxy Reporting Source
// IP use ipv6address.
constinit const KvSNMPVarDef MldSnoopingControlVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.2.1.1.5", "Query Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.73.3.2.1.1.10", "Max Response Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.73.3.2.1.1.15", "Robustness Value", integer, readwrite},
    {"1.3.6.1.4.1.171.12.73.3.2.1.1.20", "Last Listener Query Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.73.3.2.1.1.25", "Querier State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.73.3.2.1.1.30", "Querier Role", integer, readonly, &QuerierNonQuerierOptions},
    {"1.3.6.1.4.1.171.12.73.3.2.1.1.35", "Querier IP", ipv6address, readonly},
    {"1.3.6.1.4.1.171.12.73.3.2.1.1.40", "Querier Expiry Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.73.3.2.1.1.45", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.73.3.2.1.1.50", "Fast Done State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.73.3.2.1.1.60", "Version", integer, readwrite, &Version1Version2Options},
    {"1.3.6.1.4.1.171.12.73.3.2.1.1.80", "Proxy Reporting State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.73.3.2.1.1.81", "Proxy Reporting Source IP", ipv6address, readwrite},
    {},
};

constinit const KvSNMPVarDef MLDSnoopingStaticGroupVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.2.2.1.1", "Group IP Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.2.2.1.2", "Member Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.73.3.2.2.1.100", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Clear Group at column 100 uses OtherClearOptions, as in the IGMP table at 73.3.1.3.
constinit const KvSNMPVarDef MLDSnoopingDataDrivenLearingGroupVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.2.3.1.1", "Group Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.2.3.1.2", "Router Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.73.3.2.3.1.3", "Up Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.73.3.2.3.1.4", "Expiry Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.73.3.2.3.1.100", "Clear Group", integer, readwrite, &OtherClearOptions},
    {},
};

// This table uses the same static, dynamic and forbidden router-port columns, 5, 10 and 15, as the
// IGMP table at 73.3.1.4.
constinit const KvSNMPVarDef MLDRouterProtsVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.2.4.1.5", "Static Router Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.73.3.2.4.1.10", "Dynamic Router Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.73.3.2.4.1.15", "Forbidden Router Ports", bitlist, readwrite},
    {},
};

// A single readonly ipv6address follows the single-space VLAN ID.
constinit const KvSNMPVarDef MldSnoopingDynamicRouterAddressVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.2.5.1.1", "IPv6 Address", ipv6address, readonly},
    {},
};

// Rate Limit is column 5 under 73.3.2.6.
constinit const KvSNMPVarDef MldSnoopingVlanRateLimitVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.2.6.1.5", "Rate Limit", integer, readwrite},
    {},
};

// This table is keyed by a single-space Port Number and sits at 73.3.2.7.
constinit const KvSNMPVarDef MldSnoopingPortRateLimitVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.3.2.7.1.5", "Rate Limit", integer, readwrite},
    {},
};

constinit const KvSNMPVarDef IGMPMulticastVlanVarDefs[] = {
    {"1.3.6.1.4.1.171.12.64.3.1.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.64.3.1.1.2", "VLAN Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.1.1.3", "Source Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.1.1.4", "Member Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.1.1.5", "Tag Member Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.1.1.6", "Untag Source Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.1.1.7", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.64.3.1.1.8", "Replace Source Address Type", integer, readwrite, &UnknownIpv4Options},
    {"1.3.6.1.4.1.171.12.64.3.1.1.9", "Replace Source Address", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.1.1.10", "Remap Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.1.1.11", "Replace Priority", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.64.3.1.1.12", "Profile ID List", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.1.1.13", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// Group Name is a notaccess displaystr at 64.3.2.1.1, followed by a readonly Group ID.
constinit const KvSNMPVarDef IgmpSnoopingMulticastVlanGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.12.64.3.2.1.1", "Group Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.64.3.2.1.2", "Group ID", integer, readonly},
    {"1.3.6.1.4.1.171.12.64.3.2.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// The first entry's OID string is identical to the Group Name entry of the table above, while the
// rest sit under 64.3.3.1. All four leading entries are notaccess. Address Type uses
// UnknownIpv4Options, and start and end use inetaddress.
constinit const KvSNMPVarDef IgmpSnoopingMulticastVlanGroupProflieAddressVarDefs[] = {
    {"1.3.6.1.4.1.171.12.64.3.2.1.1", "Profile Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.64.3.3.1.1", "Address Type", integer, notaccess, &UnknownIpv4Options},
    {"1.3.6.1.4.1.171.12.64.3.3.1.2", "Address Start", inetaddress, notaccess},
    {"1.3.6.1.4.1.171.12.64.3.3.1.3", "Address End", inetaddress, notaccess},
    {"1.3.6.1.4.1.171.12.64.3.3.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// The labels include trailing spaces, so any code that matches or aligns by label text must keep
// them exactly.
constinit const KvSNMPVarDef IgmpSnoopingHostVarDefs[] = {
    {"1.3.6.1.4.1.171.12.73.2.1.5.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.1.5.1.2", "Group     ", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.1.5.1.3", "Port   ", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.1.5.1.4", "IP        ", ipaddress, readonly},
    {},
};

// This matches the IGMP host table at 73.2.1.5.1, with the same padded labels, but uses
// ipv6address for group and IP.
constinit const KvSNMPVarDef MldSnoopingHostVarDefs[] = {
    {"1.3.6.1.4.1.171.12.73.2.2.5.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.2.5.1.2", "Group     ", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.2.5.1.3", "Port   ", integer, notaccess},
    {"1.3.6.1.4.1.171.12.73.2.2.5.1.4", "IP        ", ipv6address, readonly},
    {},
};

// This mirrors the IGMP multicast VLAN table at 64.3.4.1. Replace Source Address Type uses
// UnknownIpv6Options, and the address itself is an ipv6address rather than a displaystr. It again
// uses ShortRowStatusOptions.
constinit const KvSNMPVarDef MldMulticastVlanVarDefs[] = {
    {"1.3.6.1.4.1.171.12.64.3.4.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.64.3.4.1.2", "VLAN Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.4.1.3", "Source Port", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.4.1.4", "Member Port", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.4.1.5", "Tag Member Port", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.4.1.6", "Untag Source Port", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.4.1.7", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.64.3.4.1.8", "Replace Source Address Type", integer, readwrite, &UnknownIpv6Options},
    {"1.3.6.1.4.1.171.12.64.3.4.1.9", "Replace Source Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.4.1.10", "Remap Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.4.1.11", "Replace Priority", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.64.3.4.1.12", "Profile ID List", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.64.3.4.1.13", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// This follows the IGMP group table's pattern at 64.3.5.1. The ID label is padded with trailing
// spaces, and the status entry is labelled Status.
constinit const KvSNMPVarDef MldSnoopingMulticastVlanGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.12.64.3.5.1.1", "Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.64.3.5.1.2", "ID       ", integer, readonly},
    {"1.3.6.1.4.1.171.12.64.3.5.1.3", "Status", integer, readwrite, &RowStatusOptions},
    {},
};

// The leading Profile Name has only a single-space OID, unlike the IGMP counterpart. Address Type
// uses UnknownIpv4Ipv6DnsOptions instead of UnknownIpv4Options, and the remaining entries sit at
// 64.3.6.1.
constinit const KvSNMPVarDef MldSnoopingMulticastVlanGroupProfileAddressVarDefs[] = {
    {" ", "Profile Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.64.3.6.1.1", "Profile Address Type", integer, notaccess, &UnknownIpv4Ipv6DnsOptions},
    {"1.3.6.1.4.1.171.12.64.3.6.1.2", "Address Start", inetaddress, notaccess},
    {"1.3.6.1.4.1.171.12.64.3.6.1.3", "Address End", inetaddress, notaccess},
    {"1.3.6.1.4.1.171.12.64.3.6.1.4", "Status", integer, readwrite, &RowStatusOptions},
    {},
};
