/*
 * Defines the Ethernet OAM var-def tables and the twelve option lists their enumerated columns
 * use. Tables under the mib-2 arc 1.3.6.1.2.1.158 each start with an IF Index row that has a
 * single-space OID, followed by columns numbered from 1. The local loopback tables sit under the
 * private enterprises arc 1.3.6.1.4.1. InitOamOptionLists and FreeOamOptionLists hand the slot
 * table to ConstructOptionLists and DestroyOptionLists, and every option pointer below refers to a
 * list in that table.
 */
#include "mibdefs/Oid_oam.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Internal linkage through the anonymous namespace keeps these lists apart from the same-named
// lists in other modules. constinit requires constant initialization, so they exist before any
// dynamic initializer runs.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList DisabledToNonOperHalfDuplexOptions;
constinit KvOptionList PassiveActiveOptions;
constinit KvOptionList PassiveActiveUnknownOptions;
constinit KvOptionList NoLoopbackToUnknownOptions;
constinit KvOptionList IgnoreProcessOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList ErroredSymbolEventToCriticalLinkEventOptions;
constinit KvOptionList LocalRemoteOptions;
constinit KvOptionList OtherInternalExternalOptions;
constinit KvOptionList OtherToPhyFiberOptions;
constinit KvOptionList OtherSuccessFailOptions;

} // namespace

// The slots follow the declaration order above, and the empty slot at the end is the terminator,
// so any new slot goes before it.
constinit const KvOptionListSlot OamOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&DisabledToNonOperHalfDuplexOptions, Vocabulary::DisabledToNonOperHalfDuplexOptions,
     KvOptionList::vtInteger},
    {&PassiveActiveOptions, Vocabulary::PassiveActiveOptions, KvOptionList::vtInteger},
    {&PassiveActiveUnknownOptions, Vocabulary::PassiveActiveUnknownOptions, KvOptionList::vtInteger},
    {&NoLoopbackToUnknownOptions, Vocabulary::NoLoopbackToUnknownOptions, KvOptionList::vtInteger},
    {&IgnoreProcessOptions, Vocabulary::IgnoreProcessOptions, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&ErroredSymbolEventToCriticalLinkEventOptions, Vocabulary::ErroredSymbolEventToCriticalLinkEventOptions,
     KvOptionList::vtInteger},
    {&LocalRemoteOptions, Vocabulary::LocalRemoteOptions, KvOptionList::vtInteger},
    {&OtherInternalExternalOptions, Vocabulary::OtherInternalExternalOptions, KvOptionList::vtInteger},
    {&OtherToPhyFiberOptions, Vocabulary::OtherToPhyFiberOptions, KvOptionList::vtInteger},
    {&OtherSuccessFailOptions, Vocabulary::OtherSuccessFailOptions, KvOptionList::vtInteger},
    {},
};

void InitOamOptionLists() {
    ConstructOptionLists(OamOptionLists);
}

void FreeOamOptionLists() {
    DestroyOptionLists(OamOptionLists);
}

// Only Administration State and Mode are writable. Operation State maps through
// DisabledToNonOperHalfDuplexOptions, and the PDU size and revision columns are gauges.
constinit const KvSNMPVarDef Dot3OamInformationVarDefs[] = {
    {" ", "IF Index", integer, notaccess},
    {"1.3.6.1.2.1.158.1.1.1.1", "Administration State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.158.1.1.1.2", "Operation State", integer, readonly, &DisabledToNonOperHalfDuplexOptions},
    {"1.3.6.1.2.1.158.1.1.1.3", " Mode", integer, readwrite, &PassiveActiveOptions},
    {"1.3.6.1.2.1.158.1.1.1.4", "Max. OAM PDU Size", guage, readonly},
    {"1.3.6.1.2.1.158.1.1.1.5", "PDU Revision", guage, readonly},
    {"1.3.6.1.2.1.158.1.1.1.6", "Functions Supported", octetstr, readonly},
    {},
};

