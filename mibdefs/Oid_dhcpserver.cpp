/*
 * Lays out the DHCP server, DHCP screening and layer-3 control-packet filter SNMP objects as
 * static KvSNMPVarDef tables. Each row gives an OID, a label, a value type, an access mode and
 * optionally a pointer to one of the file's option lists. The eleven file-local lists are
 * registered with their vocabularies in DhcpServerOptionLists. InitDhcpServerOptionLists passes
 * that table to ConstructOptionLists, and FreeDhcpServerOptionLists passes it to
 * DestroyOptionLists. Every table ends in an empty entry, which is how callers find its end.
 */
#include "mibdefs/Oid_dhcpserver.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Internal linkage keeps these lists separate from the same-named lists in other module files. The
// DDM and DHCP EnabledDisabledOptions are two distinct objects, each reached only through its own
// file's slot table.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList BroadcastToHybidOptions;
constinit KvOptionList PredefinedInfiniteOptions;
constinit KvOptionList RowStatusOptions;
// EthernetIeee802Options and EthernetIee802Options are two lists with two vocabularies. The
// manual-binding Type column points at the first and the dynamic-binding Type column at the
// second.
constinit KvOptionList EthernetIeee802Options;
constinit KvOptionList EthernetIee802Options;
constinit KvOptionList ManualAutomaticOptions;
constinit KvOptionList NoneStartOptions;
constinit KvOptionList PingGratuitousArpOptions;
constinit KvOptionList Duration1minToDuration30minOptions;

} // namespace

// Every slot here uses vtInteger, matching the integer type of every row below that points at one
// of these lists. A new list needs a slot above the empty terminator, or it is never passed to
// ConstructOptionLists.
constinit const KvOptionListSlot DhcpServerOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&BroadcastToHybidOptions, Vocabulary::BroadcastToHybidOptions, KvOptionList::vtInteger},
    {&PredefinedInfiniteOptions, Vocabulary::PredefinedInfiniteOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&EthernetIeee802Options, Vocabulary::EthernetIeee802Options, KvOptionList::vtInteger},
    {&EthernetIee802Options, Vocabulary::EthernetIee802Options, KvOptionList::vtInteger},
    {&ManualAutomaticOptions, Vocabulary::ManualAutomaticOptions, KvOptionList::vtInteger},
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&PingGratuitousArpOptions, Vocabulary::PingGratuitousArpOptions, KvOptionList::vtInteger},
    {&Duration1minToDuration30minOptions, Vocabulary::Duration1minToDuration30minOptions,
     KvOptionList::vtInteger},
    {},
};

// Hands the whole slot table to ConstructOptionLists in one call, so only lists that have a slot
// are covered.
void InitDhcpServerOptionLists() {
    ConstructOptionLists(DhcpServerOptionLists);
}

// Passes the same slot table to DestroyOptionLists, so it covers exactly the lists that
// InitDhcpServerOptionLists covered.
void FreeDhcpServerOptionLists() {
    DestroyOptionLists(DhcpServerOptionLists);
}

