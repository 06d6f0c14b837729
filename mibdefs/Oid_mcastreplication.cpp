/*
 * Defines the IP multicast VLAN replication var-def tables and the six option lists their
 * enumerated columns use. The slot table names every list that a var def points at, and the Init
 * and Free functions pass it to ConstructOptionLists and DestroyOptionLists. The global settings
 * table holds scalar rows, while each of the other tables starts with a Name column.
 */
#include "mibdefs/Oid_mcastreplication.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList DecreaseNodecreaseOptions;
constinit KvOptionList ReplaceNoreplaceOptions;
constinit KvOptionList UnknownIpv4Options;
constinit KvOptionList ActiveInactiveOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

// There are six slots, one per list declared above and in the same order, followed by the empty
// terminator.
constinit const KvOptionListSlot McastReplicationOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&DecreaseNodecreaseOptions, Vocabulary::DecreaseNodecreaseOptions, KvOptionList::vtInteger},
    {&ReplaceNoreplaceOptions, Vocabulary::ReplaceNoreplaceOptions, KvOptionList::vtInteger},
    {&UnknownIpv4Options, Vocabulary::UnknownIpv4Options, KvOptionList::vtInteger},
    {&ActiveInactiveOptions, Vocabulary::ActiveInactiveOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitMcastReplicationOptionLists() {
    ConstructOptionLists(McastReplicationOptionLists);
}

void FreeMcastReplicationOptionLists() {
    DestroyOptionLists(McastReplicationOptionLists);
}

// The three scalars sit under two branches: State under .71.1.1, and the TTL and source MAC
// settings under .71.3.1 and .71.3.2. Each one maps through its own option list.
constinit const KvSNMPVarDef IpMulticastVlanReplicationGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.71.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.71.3.1", "TTL Status", integer, readwrite, &DecreaseNodecreaseOptions},
    {"1.3.6.1.4.1.171.12.71.3.2", "Source MAC Status", integer, readwrite, &ReplaceNoreplaceOptions},
    {},
};

// Name has a single-space OID and no access. Both type columns map through UnknownIpv4Options
// while their address columns are typed ipaddress, and Status is the only readable column.
constinit const KvSNMPVarDef IpMulticastVlanReplicationInformationVarDefs[] = {
    {" ", "Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.71.2.1.1.1", "Group Address Type", integer, notaccess, &UnknownIpv4Options},
    {"1.3.6.1.4.1.171.12.71.2.1.1.2", "Group Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.71.2.1.1.3", "Source Address Type", integer, notaccess, &UnknownIpv4Options},
    {"1.3.6.1.4.1.171.12.71.2.1.1.4", "Source Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.71.2.1.1.5", "Status", integer, readonly, &ActiveInactiveOptions},
    {},
};

// Unlike the other replication tables, Name here has its own OID, .71.3.3.1.1, as the first
// column; Source VLAN ID and Row Status are writable.
constinit const KvSNMPVarDef IpMulticastVlanReplicationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.71.3.3.1.1", "Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.71.3.3.1.2", "Source VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.71.3.3.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// The group start and end columns are not accessible, while the source type, source address and
// row status can be written.
constinit const KvSNMPVarDef IpMulticastVlanReplicationSourceVarDefs[] = {
    {" ", "Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.71.3.4.1.1", "Group Address Type", integer, notaccess, &UnknownIpv4Options},
    {"1.3.6.1.4.1.171.12.71.3.4.1.2", "Group Address Start", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.71.3.4.1.3", "Group Address End", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.71.3.4.1.4", "Source Address Type", integer, readwrite, &UnknownIpv4Options},
    {"1.3.6.1.4.1.171.12.71.3.4.1.5", "Source Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.71.3.4.1.6", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Port is the only column typed bitstr in these files; the proxy and guest VLAN tables use bitlist
// for their port columns.
constinit const KvSNMPVarDef IpMulticastVlanReplicationDestinationVarDefs[] = {
    {" ", "Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.71.3.5.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.71.3.5.1.2", "Port", bitstr, readwrite},
    {"1.3.6.1.4.1.171.12.71.3.5.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};
