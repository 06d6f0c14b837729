/*
 * Defines SNMP column tables for IGMPv3 and MLD router state, and the option lists attached to
 * their enumerated columns. Each of six file-local KvOptionList objects is tied through a slot in
 * Igmpv3OptionLists to a vocabulary and the integer value type, and the Init and Free functions
 * hand that slot table to ConstructOptionLists and DestroyOptionLists. Each KvSNMPVarDef row gives
 * a column OID, a label, a value type, access flags and optionally a list pointer. Every table
 * ends with an empty row.
 */
#include "mibdefs/Oid_igmpv3.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// constinit makes each object constant-initialized before any dynamic initialization. The var-def
// tables below store these addresses, so they are fixed at compile time whatever the lists later
// hold.
constinit KvOptionList InetAddressTypeOptions;
constinit KvOptionList EnabledDisabledCreateDestroyOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList IncludeExcludeOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList Ipv4Ipv6Options;

} // namespace

// Each slot pairs a list object with a Vocabulary entry and vtInteger, and the trailing empty slot
// closes the table. A new list needs both an object above and a slot here, or var defs pointing at
// it get a list that Init never passes on.
constinit const KvOptionListSlot Igmpv3OptionLists[] = {
    {&InetAddressTypeOptions, Vocabulary::InetAddressTypeOptions, KvOptionList::vtInteger},
    {&EnabledDisabledCreateDestroyOptions, Vocabulary::EnabledDisabledCreateDestroyOptions,
     KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&IncludeExcludeOptions, Vocabulary::IncludeExcludeOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&Ipv4Ipv6Options, Vocabulary::Ipv4Ipv6Options, KvOptionList::vtInteger},
    {},
};

// Must run before the option lists attached to the var defs below are read, since this is the only
// place here that passes them to ConstructOptionLists.
void InitIgmpv3OptionLists() {
    ConstructOptionLists(Igmpv3OptionLists);
}

void FreeIgmpv3OptionLists() {
    DestroyOptionLists(Igmpv3OptionLists);
}