// Three of these scalars sit under .38.1, but Class State sits under .38.3.6.1. State and Class
// State share the enable/disable list, and the two ping fields are plain integers.
constinit const KvSNMPVarDef DhcpServerGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.38.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.38.1.2", "Ping Packet Number", integer, readwrite},
    {"1.3.6.1.4.1.171.12.38.1.3", "Ping Timeout", integer, readwrite},
    {"1.3.6.1.4.1.171.12.38.3.6.1", "Class State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

constinit const KvSNMPVarDef DhcpServerExcludedAddressVarDefs[] = {
    {"1.3.6.1.4.1.171.12.38.3.1.1.1", "Begin", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.1.1.2", "End", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.1.1.3", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// Pools are keyed by the notaccess Name column. Lease length is split into Day, Hour and Minute
// integers beside Lease State, which is enumerated through PredefinedInfiniteOptions.
constinit const KvSNMPVarDef DhcpServerPoolVarDefs[] = {
    {"1.3.6.1.4.1.171.12.38.3.2.1.1.1", "Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.2.1.1.2", "Network Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.38.3.2.1.1.3", "Network Address Mask", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.38.3.2.1.1.4", "Domain Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.38.3.2.1.1.5", "NetBIOS Node Type", integer, readwrite, &BroadcastToHybidOptions},
    {"1.3.6.1.4.1.171.12.38.3.2.1.1.6", "Lease State", integer, readwrite, &PredefinedInfiniteOptions},
    {"1.3.6.1.4.1.171.12.38.3.2.1.1.7", "Lease Day", integer, readwrite},
    {"1.3.6.1.4.1.171.12.38.3.2.1.1.8", "Lease Hour", integer, readwrite},
    {"1.3.6.1.4.1.171.12.38.3.2.1.1.9", "Lease Minute", integer, readwrite},
    {"1.3.6.1.4.1.171.12.38.3.2.1.1.10", "Boot File", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.38.3.2.1.1.11", "Next Server", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.38.3.2.1.1.12", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// The DNS-server, NetBIOS-server and default-router tables share one shape: a pool name plus an
// Index as key, one writable address, and a RowStatus column. They sit under .38.3.2.2, .2.3 and
// .2.4 respectively.
constinit const KvSNMPVarDef DhcpServerDnsServerAddressVarDefs[] = {
    {"1.3.6.1.4.1.171.12.38.3.2.2.1.1", "Pool Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.2.2.1.2", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.2.2.1.3", "IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.38.3.2.2.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef DhcpServerNetbiosNameServerVarDefs[] = {
    {"1.3.6.1.4.1.171.12.38.3.2.3.1.1", "Pool Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.2.3.1.2", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.2.3.1.3", "Server", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.38.3.2.3.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef DhcpServerDefaultRouterVarDefs[] = {
    {"1.3.6.1.4.1.171.12.38.3.2.4.1.1", "Pool Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.2.4.1.2", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.2.4.1.3", "Default Router", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.38.3.2.4.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Manual bindings are keyed by pool name and IP address. The hardware address uses the macaddress
// type, and Row Status uses the short list, as in the excluded-address table.
constinit const KvSNMPVarDef DhcpServerManualBindingVarDefs[] = {
    {"1.3.6.1.4.1.171.12.38.3.3.1.1", "Pool Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.3.1.2", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.3.1.3", "Hardware Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.38.3.3.1.4", "Type", integer, readwrite, &EthernetIeee802Options},
    {"1.3.6.1.4.1.171.12.38.3.3.1.5", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// Dynamic bindings mirror the manual table but are readonly except Clear State, which takes a
// NoneStartOptions value. Its Type column points at EthernetIee802Options, not the list used for
// manual bindings.
constinit const KvSNMPVarDef DhcpServerDynamicBindingVarDefs[] = {
    {"1.3.6.1.4.1.171.12.38.3.4.1.1", "Pool Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.4.1.2", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.4.1.3", "Hardware Address", macaddress, readonly},
    {"1.3.6.1.4.1.171.12.38.3.4.1.4", "Type", integer, readonly, &EthernetIee802Options},
    {"1.3.6.1.4.1.171.12.38.3.4.1.5", "State", integer, readonly, &ManualAutomaticOptions},
    {"1.3.6.1.4.1.171.12.38.3.4.1.6", "Life Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.38.3.4.1.7", "Clear State", integer, readwrite, &NoneStartOptions},
    {},
};

// Conflict entries are keyed by IP address alone. Detection Time is read as a display string, and
// Clear State shares NoneStartOptions with the dynamic-binding table.
constinit const KvSNMPVarDef DhcpSeverConflictIpVarDefs[] = {
    {"1.3.6.1.4.1.171.12.38.3.5.1.1", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.38.3.5.1.2", "Detection Method", integer, readonly, &PingGratuitousArpOptions},
    {"1.3.6.1.4.1.171.12.38.3.5.1.3", "Detection Time", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.38.3.5.1.4", "Clear State", integer, readwrite, &NoneStartOptions},
    {},
};

// Screening permit entries live under .37 rather than .38 and are keyed by server IP and client
// MAC. The header also exports this table as DhcpScreenPermitDefs.
constinit const KvSNMPVarDef FilterDHCPPermitVarDefs[] = {
    {"1.3.6.1.4.1.171.12.37.1.1.1.1", "Server IP", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.37.1.1.1.2", "Client MAC", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.37.1.1.1.3", "Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.37.1.1.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Per-port screening switch, keyed by the notaccess Port Index.
constinit const KvSNMPVarDef DhcpServerScreeningPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.37.1.2.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.37.1.2.1.2", "Port State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Suppress Duration is enumerated: its integer is shown through
// Duration1minToDuration30minOptions, while Trap Log State uses the enable/disable list.
constinit const KvSNMPVarDef DhcpServerScreeningGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.37.1.3", "Illegal Server Log Suppress Duration", integer, readwrite,
     &Duration1minToDuration30minOptions},
    {"1.3.6.1.4.1.171.12.37.1.4", "Trap Log State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Per-port filter switches for layer-3 control protocols, also under .37. All six switches share
// the enable/disable list.
constinit const KvSNMPVarDef IgmpSnoopingFilterLayer3ControlPacketsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.37.4.1.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.37.4.1.1.2", "RIP State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.37.4.1.1.3", "OSPF State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.37.4.1.1.4", "VRRP State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.37.4.1.1.5", "PIM State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.37.4.1.1.6", "DVMRP State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.37.4.1.1.7", "IGMP Query State", integer, readwrite, &EnabledDisabledOptions},
    {},
};