// Every column in this peer table is read-only. Mode uses PassiveActiveUnknownOptions, whereas the
// local Mode above uses PassiveActiveOptions.
constinit const KvSNMPVarDef Dot3OamPeerVarDefs[] = {
    {" ", "IF Index", integer, notaccess},
    {"1.3.6.1.2.1.158.1.2.1.1", "MAC Address", macaddress, readonly},
    {"1.3.6.1.2.1.158.1.2.1.2", "Vendor OUI", displaystr, readonly},
    {"1.3.6.1.2.1.158.1.2.1.3", "Vendor Information", guage, readonly},
    {"1.3.6.1.2.1.158.1.2.1.4", "Mode", integer, readonly, &PassiveActiveUnknownOptions},
    {"1.3.6.1.2.1.158.1.2.1.5", "Max. OAM PDU Size", guage, readonly},
    {"1.3.6.1.2.1.158.1.2.1.6", "PDU Revision", guage, readonly},
    {"1.3.6.1.2.1.158.1.2.1.7", "Functions Supported", octetstr, readonly},
    {},
};

// Loopback State and Loopback Ignore RX are both writable, and each maps through its own option
// list.
constinit const KvSNMPVarDef Dot3OamLoopbackVarDefs[] = {
    {" ", "IF Index", integer, notaccess},
    {"1.3.6.1.2.1.158.1.3.1.1", "Loopback State", integer, readwrite, &NoLoopbackToUnknownOptions},
    {"1.3.6.1.2.1.158.1.3.1.2", "Loopback Ignore RX", integer, readwrite, &IgnoreProcessOptions},
    {},
};

// Columns 1 to 16 form TX and RX pairs, with odd arcs for TX and even arcs for RX. For example,
// .4.1.3 is Unique Event Notification TX and .4.1.4 is its RX. Column 17 stands alone and counts
// frames lost.
constinit const KvSNMPVarDef Dot3OamStatisticsVarDefs[] = {
    {" ", "IF Index", integer, notaccess},
    {"1.3.6.1.2.1.158.1.4.1.1", "Information TX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.2", "Information RX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.3", "Unique Event Notification TX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.4", "Unique Event Notification RX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.5", "Duplicate Event Notification TX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.6", "Duplicate Event Notification RX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.7", "Loopback Control TX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.8", "Loopback Control RX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.9", "Variable Request TX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.10", "Variable Request RX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.11", "Variable Response TX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.12", "Variable Response RX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.13", "Organization Specific TX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.14", "Organization Specific RX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.15", "Unsupported Codes TX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.16", "Unsupported Codes RX", counter, readonly},
    {"1.3.6.1.2.1.158.1.4.1.17", "Frames Lost Due To OAM", counter, readonly},
    {},
};

