/*
 * Defines the IP-MAC-port binding variable tables. Each row gives an OID, a display label, a value
 * type, an access mode and, for some integer columns, the address of one of this module's option
 * lists. IpMacBindOptionLists pairs each private list with its vocabulary and the integer value
 * type. InitIpMacBindOptionLists passes that table to ConstructOptionLists, and
 * FreeIpMacBindOptionLists passes it to DestroyOptionLists. The rows hold pointers rather than
 * copies, so every row sees the state those calls leave a list in.
 */
#include "mibdefs/Oid_ipmacbind.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// The anonymous namespace gives these lists internal linkage, so same-named lists in other modules
// are separate objects. Because they are constinit, their addresses are constants that the
// constinit tables below can store without any dynamic-initialization order.
constinit KvOptionList OtherEnableDisableOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherStartOptions;
constinit KvOptionList NormalStopOptions;
constinit KvOptionList DisabledStrictLooseOptions;
constinit KvOptionList AllIpv4Ipv6Options;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList DhcpSnoopingStaticOptions;
// InactiveActiveOptions backs a state column in five of the tables below, so all five depend on
// this one object.
constinit KvOptionList InactiveActiveOptions;
constinit KvOptionList ActiveDestroyOptions;
constinit KvOptionList StaticDhcpSnoopingNdSnoopingOptions;

} // namespace

// Each list declared above appears in exactly one slot, and all eleven slots use vtInteger. The
// final empty slot terminates the table.
constinit const KvOptionListSlot IpMacBindOptionLists[] = {
    {&OtherEnableDisableOptions, Vocabulary::OtherEnableDisableOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&NormalStopOptions, Vocabulary::NormalStopOptions, KvOptionList::vtInteger},
    {&DisabledStrictLooseOptions, Vocabulary::DisabledStrictLooseOptions, KvOptionList::vtInteger},
    {&AllIpv4Ipv6Options, Vocabulary::AllIpv4Ipv6Options, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&DhcpSnoopingStaticOptions, Vocabulary::DhcpSnoopingStaticOptions, KvOptionList::vtInteger},
    {&InactiveActiveOptions, Vocabulary::InactiveActiveOptions, KvOptionList::vtInteger},
    {&ActiveDestroyOptions, Vocabulary::ActiveDestroyOptions, KvOptionList::vtInteger},
    {&StaticDhcpSnoopingNdSnoopingOptions, Vocabulary::StaticDhcpSnoopingNdSnoopingOptions,
     KvOptionList::vtInteger},
    {},
};

// Works on all eleven lists through the slot table in a single call.
void InitIpMacBindOptionLists() {
    ConstructOptionLists(IpMacBindOptionLists);
}

// Hands DestroyOptionLists the same slot table that Init passes, so it covers exactly the lists
// that Init covered.
void FreeIpMacBindOptionLists() {
    DestroyOptionLists(IpMacBindOptionLists);
}

// No entry here is notaccess, so nothing in this list forms a row index. Columns 2, 3 and 6 of the
// 23.1 group have no entry.
constinit const KvSNMPVarDef ImpbGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.23.1.1", "Trap Log State", integer, readwrite, &OtherEnableDisableOptions},
    {"1.3.6.1.4.1.171.12.23.1.4", "DHCP Snooping State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.23.1.5", "Clear All DHCP Snooping Entries", integer, readwrite, &OtherStartOptions},
    {"1.3.6.1.4.1.171.12.23.1.7", "IPv6 DHCP Snooping State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.23.1.8", "ND Snooping State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.23.1.9", "Clear All IPv6 DHCP Snooping Entries State", integer, readwrite,
     &OtherStartOptions},
    {"1.3.6.1.4.1.171.12.23.1.10", "Clear All ND Snooping Entries State", integer, readwrite,
     &OtherStartOptions},
    {},
};

