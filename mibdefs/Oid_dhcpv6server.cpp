/*
 * Defines the DHCPv6 server SNMP objects as static KvSNMPVarDef tables of OID, label, value type,
 * access mode and optional option-list pointer. The three file-local option lists reach
 * ConstructOptionLists and DestroyOptionLists only through Dhcpv6ServerOptionLists, by way of
 * InitDhcpv6ServerOptionLists and FreeDhcpv6ServerOptionLists. Every table, like the slot table,
 * ends with an empty entry.
 */
#include "mibdefs/Oid_dhcpv6server.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// These are separate objects from the same-named lists in the IPv4 DHCP file, so each file's Init
// and Free calls act only on its own copies.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList NoneStartOptions;

} // namespace

constinit const KvOptionListSlot Dhcpv6ServerOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {},
};

void InitDhcpv6ServerOptionLists() {
    ConstructOptionLists(Dhcpv6ServerOptionLists);
}

void FreeDhcpv6ServerOptionLists() {
    DestroyOptionLists(Dhcpv6ServerOptionLists);
}

constinit const KvSNMPVarDef Dhcpv6ServerGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.90.1.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

constinit const KvSNMPVarDef Dhcpv6ServerControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.90.1.1.2.1.1", "Interface Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.90.1.1.2.1.2", "Control State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Pools are keyed by Name. Row Status sits at column 100 rather than following Valid Lifetime at
// 8, a numbering that the DNS, manual-binding and excluded-address tables repeat. Both lifetimes
// use the guage type.
constinit const KvSNMPVarDef Dhcpv6ServerPoolVarDefs[] = {
    {"1.3.6.1.4.1.171.12.90.1.2.1.1.1", "Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.90.1.2.1.1.2", "Begin Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.90.1.2.1.1.3", "End Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.90.1.2.1.1.4", "Address Prefix Length", integer, readwrite},
    {"1.3.6.1.4.1.171.12.90.1.2.1.1.5", "Domain Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.90.1.2.1.1.6", "Preferred Lifetime", guage, readwrite},
    {"1.3.6.1.4.1.171.12.90.1.2.1.1.7", "Valid Lifetime", guage, readwrite},
    {"1.3.6.1.4.1.171.12.90.1.2.1.1.100", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Several DNS servers per pool are told apart by the notaccess Index column, and only the address
// and Row Status are writable.
constinit const KvSNMPVarDef Dhcpv6ServerDnsServerAddressVarDefs[] = {
    {" ", "Pool Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.90.1.2.2.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.90.1.2.2.1.2", "Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.90.1.2.2.1.100", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Manual bindings map an IPv6 address to a DUID held as a display string.
constinit const KvSNMPVarDef Dhcpv6ServerManualBindingVarDefs[] = {
    {" ", "Pool Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.90.1.3.1.1", "IPv6 Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.90.1.3.1.2", "DUID", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.90.1.3.1.100", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Begin and End Address are notaccess, so they identify the row and only Row Status can be
// written.
constinit const KvSNMPVarDef Dhcpv6ServerExcludedAddressVarDefs[] = {
    {" ", "Pool Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.90.1.4.1.1", "Begin Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.90.1.4.1.2", "End Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.90.1.4.1.100", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Binding rows are readonly apart from Clear State, which takes a NoneStartOptions value. The
// lifetimes use the same guage type as the pool's columns.
constinit const KvSNMPVarDef Dhcpv6ServerBindingVarDefs[] = {
    {" ", "Pool Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.90.1.5.1.1", "IPv6 Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.90.1.5.1.2", "DUID", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.90.1.5.1.3", "Preferred Lifetime", guage, readonly},
    {"1.3.6.1.4.1.171.12.90.1.5.1.4", "Valid Lifetime", guage, readonly},
    {"1.3.6.1.4.1.171.12.90.1.5.1.5", "Clear State", integer, readwrite, &NoneStartOptions},
    {},
};
