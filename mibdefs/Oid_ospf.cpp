/*
 * Defines the OSPF var-def tables, where each row gives an object's OID, display label, value
 * type, access and, for enumerated integers, an option list. The option list objects are local to
 * this file. OspfOptionLists pairs each one with its vocabulary, and InitOspfOptionLists and
 * FreeOspfOptionLists pass that whole table to ConstructOptionLists and DestroyOptionLists.
 * Var-def rows refer to the lists by address, and every table ends with an empty entry.
 */
#include "mibdefs/Oid_ospf.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// These have internal linkage, so they stay separate from same-named lists in other Oid_ files.
// Because they have static storage, the constinit tables below can take their addresses.
constinit KvOptionList RowStatusOptions;
constinit KvOptionList OspfMetricToNonComparableOptions;
constinit KvOptionList SummaryLinkNssaExternalLinkOptions;
constinit KvOptionList AdvertiseMatchingToDoNotAdvertiseMatchingOptions;
constinit KvOptionList DownToFullOptions;
constinit KvOptionList RowStatusWithoutWaitOptions;
constinit KvOptionList DynamicPermanentOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList FalseOptions;
constinit KvOptionList EnabledDisabledOptions;

} // namespace

// Each slot ties one list object to its vocabulary and value type. Every list here is vtInteger,
// and every var-def row in this file that names a list is an integer column. The headers declare
// these arrays without a bound, so including files cannot size them with sizeof. New slots go
// before the empty last entry, which marks the end.
constinit const KvOptionListSlot OspfOptionLists[] = {
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&OspfMetricToNonComparableOptions, Vocabulary::OspfMetricToNonComparableOptions,
     KvOptionList::vtInteger},
    {&SummaryLinkNssaExternalLinkOptions, Vocabulary::SummaryLinkNssaExternalLinkOptions,
     KvOptionList::vtInteger},
    {&AdvertiseMatchingToDoNotAdvertiseMatchingOptions,
     Vocabulary::AdvertiseMatchingToDoNotAdvertiseMatchingOptions, KvOptionList::vtInteger},
    {&DownToFullOptions, Vocabulary::DownToFullOptions, KvOptionList::vtInteger},
    {&RowStatusWithoutWaitOptions, Vocabulary::RowStatusWithoutWaitOptions, KvOptionList::vtInteger},
    {&DynamicPermanentOptions, Vocabulary::DynamicPermanentOptions, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&FalseOptions, Vocabulary::FalseOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {},
};

// FreeOspfOptionLists below hands this same slot table to DestroyOptionLists, so a slot added here
// is covered by both calls.
void InitOspfOptionLists() {
    ConstructOptionLists(OspfOptionLists);
}

void FreeOspfOptionLists() {
    DestroyOptionLists(OspfOptionLists);
}

constinit const KvSNMPVarDef OspfAreaSettingsStubAreaVarDefs[] = {
    {"1.3.6.1.2.1.14.3.1.1", "Area ID", ipaddress, notaccess},
    {"1.3.6.1.2.1.14.3.1.2", "ToS", integer, notaccess},
    {"1.3.6.1.2.1.14.3.1.3", "Metric", integer, readwrite},
    {"1.3.6.1.2.1.14.3.1.4", "State", integer, readonly, &RowStatusOptions},
    {"1.3.6.1.2.1.14.3.1.5", "Type", integer, readonly, &OspfMetricToNonComparableOptions},
    {},
};

// The option list is the optional fifth field of a row. Here LSDB Type is a notaccess key row that
// still carries a list, and State and Effect are the only writable rows.
constinit const KvSNMPVarDef OspfAreaSettingsAreaAggregateVarDefs[] = {
    {"1.3.6.1.2.1.14.14.1.1", "Area ID", ipaddress, notaccess},
    {"1.3.6.1.2.1.14.14.1.2", "LSDB Type", integer, notaccess, &SummaryLinkNssaExternalLinkOptions},
    {"1.3.6.1.2.1.14.14.1.3", "Net", ipaddress, notaccess},
    {"1.3.6.1.2.1.14.14.1.4", "Mask", ipaddress, readonly},
    {"1.3.6.1.2.1.14.14.1.5", "State", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.2.1.14.14.1.6", "Effect", integer, readwrite,
     &AdvertiseMatchingToDoNotAdvertiseMatchingOptions},
    {},
};

