/*
 * Defines the IGMP and MLD proxy var-def tables and the three option lists their enumerated
 * columns point at. Each KvSNMPVarDef row gives an OID string, a display label, a value type, an
 * access level and an optional option list, and each table ends with an empty row.
 * InitMcastProxyOptionLists and FreeMcastProxyOptionLists hand the slot table to
 * ConstructOptionLists and DestroyOptionLists. Every option pointer in the var defs refers to a
 * list named in that slot table.
 */
#include "mibdefs/Oid_mcastproxy.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// The anonymous namespace gives these lists internal linkage, so other modules can declare the
// same names and get their own copies. constinit requires them to be constant-initialized, ahead
// of any dynamic initializer.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList ActiveInactiveOptions;

} // namespace

// Each slot pairs a list with its vocabulary and value type, and the empty slot ends the table.
constinit const KvOptionListSlot McastProxyOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&ActiveInactiveOptions, Vocabulary::ActiveInactiveOptions, KvOptionList::vtInteger},
    {},
};

void InitMcastProxyOptionLists() {
    ConstructOptionLists(McastProxyOptionLists);
}

void FreeMcastProxyOptionLists() {
    DestroyOptionLists(McastProxyOptionLists);
}

constinit const KvSNMPVarDef IgmpProxyGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.80.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

constinit const KvSNMPVarDef MldProxyGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.80.1.2", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Columns share the prefix 1.3.6.1.4.1.171.12.80.3.1.1.1 and differ only in the last arc: 1 for
// Index through 6 for Source IP. The MLD table below mirrors this under .80.3.2 but types Source
// IP as ipv6address.
constinit const KvSNMPVarDef IGMPSnoopingProxyUpstreamInterfaceVarDefs[] = {
    {"1.3.6.1.4.1.171.12.80.3.1.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.80.3.1.1.1.2", "VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.80.3.1.1.1.3", "Dynamic Router Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.80.3.1.1.1.4", "Static Router Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.80.3.1.1.1.5", "Unsolicited Report Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.80.3.1.1.1.6", "Source IP", ipaddress, readwrite},
    {},
};

// The first row has a single space instead of a dotted OID and is not accessible; only Row Status
// has its own OID and can be written.
constinit const KvSNMPVarDef IgmpProxyDownstreamInterfaceVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.80.3.1.2.1.1", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef MLDSnoopingProxyUpstreamInterfaceVarDefs[] = {
    {"1.3.6.1.4.1.171.12.80.3.2.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.80.3.2.1.1.2", "VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.80.3.2.1.1.3", "Dynamic Router Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.80.3.2.1.1.4", "Static Router Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.80.3.2.1.1.5", "Unsolicited Report Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.80.3.2.1.1.6", "Source IP", ipv6address, readwrite},
    {},
};

constinit const KvSNMPVarDef MldProxyDownstreamInterfaceVarDefs[] = {
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.80.3.2.2.1.1", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// This is the IPv4 group table, with addresses typed ipaddress and the first three columns not
// accessible. The next table repeats it under .80.2.2 with ipv6address and labels its last column
// Status.
constinit const KvSNMPVarDef McastProxyGroupStateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.80.2.1.1.1.1", "Destination Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.80.2.1.1.1.2", "Source Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.80.2.1.1.1.3", "Downstream VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.80.2.1.1.1.4", "Downstream VLAN Member Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.80.2.1.1.1.5", "State", integer, readonly, &ActiveInactiveOptions},
    {},
};

constinit const KvSNMPVarDef McastProxyGroupStatusVarDefs[] = {
    {"1.3.6.1.4.1.171.12.80.2.2.1.1.1", "Destination Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.80.2.2.1.1.2", "Source Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.80.2.2.1.1.3", "Downstream VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.80.2.2.1.1.4", "Downstream VLAN Member Ports", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.80.2.2.1.1.5", "Status", integer, readonly, &ActiveInactiveOptions},
    {},
};
