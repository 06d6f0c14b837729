/*
 * Describes the sFlow MIB objects as four SNMP variable tables (general settings, receiver, flow
 * sampler and counter poller) and owns the two integer option lists their enumerated columns point
 * at. The option lists are private to this file and are built and torn down only through
 * InitSflowOptionLists and FreeSflowOptionLists. Those two calls therefore bracket any use of an
 * entry's option list. Every table ends with an empty entry, because the header declares the
 * arrays without a size.
 */
#include "mibdefs/Oid_sflow.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// File-local, so these are separate objects from same-named lists in other modules; their contents
// are set up only by InitSflowOptionLists.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

// Ties each list object to its vocabulary and the integer value type; the empty last slot marks
// the end of the table.
constinit const KvOptionListSlot SflowOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitSflowOptionLists() {
    ConstructOptionLists(SflowOptionLists);
}

void FreeSflowOptionLists() {
    DestroyOptionLists(SflowOptionLists);
}

// Scalars under one subtree; only Agent State is writable, and it maps its integer through the
// enabled/disabled list.
constinit const KvSNMPVarDef SFlowGeneralInformationSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.36.1.1", "Version", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.36.1.2", "Agent Address", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.36.1.3", "Agent State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.36.1.7", "IPv6 Address", ipv6address, readonly},
    {},
};

// Receiver rows; Index and Owner are not-accessible, so only the readwrite columns hold values a
// user can change.
constinit const KvSNMPVarDef SFlowReceiverVarDefs[] = {
    {"1.3.6.1.4.1.171.12.36.1.4.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.36.1.4.1.2", "Owner", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.36.1.4.1.3", "Timeout", integer, readwrite},
    {"1.3.6.1.4.1.171.12.36.1.4.1.4", "Maximum Datagram Size", integer, readwrite},
    {"1.3.6.1.4.1.171.12.36.1.4.1.5", "Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.36.1.4.1.6", "Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.36.1.4.1.7", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.36.1.4.1.8", "IPv6 Address", ipv6address, readwrite},
    {},
};

constinit const KvSNMPVarDef SFlowFlowSamplerVarDefs[] = {
    {"1.3.6.1.4.1.171.12.36.1.5.1.1", "Data Source", integer, notaccess},
    {"1.3.6.1.4.1.171.12.36.1.5.1.3", "Receiver", integer, notaccess},
    {"1.3.6.1.4.1.171.12.36.1.5.1.4", "Packet Sampling RX Rate", integer, readwrite},
    {"1.3.6.1.4.1.171.12.36.1.5.1.5", "Maximum Header Size", integer, readwrite},
    {"1.3.6.1.4.1.171.12.36.1.5.1.6", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.36.1.5.1.7", "Packet Sampling TX Rate", integer, readwrite},
    {},
};

constinit const KvSNMPVarDef SFlowCounterPollerVarDefs[] = {
    {"1.3.6.1.4.1.171.12.36.1.6.1.1", "Data Source", integer, notaccess},
    {"1.3.6.1.4.1.171.12.36.1.6.1.3", "Receiver", integer, notaccess},
    {"1.3.6.1.4.1.171.12.36.1.6.1.4", "Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.36.1.6.1.5", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};
