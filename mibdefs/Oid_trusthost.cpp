/*
 * Maps trusted-host settings onto SNMP: a delete-all scalar, plus a table with one row per allowed
 * address and per-service switches. Four file-local option lists are registered in
 * TrustHostOptionLists. InitTrustHostOptionLists and FreeTrustHostOptionLists build and tear these
 * down together through ConstructOptionLists and DestroyOptionLists. Columns point at the lists by
 * address, and all six service columns share the single EnabledDisabledOptions object.
 */
#include "mibdefs/Oid_trusthost.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList NoneStartOptions;
// A separate object from the ShortRowStatusOptions in the time-range and web-access files, because
// the anonymous namespace gives it internal linkage.
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList Ipv4Ipv6Options;

} // namespace

constinit const KvOptionListSlot TrustHostOptionLists[] = {
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&Ipv4Ipv6Options, Vocabulary::Ipv4Ipv6Options, KvOptionList::vtInteger},
    {},
};

void InitTrustHostOptionLists() {
    ConstructOptionLists(TrustHostOptionLists);
}

void FreeTrustHostOptionLists() {
    DestroyOptionLists(TrustHostOptionLists);
}

// This scalar sits outside the table (.10.2 against the .10.1.1 columns). Through NoneStartOptions
// a value of 1 shows as none and 2 as start.
constinit const KvSNMPVarDef TrustedHostDeleteAllStateSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.10.2", "Delete All Trusted Host", integer, readwrite, &NoneStartOptions},
    {},
};

// Each row carries an IPv4 address and mask pair (columns 2 and 4) and also a typed address
// (columns 11 to 13). Address Type reads 1 as ipv4 and 2 as ipv6. Row Status uses the short set,
// so only 1, 4 and 6 have labels.
constinit const KvSNMPVarDef TrustedHostConfigurationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.10.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.2.10.1.1.2", "IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.10.1.1.3", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {"1.3.6.1.4.1.171.12.1.2.10.1.1.4", "IP Subnet Mask", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.10.1.1.5", "For SNMP", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.10.1.1.6", "For Telnet", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.10.1.1.7", "For SSH", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.10.1.1.8", "For HTTP", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.10.1.1.9", "For HTTPs", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.10.1.1.10", "For Ping", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.10.1.1.11", "Address Type", integer, readwrite, &Ipv4Ipv6Options},
    {"1.3.6.1.4.1.171.12.1.2.10.1.1.12", "Address", inetaddress, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.10.1.1.13", "IPv6 Prefix Length", integer, readwrite},
    {},
};