// The notaccess Index column comes first, as the leading notaccess columns do in the other tables,
// because SNMP not-accessible columns form a table's index. Entries without an option list, such
// as the max-entry counts, are plain integers. Learning Status is the only readonly column.
constinit const KvSNMPVarDef ImpbPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.23.3.2.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.23.3.2.1.3", "Zero IP State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.23.3.2.1.4", "Forward DHCP Packet", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.23.3.2.1.5", "DHCP Snoop Max Entry", integer, readwrite},
    {"1.3.6.1.4.1.171.12.23.3.2.1.6", "DHCP Snoop Entry Clear Action", integer, readwrite,
     &OtherStartOptions},
    {"1.3.6.1.4.1.171.12.23.3.2.1.8", "Stop Learning Threshold", integer, readwrite},
    {"1.3.6.1.4.1.171.12.23.3.2.1.9", "Recover Learning", integer, readwrite, &OtherStartOptions},
    {"1.3.6.1.4.1.171.12.23.3.2.1.10", "Learning Status", integer, readonly, &NormalStopOptions},
    {"1.3.6.1.4.1.171.12.23.3.2.1.12", "IPv6 DHCP Snoop Max Entry", integer, readwrite},
    {"1.3.6.1.4.1.171.12.23.3.2.1.13", "ND Snoop Max Entry", integer, readwrite},
    {"1.3.6.1.4.1.171.12.23.3.2.1.14", "IPv6 DHCP Snoop Entry Clear Action", integer, readwrite,
     &OtherStartOptions},
    {"1.3.6.1.4.1.171.12.23.3.2.1.15", "ND Snoop Entry Clear Action", integer, readwrite, &OtherStartOptions},
    {"1.3.6.1.4.1.171.12.23.3.2.1.16", "ARP Inspection", integer, readwrite, &DisabledStrictLooseOptions},
    {"1.3.6.1.4.1.171.12.23.3.2.1.17", "IP Inspection", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.23.3.2.1.18", "IP Protocol", integer, readwrite, &AllIpv4Ipv6Options},
    {},
};

// Rows are keyed by IP address. Array order is not OID order: Ports (column 4) comes before Row
// Status (column 3), and column 5 has no entry.
constinit const KvSNMPVarDef IPMACBindingVarDefs[] = {
    {"1.3.6.1.4.1.171.12.23.4.1.1.1", "IP Index", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.23.4.1.1.2", "MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.23.4.1.1.4", "Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.23.4.1.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.23.4.1.1.6", "Mode", integer, readonly, &DhcpSnoopingStaticOptions},
    {"1.3.6.1.4.1.171.12.23.4.1.1.7", "ACL State", integer, readonly, &InactiveActiveOptions},
    {},
};

// Rows are keyed by two notaccess columns, VLAN ID and then MAC Address. Row Status is the only
// writable column.
constinit const KvSNMPVarDef IpMacBindBlockedVarDefs[] = {
    {"1.3.6.1.4.1.171.12.23.4.2.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.23.4.2.1.2", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.23.4.2.1.3", "VLAN Name", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.23.4.2.1.4", "Port", integer, readonly},
    {"1.3.6.1.4.1.171.12.23.4.2.1.7", " Row Status", integer, readwrite, &ActiveDestroyOptions},
    {},
};

// Every column after the IP key is readonly, so this table offers no writable setting.
constinit const KvSNMPVarDef ImpbDhcpSnoopingVarDefs[] = {
    {"1.3.6.1.4.1.171.12.23.4.3.1.1", "IP Index", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.23.4.3.1.2", "Snooping MAC", macaddress, readonly},
    {"1.3.6.1.4.1.171.12.23.4.3.1.3", "Lease Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.23.4.3.1.4", "Snooping Ports", integer, readonly},
    {"1.3.6.1.4.1.171.12.23.4.3.1.5", "Snooping State", integer, readonly, &InactiveActiveOptions},
    {},
};

// IPv6 counterpart of IPMACBindingVarDefs, keyed by an ipv6address. Here the columns run in
// ascending OID order, with Row Status last.
constinit const KvSNMPVarDef IPv6MACBindingVarDefs[] = {
    {"1.3.6.1.4.1.171.12.23.4.4.1.1", "Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.23.4.4.1.2", "MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.23.4.4.1.3", "Portlist", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.23.4.4.1.4", "Mode", integer, readonly, &StaticDhcpSnoopingNdSnoopingOptions},
    {"1.3.6.1.4.1.171.12.23.4.4.1.5", "ACL State", integer, readonly, &InactiveActiveOptions},
    {"1.3.6.1.4.1.171.12.23.4.4.1.6", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef ImpbIpv6DhcpSnoopingVarDefs[] = {
    {"1.3.6.1.4.1.171.12.23.4.5.1.1", "Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.23.4.5.1.2", "MAC Address", macaddress, readonly},
    {"1.3.6.1.4.1.171.12.23.4.5.1.3", "Lease Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.23.4.5.1.4", "Port", integer, readonly},
    {"1.3.6.1.4.1.171.12.23.4.5.1.5", "State", integer, readonly, &InactiveActiveOptions},
    {},
};

constinit const KvSNMPVarDef ImpbIpv6NdSnoopingVarDefs[] = {
    {"1.3.6.1.4.1.171.12.23.4.6.1.1", "Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.23.4.6.1.2", "MAC Address", macaddress, readonly},
    {"1.3.6.1.4.1.171.12.23.4.6.1.3", "Lease Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.23.4.6.1.4", "Port", integer, readonly},
    {"1.3.6.1.4.1.171.12.23.4.6.1.5", "State", integer, readonly, &InactiveActiveOptions},
    {},
};