// Index columns are notaccess, and Querier Type also ORs in implied, so the access field is a bit
// set. Column numbers jump from 7 to 9 and from 9 to 14. Labels marked (0.1s) count tenths, so a
// Query Max. Response Time of 100 reads as 10 seconds.
constinit const KvSNMPVarDef Igmpv3InterfaceVarDefs[] = {
    {"1.3.6.1.4.1.171.12.18.1.4.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.18.1.4.1.2", "Querier Type", integer, notaccess | implied, &InetAddressTypeOptions},
    {"1.3.6.1.4.1.171.12.18.1.4.1.3", "Querier", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.18.1.4.1.4", "Query Interval (s)", guage, readwrite},
    {"1.3.6.1.4.1.171.12.18.1.4.1.5", "State", integer, readwrite, &EnabledDisabledCreateDestroyOptions},
    {"1.3.6.1.4.1.171.12.18.1.4.1.6", "Version", guage, readwrite},
    {"1.3.6.1.4.1.171.12.18.1.4.1.7", "Query Max. Response Time (0.1s)", guage, readwrite},
    {"1.3.6.1.4.1.171.12.18.1.4.1.9", "Querier Expiry Time", timeticks, readonly},
    {"1.3.6.1.4.1.171.12.18.1.4.1.14", "Robustness", guage, readwrite},
    {"1.3.6.1.4.1.171.12.18.1.4.1.15", "Last Member Query Interval (0.1s)", guage, readwrite},
    {},
};

// The first three columns are notaccess and the rest readonly. State takes its labels from
// RowStatusOptions and Source Filter Mode from IncludeExcludeOptions.
constinit const KvSNMPVarDef Igmpv3CacheVarDefs[] = {
    {"1.3.6.1.4.1.171.12.18.1.6.1.1", "Address Type", integer, notaccess, &InetAddressTypeOptions},
    {"1.3.6.1.4.1.171.12.18.1.6.1.2", "Cache Interface Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.18.1.6.1.3", "Address", inetaddress, notaccess},
    {"1.3.6.1.4.1.171.12.18.1.6.1.4", "Last Reporter", inetaddress, readonly},
    {"1.3.6.1.4.1.171.12.18.1.6.1.6", "Expiry Time", timeticks, readonly},
    {"1.3.6.1.4.1.171.12.18.1.6.1.7", "State", integer, readonly, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.18.1.6.1.8", "Version 1 Host Timer", timeticks, readonly},
    {"1.3.6.1.4.1.171.12.18.1.6.1.9", "Version 2 Host Timer", timeticks, readonly},
    {"1.3.6.1.4.1.171.12.18.1.6.1.10", "Source Filter Mode", integer, readonly, &IncludeExcludeOptions},
    {},
};

constinit const KvSNMPVarDef Igmpv3SourceListVarDefs[] = {
    {"1.3.6.1.4.1.171.12.18.1.10.1.1", "Address Type", integer, readonly, &InetAddressTypeOptions},
    {"1.3.6.1.4.1.171.12.18.1.10.1.2", "Interface Index", integer, readonly},
    {"1.3.6.1.4.1.171.12.18.1.10.1.3", "Address", inetaddress, readonly},
    {"1.3.6.1.4.1.171.12.18.1.10.1.4", "Host Address", inetaddress, readonly},
    {"1.3.6.1.4.1.171.12.18.1.10.1.5", "Expire", timeticks, readonly},
    {},
};

// State is the only writable column here; Address and Net Mask are readonly ipaddress values.
constinit const KvSNMPVarDef Igmpv3CheckSubscriberSourceVarDefs[] = {
    {"1.3.6.1.4.1.171.12.18.1.11.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.18.1.11.1.2", "Address", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.18.1.11.1.3", "Net Mask", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.18.1.11.1.4", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

constinit const KvSNMPVarDef Igmpv3StaticGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.12.18.1.12.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.18.1.12.1.2", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.18.1.12.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// The MLD tables label address types with Ipv4Ipv6Options, while the IGMPv3 tables use
// InetAddressTypeOptions, so the two families draw those labels from different vocabularies.
// Column 12 is not listed.
constinit const KvSNMPVarDef MldRouterInterfaceVarDefs[] = {
    {"1.3.6.1.2.1.185.1.2.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.185.1.2.1.2", "Querier Type", integer, notaccess, &Ipv4Ipv6Options},
    {"1.3.6.1.2.1.185.1.2.1.3", "Querier", inetaddress, readonly},
    {"1.3.6.1.2.1.185.1.2.1.4", "Query Interval", guage, readwrite},
    {"1.3.6.1.2.1.185.1.2.1.5", "State", integer, readwrite, &EnabledDisabledCreateDestroyOptions},
    {"1.3.6.1.2.1.185.1.2.1.6", "Version", guage, readwrite},
    {"1.3.6.1.2.1.185.1.2.1.7", "Query Max Response Time", guage, readwrite},
    {"1.3.6.1.2.1.185.1.2.1.8", "Querier Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.185.1.2.1.9", "Querier Expiry Time", timeticks, readonly},
    {"1.3.6.1.2.1.185.1.2.1.10", "Wrong Version Queries", counter, readonly},
    {"1.3.6.1.2.1.185.1.2.1.11", "Joins", counter, readonly},
    {"1.3.6.1.2.1.185.1.2.1.13", "Groups", guage, readonly},
    {"1.3.6.1.2.1.185.1.2.1.14", "Robustness", guage, readwrite},
    {"1.3.6.1.2.1.185.1.2.1.15", "Last Member Query Interval", guage, readwrite},
    {"1.3.6.1.2.1.185.1.2.1.16", "Last Member Query Count", guage, readonly},
    {"1.3.6.1.2.1.185.1.2.1.17", "Startup Query Count", guage, readonly},
    {"1.3.6.1.2.1.185.1.2.1.18", "Startup Query Interval", guage, readonly},
    {},
};

constinit const KvSNMPVarDef MldRouterCacheVarDefs[] = {
    {"1.3.6.1.2.1.185.1.4.1.1", "Address Type", integer, notaccess, &Ipv4Ipv6Options},
    {"1.3.6.1.2.1.185.1.4.1.2", "Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.185.1.4.1.3", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.185.1.4.1.4", "Last Reporter", inetaddress, readonly},
    {"1.3.6.1.2.1.185.1.4.1.5", "Up Time", timeticks, readonly},
    {"1.3.6.1.2.1.185.1.4.1.6", "Expiry Time", timeticks, readonly},
    {"1.3.6.1.2.1.185.1.4.1.7", "Exclude Mode Expiry Timer", timeticks, readonly},
    {"1.3.6.1.2.1.185.1.4.1.8", "Version1 Host Timer", timeticks, readonly},
    {"1.3.6.1.2.1.185.1.4.1.9", "Version2 Host Timer", timeticks, readonly},
    {"1.3.6.1.2.1.185.1.4.1.10", "Source Filter Mode", integer, readonly, &IncludeExcludeOptions},
    {},
};

// Puts Interface Index before Address Type, the reverse of MldRouterCacheVarDefs, and Address is
// the only readable column.
constinit const KvSNMPVarDef MldInverseRouterCacheVarDefs[] = {
    {"1.3.6.1.2.1.185.1.6.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.185.1.6.1.2", "Address Type", integer, notaccess, &Ipv4Ipv6Options},
    {"1.3.6.1.2.1.185.1.6.1.3", "Address", inetaddress, readonly},
    {},
};

constinit const KvSNMPVarDef MldRouterSourceListVarDefs[] = {
    {"1.3.6.1.2.1.185.1.8.1.1", "Address Type", integer, notaccess, &Ipv4Ipv6Options},
    {"1.3.6.1.2.1.185.1.8.1.2", "Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.185.1.8.1.3", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.185.1.8.1.4", "Host Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.185.1.8.1.5", "Expire", timeticks, readonly},
    {},
};
