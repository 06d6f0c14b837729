/*
 * Maps VRRP onto SNMP: global scalars, virtual router addresses, global error counters and
 * per-router statistics. Two file-local lists are registered in VrrpOptionLists, and
 * InitVrrpOptionLists and FreeVrrpOptionLists pass that slot table to ConstructOptionLists and
 * DestroyOptionLists. Only the Notification Control and Row Status columns point at a list.
 */
#include "mibdefs/Oid_vrrp.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot VrrpOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitVrrpOptionLists() {
    ConstructOptionLists(VrrpOptionLists);
}

void FreeVrrpOptionLists() {
    DestroyOptionLists(VrrpOptionLists);
}

// VRRP Node Version is read-only, and Notification Control reads 1 as enabled and 2 as disabled.
constinit const KvSNMPVarDef VrrpGlobalSettingsVarDefs[] = {
    {"1.3.6.1.2.1.68.1.1", "VRRP Node Version", integer, readonly},
    {"1.3.6.1.2.1.68.1.2", "Notification Control", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// The first two key columns take their OIDs from other tables: the interface index
// 1.3.6.1.2.1.2.2.1.1 and the operations table's VRID .68.1.3.1.1. Only the .68.1.4.1.x columns
// belong to this table.
constinit const KvSNMPVarDef VrrpVirtualRouteAddressVarDefs[] = {
    {"1.3.6.1.2.1.2.2.1.1", "IF Index", integer, notaccess},
    {"1.3.6.1.2.1.68.1.3.1.1", "Operation VRID", integer, notaccess},
    {"1.3.6.1.2.1.68.1.4.1.1", "Associated IP Address", ipaddress, notaccess},
    {"1.3.6.1.2.1.68.1.4.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Three read-only counter scalars under .68.2, with no key columns.
constinit const KvSNMPVarDef VrrpErrorStatisticsInformationVarDefs[] = {
    {"1.3.6.1.2.1.68.2.1", "Checksum Errors", counter, readonly},
    {"1.3.6.1.2.1.68.2.2", "Version Errors", counter, readonly},
    {"1.3.6.1.2.1.68.2.3", "VRID Errors", counter, readonly},
    {},
};

// Keyed by the same two borrowed columns as the address table, followed by twelve read-only
// counters from .68.2.4.1.1 to .68.2.4.1.12.
constinit const KvSNMPVarDef VrrpVirtualRouterStatisticsVarDefs[] = {
    {"1.3.6.1.2.1.2.2.1.1", "IF Index", integer, notaccess},
    {"1.3.6.1.2.1.68.1.3.1.1", "VRID", integer, notaccess},
    {"1.3.6.1.2.1.68.2.4.1.1", "Become Master Time", counter, readonly},
    {"1.3.6.1.2.1.68.2.4.1.2", "Advertisement Received", counter, readonly},
    {"1.3.6.1.2.1.68.2.4.1.3", "Advertisement Interval Errors", counter, readonly},
    {"1.3.6.1.2.1.68.2.4.1.4", "Authentication Failures", counter, readonly},
    {"1.3.6.1.2.1.68.2.4.1.5", "IP TTL Errors", counter, readonly},
    {"1.3.6.1.2.1.68.2.4.1.6", "Priority Zero Packets Received", counter, readonly},
    {"1.3.6.1.2.1.68.2.4.1.7", "Priority Zero Packets Sent", counter, readonly},
    {"1.3.6.1.2.1.68.2.4.1.8", "Invalid Type Packets Received", counter, readonly},
    {"1.3.6.1.2.1.68.2.4.1.9", "Address List Errors", counter, readonly},
    {"1.3.6.1.2.1.68.2.4.1.10", "Invalid Authentication Type", counter, readonly},
    {"1.3.6.1.2.1.68.2.4.1.11", "Authentication Type Mismatch", counter, readonly},
    {"1.3.6.1.2.1.68.2.4.1.12", "Packet Length Errors", counter, readonly},
    {},
};
