/*
 * Defines the OSPFv3 var-def tables under the standard OSPFV3-MIB root 1.3.6.1.2.1.191. Each row
 * gives an OID, display label, value type, access and, for enumerated integers, an option list.
 * The twelve option lists are file-local objects registered in Ospfv3OptionLists, which
 * InitOspfv3OptionLists and FreeOspfv3OptionLists pass whole to ConstructOptionLists and
 * DestroyOptionLists. Router, area and LSA identifiers are typed guage here rather than ipaddress
 * as in the OSPF tables. Many tables list only some columns, so an entry's position in its array
 * is not its column number.
 */
#include "mibdefs/Oid_ospfv3.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// These are file-local, so they do not clash with lists of the same name in other Oid_ files. Each
// one must also appear in Ospfv3OptionLists, where its slot names its vocabulary.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList ImportExternalImportNoExternalOptions;
constinit KvOptionList NoAreaSummarySendAreaSummaryOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList BroadcastToPointToMultipointOptions;
constinit KvOptionList DownToStandbyOptions;
constinit KvOptionList DownPointToPointOptions;
constinit KvOptionList DownToFullOptions;
constinit KvOptionList InterAreaPrefixLsaOptions;
constinit KvOptionList Ipv6Options;
constinit KvOptionList AdvertiseMatchingToDoNotAdvertiseMatchingOptions;

} // namespace

// Slots name their list by address, so the order here need not match the declarations above. All
// twelve slots are vtInteger, matching the integer columns that reference them, and the empty
// entry ends the table.
constinit const KvOptionListSlot Ospfv3OptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&ImportExternalImportNoExternalOptions, Vocabulary::ImportExternalImportNoExternalOptions,
     KvOptionList::vtInteger},
    {&NoAreaSummarySendAreaSummaryOptions, Vocabulary::NoAreaSummarySendAreaSummaryOptions,
     KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&BroadcastToPointToMultipointOptions, Vocabulary::BroadcastToPointToMultipointOptions,
     KvOptionList::vtInteger},
    {&DownToStandbyOptions, Vocabulary::DownToStandbyOptions, KvOptionList::vtInteger},
    {&DownPointToPointOptions, Vocabulary::DownPointToPointOptions, KvOptionList::vtInteger},
    {&DownToFullOptions, Vocabulary::DownToFullOptions, KvOptionList::vtInteger},
    {&InterAreaPrefixLsaOptions, Vocabulary::InterAreaPrefixLsaOptions, KvOptionList::vtInteger},
    {&Ipv6Options, Vocabulary::Ipv6Options, KvOptionList::vtInteger},
    {&AdvertiseMatchingToDoNotAdvertiseMatchingOptions,
     Vocabulary::AdvertiseMatchingToDoNotAdvertiseMatchingOptions, KvOptionList::vtInteger},
    {},
};

// Hands the entire slot table to ConstructOptionLists, and FreeOspfv3OptionLists below hands the
// same table to DestroyOptionLists, so a list added to the slots is covered by both.
void InitOspfv3OptionLists() {
    ConstructOptionLists(Ospfv3OptionLists);
}

void FreeOspfv3OptionLists() {
    DestroyOptionLists(Ospfv3OptionLists);
}

// This is a scalar group, and columns 6, 7 and 11 to 21 are not listed. As a result, the sixth
// entry is column 8 and Stub Router Support is column 22. In SNMP each one is read at its OID plus
// .0.
constinit const KvSNMPVarDef Ospfv3GlobalSettingsVarDefs[] = {
    {"1.3.6.1.2.1.191.1.1.1", "Router ID", guage, readwrite},
    {"1.3.6.1.2.1.191.1.1.2", "Admin State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.191.1.1.3", "Version Number", integer, readonly},
    {"1.3.6.1.2.1.191.1.1.4", "Area Border Router State", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.191.1.1.5", "AS Border Router State", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.191.1.1.8", "Originate New LSAS", counter, readonly},
    {"1.3.6.1.2.1.191.1.1.9", "RX New LSAS", counter, readonly},
    {"1.3.6.1.2.1.191.1.1.10", "External LSA Count", guage, readonly},
    {"1.3.6.1.2.1.191.1.1.22", "Stub Router Support", integer, readonly, &TruthValueOptions},
    {},
};

