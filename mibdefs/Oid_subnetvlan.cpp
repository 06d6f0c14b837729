/*
 * Defines the subnet VLAN MIB tables: an IPv4 and an IPv6 subnet-to-VLAN table and a per-port
 * classification table. Two option lists private to this unit are registered in a slot table,
 * which InitSubnetVlanOptionLists and FreeSubnetVlanOptionLists hand to the shared construct and
 * destroy helpers. Var-def entries keep pointers to those lists, so Init must run before the lists
 * are read through those entries.
 */
#include "mibdefs/Oid_subnetvlan.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// The anonymous namespace makes this object separate from same-named lists in other modules, so
// only this module's Init prepares it.
constinit KvOptionList RowStatusOptions;
constinit KvOptionList MacBasedSubnetBasedOptions;

} // namespace

constinit const KvOptionListSlot SubnetVlanOptionLists[] = {
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&MacBasedSubnetBasedOptions, Vocabulary::MacBasedSubnetBasedOptions, KvOptionList::vtInteger},
    {},
};

void InitSubnetVlanOptionLists() {
    ConstructOptionLists(SubnetVlanOptionLists);
}

void FreeSubnetVlanOptionLists() {
    DestroyOptionLists(SubnetVlanOptionLists);
}

// Address and mask are the not-accessible columns, and only VLAN ID, Priority and Row Status can
// be written.
constinit const KvSNMPVarDef SubnetVlanIpv4VarDefs[] = {
    {"1.3.6.1.4.1.171.12.75.3.2.1.1", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.75.3.2.1.2", "IP Mask", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.75.3.2.1.3", "VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.75.3.2.1.4", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.75.3.2.1.5", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef SubnetPrecedenceVarDefs[] = {
    {"1.3.6.1.4.1.171.12.75.3.1.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.75.3.1.1.2", "Classification", integer, readwrite, &MacBasedSubnetBasedOptions},
    {},
};

constinit const KvSNMPVarDef SubnetVlanIpv6VarDefs[] = {
    {"1.3.6.1.4.1.171.12.75.3.3.1.1", "Address", ipv6address, notaccess},
    {"1.3.6.1.4.1.171.12.75.3.3.1.2", "Prefix Length", integer, notaccess},
    {"1.3.6.1.4.1.171.12.75.3.3.1.3", "VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.75.3.3.1.4", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.75.3.3.1.5", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};
