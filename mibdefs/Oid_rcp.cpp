/*
 * Defines constant SNMP variable tables for a file-system load group, its server configuration and
 * a multicast forwarding table. Each entry holds an OID string, a label, a value type, an access
 * mode and an optional option list. Five file-local option lists back the integer fields that have
 * named values. InitRcpOptionLists and FreeRcpOptionLists pass the slot table to the shared
 * construct and destroy helpers, and every array ends with an empty entry.
 */
#include "mibdefs/Oid_rcp.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Because of the anonymous namespace, these are objects separate from the identically named lists
// in other mibdefs files, such as RowStatusOptions in the routing definitions. Each one is reached
// by the construct helper only through RcpOptionLists.
constinit KvOptionList OtherUploadDownloadOptions;
constinit KvOptionList UnknownIpv4Options;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList OtherStartOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

// Five slots are listed in declaration order, all vtInteger, followed by the empty slot that ends
// the table.
constinit const KvOptionListSlot RcpOptionLists[] = {
    {&OtherUploadDownloadOptions, Vocabulary::OtherUploadDownloadOptions, KvOptionList::vtInteger},
    {&UnknownIpv4Options, Vocabulary::UnknownIpv4Options, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

// Hands RcpOptionLists to ConstructOptionLists. The variable tables store only the lists'
// addresses, so they see the result without being rebuilt.
void InitRcpOptionLists() {
    ConstructOptionLists(RcpOptionLists);
}

// Pairs with InitRcpOptionLists over the same slot table. The variable tables keep their pointers
// to these lists afterwards.
void FreeRcpOptionLists() {
    DestroyOptionLists(RcpOptionLists);
}

// Columns run from .1 to .12, with no entry for .11, so Control is column 12. Index is the
// not-accessible column and File Type the one read-only column. Load Type, Server Address Type,
// Boot Up Image and Control draw on option lists.
constinit const KvSNMPVarDef RcpFileSystemVarDefs[] = {
    {"1.3.6.1.4.1.171.12.82.1.2.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.82.1.2.1.2", "Load Type", integer, readwrite, &OtherUploadDownloadOptions},
    {"1.3.6.1.4.1.171.12.82.1.2.1.3", "File Type", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.82.1.2.1.4", "Server User Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.82.1.2.1.5", "Server Address Type", integer, readwrite, &UnknownIpv4Options},
    {"1.3.6.1.4.1.171.12.82.1.2.1.6", "Server Address", inetaddress, readwrite},
    {"1.3.6.1.4.1.171.12.82.1.2.1.7", "Server Path File Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.82.1.2.1.8", "Device Path File Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.82.1.2.1.9", "Unit ID", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.82.1.2.1.10", "Boot Up Image", integer, readwrite, &TruthValueOptions},
    {"1.3.6.1.4.1.171.12.82.1.2.1.12", "Control", integer, readwrite, &OtherStartOptions},
    {},
};

// Address Type points at the same UnknownIpv4Options object as Server Address Type in the
// file-system table, so both fields share one list.
constinit const KvSNMPVarDef RcpServerConfigurationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.82.1.3.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.82.1.3.1.2", "Address Type", integer, readwrite, &UnknownIpv4Options},
    {"1.3.6.1.4.1.171.12.82.1.3.1.3", "Address", inetaddress, readwrite},
    {"1.3.6.1.4.1.171.12.82.1.3.1.4", "User Name", displaystr, readwrite},
    {},
};

// The entries begin with VLAN Index (typed guage) and MAC Address, both not accessible. Egress
// Ports uses the bitlist type and Row Status uses RowStatusOptions.
constinit const KvSNMPVarDef NLBMulticastFDBVarDefs[] = {
    {"1.3.6.1.4.1.171.12.77.3.2.1.1", "VLAN Index", guage, notaccess},
    {"1.3.6.1.4.1.171.12.77.3.2.1.2", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.77.3.2.1.3", "Egress Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.77.3.2.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};