// For the error symbol period, window and threshold values are split into High and Low gauges, and
// only the Low halves are writable. Every Enable flag maps through TruthValueOptions. The secs
// summary window label gives its unit as 100 ms, so a stored 10 means 10 × 100 ms, one second.
constinit const KvSNMPVarDef Dot3OamEventConfigurationVarDefs[] = {
    {" ", "IF Index", integer, notaccess},
    {"1.3.6.1.2.1.158.1.5.1.1", "Error Symbol Period Window High", guage, readonly},
    {"1.3.6.1.2.1.158.1.5.1.2", "Error Symbol Period Window Low", guage, readwrite},
    {"1.3.6.1.2.1.158.1.5.1.3", "Error Symbol Period Threshold High", guage, readonly},
    {"1.3.6.1.2.1.158.1.5.1.4", "Error Symbol Period Threshold Low", guage, readwrite},
    {"1.3.6.1.2.1.158.1.5.1.5", "Error Symbol Period Event Notification Enable", integer, readwrite,
     &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.6", "Error Frame Period Window", guage, readwrite},
    {"1.3.6.1.2.1.158.1.5.1.7", "Error Frame Period Threshold", guage, readwrite},
    {"1.3.6.1.2.1.158.1.5.1.8", "Error Frame Period Event Notification Enable", integer, readwrite,
     &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.9", "Error Frame Window", guage, readwrite},
    {"1.3.6.1.2.1.158.1.5.1.10", "Error Frame Threshold", guage, readwrite},
    {"1.3.6.1.2.1.158.1.5.1.11", "Error Frame Event Notification Enable", integer, readwrite,
     &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.12", "Error Frame Secs Summary Window (unit:100ms)", integer, readwrite},
    {"1.3.6.1.2.1.158.1.5.1.13", "Error Frame Secs Summary Threshold", integer, readwrite},
    {"1.3.6.1.2.1.158.1.5.1.14", "Error Frame Secs Event Notification Enable", integer, readwrite,
     &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.15", "Dying Gasp Enable", integer, readwrite, &TruthValueOptions},
    {"1.3.6.1.2.1.158.1.5.1.16", "Critical Event Enable", integer, readwrite, &TruthValueOptions},
    {},
};

// Two rows are not accessible: the single-space IF Index row and Event Log Index. Event Log Type
// is the only gauge column in these tables with an option list, and Value and Running Total are
// 64-bit counters.
constinit const KvSNMPVarDef Dot3OamEventLogVarDefs[] = {
    {" ", "IF Index", integer, notaccess},
    {"1.3.6.1.2.1.158.1.6.1.1", "Event Log Index", integer, notaccess},
    {"1.3.6.1.2.1.158.1.6.1.2", "Event Log Timestamp", timeticks, readonly},
    {"1.3.6.1.2.1.158.1.6.1.3", "Event Log OUI", octetstr, readonly},
    {"1.3.6.1.2.1.158.1.6.1.4", "Event Log Type", guage, readonly,
     &ErroredSymbolEventToCriticalLinkEventOptions},
    {"1.3.6.1.2.1.158.1.6.1.5", "Event Log Location", integer, readonly, &LocalRemoteOptions},
    {"1.3.6.1.2.1.158.1.6.1.6", "Event Log Window High", guage, readonly},
    {"1.3.6.1.2.1.158.1.6.1.7", "Event Log Window Low", guage, readonly},
    {"1.3.6.1.2.1.158.1.6.1.8", "Event Log  Threshold High", guage, readonly},
    {"1.3.6.1.2.1.158.1.6.1.9", "Event Log Threshold Low", guage, readonly},
    {"1.3.6.1.2.1.158.1.6.1.10", "Event Log Value", counter64, readonly},
    {"1.3.6.1.2.1.158.1.6.1.11", "Event Log Running Total", counter64, readonly},
    {"1.3.6.1.2.1.158.1.6.1.12", "Event Log Event Total", guage, readonly},
    {},
};

// Unlike the mib-2 tables above, Port here has its own OID as the first column, and the remaining
// three columns are writable.
constinit const KvSNMPVarDef LocalLoopbackConfigurationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.67.3.1.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.67.3.1.1.2", "Method", integer, readwrite, &OtherInternalExternalOptions},
    {"1.3.6.1.4.1.171.12.67.3.1.1.3", "Mode", integer, readwrite, &OtherToPhyFiberOptions},
    {"1.3.6.1.4.1.171.12.67.3.1.1.4", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Port has a single-space OID. Columns 1 to 8 form TX and RX counter pairs under four labels, 64
// through 1536; for example, .2.1.3 is 512 TX and .2.1.4 is 512 RX. Column 9 reports Status
// through OtherSuccessFailOptions.
constinit const KvSNMPVarDef LocalLoopbackResultVarDefs[] = {
    {" ", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.67.3.2.1.1", "64 TX", counter, readonly},
    {"1.3.6.1.4.1.171.12.67.3.2.1.2", "64 RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.67.3.2.1.3", "512 TX", counter, readonly},
    {"1.3.6.1.4.1.171.12.67.3.2.1.4", "512 RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.67.3.2.1.5", "1024 TX", counter, readonly},
    {"1.3.6.1.4.1.171.12.67.3.2.1.6", "1024 RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.67.3.2.1.7", "1536 TX", counter, readonly},
    {"1.3.6.1.4.1.171.12.67.3.2.1.8", "1536 RX", counter, readonly},
    {"1.3.6.1.4.1.171.12.67.3.2.1.9", "Status", integer, readonly, &OtherSuccessFailOptions},
    {},
};
