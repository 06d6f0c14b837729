/*
 * Defines historical per-port traffic and error counters and historical CPU and memory utilization
 * as var-def tables under 1.3.6.1.4.1.171.12.66.2. The two file-local option lists serve only the
 * packet table's Time and Type entries. InitHistoryOptionLists and FreeHistoryOptionLists pass
 * both lists through HistoryOptionLists to ConstructOptionLists and DestroyOptionLists. The error
 * and utilization tables begin with entries whose OID is a single space rather than a dotted OID,
 * and those entries carry no option list. Every array ends with an empty entry.
 */
#include "mibdefs/Oid_history.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList FifteenMinuteOneDayOptions;
constinit KvOptionList Slot1ToSlot5Options;

} // namespace

constinit const KvOptionListSlot HistoryOptionLists[] = {
    {&FifteenMinuteOneDayOptions, Vocabulary::FifteenMinuteOneDayOptions, KvOptionList::vtInteger},
    {&Slot1ToSlot5Options, Vocabulary::Slot1ToSlot5Options, KvOptionList::vtInteger},
    {},
};

void InitHistoryOptionLists() {
    ConstructOptionLists(HistoryOptionLists);
}

void FreeHistoryOptionLists() {
    DestroyOptionLists(HistoryOptionLists);
}

// Three notaccess entries come first: Port, Time and Type. Time and Type are the only users of
// this file's two option lists, even though both are notaccess. All counters are readonly
// counter64. The six frame-size receive counters occupy columns 8 to 13, and datetime start and
// end times occupy columns 17 and 18.
constinit const KvSNMPVarDef HistoricalPacketsCounterVarDefs[] = {
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.2", "Time", integer, notaccess, &FifteenMinuteOneDayOptions},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.3", "Type", integer, notaccess, &Slot1ToSlot5Options},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.4", "Packets TX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.5", "Bytes TX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.6", "Packets RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.7", "Bytes RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.8", "0-64 RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.9", "65-127 RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.10", "128-255 Rx", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.11", "256-511 RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.12", "512-1023 RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.13", "1024-1518 RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.14", "Unicast RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.15", "Multicast RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.16", "Broadcast RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.17", "Start Time", datetime, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.1.1.18", "End Time", datetime, readonly},
    {},
};

// The first three entries repeat the packet table's Port, Time and Type labels, but each holds
// only a single-space OID and no option list. Dotted columns start at 66.2.1.2.1.1, so Fragment RX
// is column 1 although it is the fourth entry, and Error End Time is column 10 as the thirteenth
// entry.
constinit const KvSNMPVarDef HistoricalErrorCounterVarDefs[] = {
    {" ", "Port", integer, notaccess},
    {" ", "Time", integer, notaccess},
    {" ", "Type", integer, notaccess},
    {"1.3.6.1.4.1.171.12.66.2.1.2.1.1", "Fragment RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.2.1.2", "Jabber Packets RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.2.1.3", "Oversize Packets RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.2.1.4", "Undersize Packets RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.2.1.5", "Alignment Errors RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.2.1.6", "Unknown Control Packets RX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.2.1.7", "Collision TX", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.2.1.8", "Droped Packets", counter64, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.2.1.9", "Error Start Time", datetime, readonly},
    {"1.3.6.1.4.1.171.12.66.2.1.2.1.10", "Error End Time", datetime, readonly},
    {},
};

// Two single-space entries, Time and Type, lead this table, with no Port entry. The CPU and memory
// values are readonly integers rather than counter64.
constinit const KvSNMPVarDef HistoricalUtilizationVarDefs[] = {
    {" ", "Time", integer, notaccess},
    {" ", "Type", integer, notaccess},
    {"1.3.6.1.4.1.171.12.66.2.2.1.1.1", "CPU Utilization", integer, readonly},
    {"1.3.6.1.4.1.171.12.66.2.2.1.1.2", "Memory Utilization", integer, readonly},
    {"1.3.6.1.4.1.171.12.66.2.2.1.1.3", "Utilization Start Time", datetime, readonly},
    {"1.3.6.1.4.1.171.12.66.2.2.1.1.4", "Utilization End Time", datetime, readonly},
    {},
};