// Area ID is the only notaccess row. The three rows with option lists, plus Stub Metric, are the
// writable ones.
constinit const KvSNMPVarDef Ospfv3AreaVarDefs[] = {
    {"1.3.6.1.2.1.191.1.2.1.1", "Area ID ", guage, notaccess},
    {"1.3.6.1.2.1.191.1.2.1.2", "Import AS Extern", integer, readwrite,
     &ImportExternalImportNoExternalOptions},
    {"1.3.6.1.2.1.191.1.2.1.3", "SPF Runs", counter, readonly},
    {"1.3.6.1.2.1.191.1.2.1.4", "Border Router Count", guage, readonly},
    {"1.3.6.1.2.1.191.1.2.1.5", "AS Border Router Count", guage, readonly},
    {"1.3.6.1.2.1.191.1.2.1.6", "Scope LSA Count", guage, readonly},
    {"1.3.6.1.2.1.191.1.2.1.7", "Scope LSA Checksum", guage, readonly},
    {"1.3.6.1.2.1.191.1.2.1.8", "Summary", integer, readwrite, &NoAreaSummarySendAreaSummaryOptions},
    {"1.3.6.1.2.1.191.1.2.1.9", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.2.1.191.1.2.1.10", "Stub Metric", integer, readwrite},
    {},
};

// The key is Type, Router ID and LS ID. Column 7 is absent, so Type Known, the last entry, is
// column 8.
constinit const KvSNMPVarDef Ospfv3AsLsdbVarDefs[] = {
    {"1.3.6.1.2.1.191.1.3.1.1", "Type", guage, notaccess},
    {"1.3.6.1.2.1.191.1.3.1.2", "Router ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.3.1.3", "LS ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.3.1.4", "Sequence", integer, readonly},
    {"1.3.6.1.2.1.191.1.3.1.5", "Age", guage, readonly},
    {"1.3.6.1.2.1.191.1.3.1.6", "Checksum", integer, readonly},
    {"1.3.6.1.2.1.191.1.3.1.8", "Type Known", integer, readonly, &TruthValueOptions},
    {},
};

// The layout matches the AS-scope table with Area ID put first, which shifts each column up by
// one: Sequence moves from 4 to 5 and Type Known from 8 to 9.
constinit const KvSNMPVarDef Ospfv3AreaLsdbVarDefs[] = {
    {"1.3.6.1.2.1.191.1.4.1.1", "Area ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.4.1.2", "Type", guage, notaccess},
    {"1.3.6.1.2.1.191.1.4.1.3", "Router ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.4.1.4", "LS ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.4.1.5", "Sequence", integer, readonly},
    {"1.3.6.1.2.1.191.1.4.1.6", "Age", guage, readonly},
    {"1.3.6.1.2.1.191.1.4.1.7", "Checksum", integer, readonly},
    {"1.3.6.1.2.1.191.1.4.1.9", "Type Known", integer, readonly, &TruthValueOptions},
    {},
};

// Column 2 is not listed, so the key rows jump from 1 to 3, and this table has no Type Known row.
constinit const KvSNMPVarDef Ospfv3LinkLsdbVarDefs[] = {
    {"1.3.6.1.2.1.191.1.5.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.191.1.5.1.3", "Type", guage, notaccess},
    {"1.3.6.1.2.1.191.1.5.1.4", "Router ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.5.1.5", "LS ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.5.1.6", "Sequence", integer, readonly},
    {"1.3.6.1.2.1.191.1.5.1.7", "Age", guage, readonly},
    {"1.3.6.1.2.1.191.1.5.1.8", "Checksum", integer, readonly},
    {},
};

// Only Index and Instance ID are notaccess, and Area ID is writable here. Columns 11 and 17 are
// skipped, so after Router Dead Interval at 10 the next entry is State at 12.
constinit const KvSNMPVarDef Ospfv3InterfaceVarDefs[] = {
    {"1.3.6.1.2.1.191.1.7.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.191.1.7.1.2", "Instance ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.7.1.3", "Area ID", guage, readwrite},
    {"1.3.6.1.2.1.191.1.7.1.4", "Type", integer, readonly, &BroadcastToPointToMultipointOptions},
    {"1.3.6.1.2.1.191.1.7.1.5", "Admin State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.191.1.7.1.6", "Router Priority", integer, readwrite},
    {"1.3.6.1.2.1.191.1.7.1.7", "Transit Delay", guage, readonly},
    {"1.3.6.1.2.1.191.1.7.1.8", "Retransmission Interval", guage, readonly},
    {"1.3.6.1.2.1.191.1.7.1.9", "Hello Interval", integer, readwrite},
    {"1.3.6.1.2.1.191.1.7.1.10", "Router Dead Interval", guage, readwrite},
    {"1.3.6.1.2.1.191.1.7.1.12", "State", integer, readonly, &DownToStandbyOptions},
    {"1.3.6.1.2.1.191.1.7.1.13", "Designated Router", guage, readonly},
    {"1.3.6.1.2.1.191.1.7.1.14", "Backup Designated Router", guage, readonly},
    {"1.3.6.1.2.1.191.1.7.1.15", "Events", counter, readonly},
    {"1.3.6.1.2.1.191.1.7.1.16", "Row Status", integer, readonly, &RowStatusOptions},
    {"1.3.6.1.2.1.191.1.7.1.18", "Metric Value", integer, readwrite},
    {"1.3.6.1.2.1.191.1.7.1.19", "Link Scope LSA Count", guage, readonly},
    {"1.3.6.1.2.1.191.1.7.1.20", "Link LSA Checksum", guage, readonly},
    {},
};

// Here Area ID and Neighbor are the notaccess rows, while Index and Instance ID are readonly.
constinit const KvSNMPVarDef Ospfv3VirtualInterfaceVarDefs[] = {
    {"1.3.6.1.2.1.191.1.8.1.1", "Area ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.8.1.2", "Neighbor", guage, notaccess},
    {"1.3.6.1.2.1.191.1.8.1.3", "Index", integer, readonly},
    {"1.3.6.1.2.1.191.1.8.1.4", "Instance  ID", guage, readonly},
    {"1.3.6.1.2.1.191.1.8.1.5", "Transit Delay", guage, readonly},
    {"1.3.6.1.2.1.191.1.8.1.6", "Retransmission Interval", guage, readonly},
    {"1.3.6.1.2.1.191.1.8.1.7", "Hello Interval", integer, readwrite},
    {"1.3.6.1.2.1.191.1.8.1.8", "Rtr Dead Interval", guage, readwrite},
    {"1.3.6.1.2.1.191.1.8.1.9", "State", integer, readonly, &DownPointToPointOptions},
    {"1.3.6.1.2.1.191.1.8.1.10", "Events", counter, readonly},
    {"1.3.6.1.2.1.191.1.8.1.11", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Columns 4, 5 and 11 are skipped. State uses DownToFullOptions, the same list named by the
// virtual neighbor table below.
constinit const KvSNMPVarDef Ospfv3NeighborVarDefs[] = {
    {"1.3.6.1.2.1.191.1.9.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.191.1.9.1.2", "Instance ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.9.1.3", "Router ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.9.1.6", "Options", integer, readonly},
    {"1.3.6.1.2.1.191.1.9.1.7", "Priority", integer, readonly},
    {"1.3.6.1.2.1.191.1.9.1.8", "State", integer, readonly, &DownToFullOptions},
    {"1.3.6.1.2.1.191.1.9.1.9", "Events", counter, readonly},
    {"1.3.6.1.2.1.191.1.9.1.10", "Retransmission Queue Length", guage, readonly},
    {"1.3.6.1.2.1.191.1.9.1.12", "Interface ID", integer, readonly},
    {},
};

// Columns 4 to 6 and 11 are skipped, so Options at 7 follows Interface Index at 3.
constinit const KvSNMPVarDef Ospfv3VirtualNeighborVarDefs[] = {
    {"1.3.6.1.2.1.191.1.11.1.1", "Area", guage, notaccess},
    {"1.3.6.1.2.1.191.1.11.1.2", "Router ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.11.1.3", "Interface Index", integer, readonly},
    {"1.3.6.1.2.1.191.1.11.1.7", "Options", integer, readonly},
    {"1.3.6.1.2.1.191.1.11.1.8", "State", integer, readonly, &DownToFullOptions},
    {"1.3.6.1.2.1.191.1.11.1.9", "Events", counter, readonly},
    {"1.3.6.1.2.1.191.1.11.1.10", "Retransmission Queue Length", guage, readonly},
    {"1.3.6.1.2.1.191.1.11.1.12", "Interface ID", integer, readonly},
    {},
};

// Every row before Row Status is notaccess. The last of them, Prefix Length, combines notaccess
// with implied by bitwise or, and it is the only row in these files that does so. Prefix is the
// one inetaddress row in this file.
constinit const KvSNMPVarDef Ospfv3AreaAggregateVarDefs[] = {
    {"1.3.6.1.2.1.191.1.12.1.1", "Area ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.12.1.2", "Area LSDB Type", integer, notaccess, &InterAreaPrefixLsaOptions},
    {"1.3.6.1.2.1.191.1.12.1.3", "Prefix Type", integer, notaccess, &Ipv6Options},
    {"1.3.6.1.2.1.191.1.12.1.4", "Prefix", inetaddress, notaccess},
    {"1.3.6.1.2.1.191.1.12.1.5", "Prefix Length", guage, notaccess | implied},
    {"1.3.6.1.2.1.191.1.12.1.6", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.2.1.191.1.12.1.7", "Effect", integer, readwrite,
     &AdvertiseMatchingToDoNotAdvertiseMatchingOptions},
    {},
};

// The ten columns run from one to ten with no gaps, and the first five are notaccess key rows.
// Advertisement is an octet string, like the one in the OSPF link state database table.
constinit const KvSNMPVarDef Ospfv3VirtualLinkLsdbVarDefs[] = {
    {"1.3.6.1.2.1.191.1.13.1.1", "Interface Area ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.13.1.2", "Interface Neighbor", guage, notaccess},
    {"1.3.6.1.2.1.191.1.13.1.3", "Type", guage, notaccess},
    {"1.3.6.1.2.1.191.1.13.1.4", "Router ID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.13.1.5", "LSID", guage, notaccess},
    {"1.3.6.1.2.1.191.1.13.1.6", "Sequence", integer, readonly},
    {"1.3.6.1.2.1.191.1.13.1.7", "Age", guage, readonly},
    {"1.3.6.1.2.1.191.1.13.1.8", "Checksum", integer, readonly},
    {"1.3.6.1.2.1.191.1.13.1.9", "Advertisement", octetstr, readonly},
    {"1.3.6.1.2.1.191.1.13.1.10", "Type Known", integer, readonly, &TruthValueOptions},
    {},
};