constinit const KvSNMPVarDef OspfInterfaceMetricVarDefs[] = {
    {"1.3.6.1.2.1.14.8.1.1", "IP Address", ipaddress, notaccess},
    {"1.3.6.1.2.1.14.8.1.2", "Address Less Interface", integer, notaccess},
    {"1.3.6.1.2.1.14.8.1.3", "Type of Service", integer, notaccess},
    {"1.3.6.1.2.1.14.8.1.4", "Metric Value", integer, readwrite},
    {"1.3.6.1.2.1.14.8.1.5", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef OspfLinkStateDatabaseInformationExtendedMessageVarDefs[] = {
    {"1.3.6.1.2.1.14.12.1.1", "LSDB Type", integer, notaccess},
    {"1.3.6.1.2.1.14.12.1.2", "Link State ID", ipaddress, notaccess},
    {"1.3.6.1.2.1.14.12.1.3", "Router ID", ipaddress, notaccess},
    {"1.3.6.1.2.1.14.12.1.4", "Sequence Number", integer, readonly},
    {"1.3.6.1.2.1.14.12.1.5", "Age", integer, readonly},
    {"1.3.6.1.2.1.14.12.1.6", "Checksum", integer, readonly},
    {"1.3.6.1.2.1.14.12.1.7", "Advertisement", octetstr, readonly},
    {},
};

// Unlike the tables above, the rows identifying the neighbor are marked readonly rather than
// notaccess. Events is a counter and queue length a guage.
constinit const KvSNMPVarDef OspfNeighborInformationNeighborVarDefs[] = {
    {"1.3.6.1.2.1.14.10.1.1", "IP Address", ipaddress, readonly},
    {"1.3.6.1.2.1.14.10.1.2", "Address Less Index", integer, readonly},
    {"1.3.6.1.2.1.14.10.1.3", "Neighbor Router ID", ipaddress, readonly},
    {"1.3.6.1.2.1.14.10.1.4", "Options", integer, readonly},
    {"1.3.6.1.2.1.14.10.1.5", "Priority", integer, readonly},
    {"1.3.6.1.2.1.14.10.1.6", "Relationship State", integer, readonly, &DownToFullOptions},
    {"1.3.6.1.2.1.14.10.1.7", "Events", counter, readonly},
    {"1.3.6.1.2.1.14.10.1.8", "Retransmission Queue Length", guage, readonly},
    {"1.3.6.1.2.1.14.10.1.9", "Status", integer, readonly, &RowStatusWithoutWaitOptions},
    {"1.3.6.1.2.1.14.10.1.10", "Permanence", integer, readonly, &DynamicPermanentOptions},
    {"1.3.6.1.2.1.14.10.1.11", "Hello Suppressed", integer, readonly, &TruthValueOptions},
    {},
};

// Hello Suppressed points at FalseOptions here, whereas the neighbor table above uses
// TruthValueOptions for the same label.
constinit const KvSNMPVarDef OspfNeighborInformationVirtualNeighborVarDefs[] = {
    {"1.3.6.1.2.1.14.11.1.1", "Transit Area ID", ipaddress, readonly},
    {"1.3.6.1.2.1.14.11.1.2", "Neighbor Router ID", ipaddress, readonly},
    {"1.3.6.1.2.1.14.11.1.3", "Vitural Neighbor IP Address", ipaddress, readonly},
    {"1.3.6.1.2.1.14.11.1.4", "Options", integer, readonly},
    {"1.3.6.1.2.1.14.11.1.5", "State", integer, readonly, &DownToFullOptions},
    {"1.3.6.1.2.1.14.11.1.6", "Events", counter, readonly},
    {"1.3.6.1.2.1.14.11.1.7", "Retranmission Queue Length", guage, readonly},
    {"1.3.6.1.2.1.14.11.1.8", "Hello Suppressed", integer, readonly, &FalseOptions},
    {},
};

// These are scalars rather than a table, since no row is notaccess; in SNMP each one is read at
// its OID plus .0, e.g. Router ID at 1.3.6.1.2.1.14.1.1.0. Only Router ID and Admin State are
// writable.
constinit const KvSNMPVarDef OspfGlobalSettingsVarDefs[] = {
    {"1.3.6.1.2.1.14.1.1", "Router ID", ipaddress, readwrite},
    {"1.3.6.1.2.1.14.1.2", "Admin State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.14.1.3", "Version Number", integer, readonly},
    {"1.3.6.1.2.1.14.1.4", "Area Border Router State", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.14.1.5", "Autonomous System Border Router State", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.14.1.6", "Extern LSA Count", guage, readonly},
    {"1.3.6.1.2.1.14.1.7", "Extern LSA Checksum Sum", integer, readonly},
    {"1.3.6.1.2.1.14.1.8", "ToS Support", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.14.1.9", "Originate New LSA", counter, readonly},
    {"1.3.6.1.2.1.14.1.10", "RX New LSA", counter, readonly},
    {"1.3.6.1.2.1.14.1.11", "Extern LSDB Limit", integer, readonly},
    {"1.3.6.1.2.1.14.1.12", "Multicast Extensions", integer, readonly},
    {"1.3.6.1.2.1.14.1.13", "Exit Overflow Interval", integer, readonly},
    {"1.3.6.1.2.1.14.1.14", "Demand Extensions", integer, readonly, &TruthValueOptions},
    {},
};
