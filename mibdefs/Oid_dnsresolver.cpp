/*
 * Describes the DNS resolver SNMP objects as static KvSNMPVarDef tables for global settings,
 * static and dynamic name servers, and static and dynamic host entries. Enumerated columns point
 * at four file-local option lists. InitDnsResolverOptionLists and FreeDnsResolverOptionLists hand
 * those lists, through DnsResolverOptionLists, to ConstructOptionLists and DestroyOptionLists.
 */
#include "mibdefs/Oid_dnsresolver.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList PrimarySecondaryOptions;
constinit KvOptionList OtherStartOptions;

} // namespace

// All four slots use vtInteger, and each list here is pointed at by at least one integer column
// below.
constinit const KvOptionListSlot DnsResolverOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&PrimarySecondaryOptions, Vocabulary::PrimarySecondaryOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {},
};

void InitDnsResolverOptionLists() {
    ConstructOptionLists(DnsResolverOptionLists);
}

void FreeDnsResolverOptionLists() {
    DestroyOptionLists(DnsResolverOptionLists);
}

// Two scalars: an enable/disable State and a plain integer Timeout.
constinit const KvSNMPVarDef DnsResolverGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.85.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.85.1.2", "Timeout", integer, readwrite},
    {},
};

// Static name servers are keyed by Index. Unlike the DHCP tables, Row Status is column 2, ahead of
// the data columns. Priority is enumerated through PrimarySecondaryOptions.
constinit const KvSNMPVarDef DnsResolverStaticNameServerVarDefs[] = {
    {"1.3.6.1.4.1.171.12.85.1.3.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.85.1.3.1.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.85.1.3.1.1.3", "IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.85.1.3.1.1.4", "Priority", integer, readwrite, &PrimarySecondaryOptions},
    {},
};

// Dynamic servers share the Priority list with the static table, but every column here is
// readonly.
constinit const KvSNMPVarDef DnsResolverDynamicNameServerVarDefs[] = {
    {"1.3.6.1.4.1.171.12.85.1.3.2.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.85.1.3.2.1.2", "IP Address", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.85.1.3.2.1.3", "Priority", integer, readonly, &PrimarySecondaryOptions},
    {},
};

// Static hosts follow the same layout as the static server table: Index as key, then Row Status,
// then writable name and address.
constinit const KvSNMPVarDef DnsResolverStaticHostVarDefs[] = {
    {"1.3.6.1.4.1.171.12.85.1.4.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.85.1.4.1.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.85.1.4.1.1.3", "Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.85.1.4.1.1.4", "IP Address", ipaddress, readwrite},
    {},
};

// Dynamic host entries are readonly except Clear Control, whose values come from OtherStartOptions
// rather than the NoneStartOptions used by the DHCP clear columns.
constinit const KvSNMPVarDef DnsResolverDynamicHostVarDefs[] = {
    {"1.3.6.1.4.1.171.12.85.1.4.2.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.85.1.4.2.1.2", "Name", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.85.1.4.2.1.3", "IP Address", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.85.1.4.2.1.4", "TTL", integer, readonly},
    {"1.3.6.1.4.1.171.12.85.1.4.2.1.5", "Clear Control", integer, readwrite, &OtherStartOptions},
    {},
};
