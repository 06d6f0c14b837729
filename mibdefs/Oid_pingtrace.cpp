/*
 * Defines the ping and traceroute var-def tables under the standard ping (1.3.6.1.2.1.80) and
 * traceroute (1.3.6.1.2.1.81) MIB roots. Each root has a max-concurrent-requests scalar, a
 * writable control table and a read-only results table, and traceroute adds a per-hop table. The
 * control tables are keyed by Owner Index and Test Name, and the results and hop tables reuse
 * those two keys. The seven file-local option lists are registered in PingTraceOptionLists for
 * InitPingTraceOptionLists and FreePingTraceOptionLists.
 */
#include "mibdefs/Oid_pingtrace.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Four of these name address-type vocabularies, and each row's pointer decides which one it uses.
// For example, ping control uses Ipv4ToDnsOptions while traceroute control uses
// Ipv4Ipv6DnsOptions.
constinit KvOptionList Ipv4ToDnsOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList Ipv4Ipv6DnsUpperOptions;
constinit KvOptionList Ipv4Ipv6DnsOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList UnknownIpv4Ipv6DnsUpperOptions;

} // namespace

// All slots are vtInteger, and the empty entry ends the table.
constinit const KvOptionListSlot PingTraceOptionLists[] = {
    {&Ipv4ToDnsOptions, Vocabulary::Ipv4ToDnsOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&Ipv4Ipv6DnsUpperOptions, Vocabulary::Ipv4Ipv6DnsUpperOptions, KvOptionList::vtInteger},
    {&Ipv4Ipv6DnsOptions, Vocabulary::Ipv4Ipv6DnsOptions, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&UnknownIpv4Ipv6DnsUpperOptions, Vocabulary::UnknownIpv4Ipv6DnsUpperOptions, KvOptionList::vtInteger},
    {},
};

// FreePingTraceOptionLists below passes this same slot table to DestroyOptionLists.
void InitPingTraceOptionLists() {
    ConstructOptionLists(PingTraceOptionLists);
}

void FreePingTraceOptionLists() {
    DestroyOptionLists(PingTraceOptionLists);
}

// This is a scalar, which SNMP reads at 1.3.6.1.2.1.80.1.1.0.
constinit const KvSNMPVarDef PingMaxConcurrentRequestsVarDefs[] = {
    {"1.3.6.1.2.1.80.1.1", "Max. Concurrent Requests", guage, readonly},
    {},
};

// Both key rows are display strings, so in SNMP each one is encoded as a length followed by its
// characters. Owner "a" and test "t" give the suffix .1.97.1.116 after a column OID. Columns 5, 9
// to 16 and 20 to 22 are not listed.
constinit const KvSNMPVarDef PingControlVarDefs[] = {
    {"1.3.6.1.2.1.80.1.2.1.1", "Owner Index", displaystr, notaccess},
    {"1.3.6.1.2.1.80.1.2.1.2", "Test Name", displaystr, notaccess},
    {"1.3.6.1.2.1.80.1.2.1.3", "Target Address Type", integer, readwrite, &Ipv4ToDnsOptions},
    {"1.3.6.1.2.1.80.1.2.1.4", "Target Address", inetaddress, readwrite},
    {"1.3.6.1.2.1.80.1.2.1.6", "Timeout", guage, readwrite},
    {"1.3.6.1.2.1.80.1.2.1.7", "Probe Count", guage, readwrite},
    {"1.3.6.1.2.1.80.1.2.1.8", "Admin Status", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.80.1.2.1.17", "Descriptive Name", displaystr, readwrite},
    {"1.3.6.1.2.1.80.1.2.1.18", "Source Address Type", integer, readwrite, &Ipv4ToDnsOptions},
    {"1.3.6.1.2.1.80.1.2.1.19", "Source Address", inetaddress, readwrite},
    {"1.3.6.1.2.1.80.1.2.1.23", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// The first two rows carry a blank OID string rather than a column OID. This table is keyed by the
// control table's Owner Index and Test Name, so these rows stand for those two key parts, not for
// columns of their own.
constinit const KvSNMPVarDef PingResultsVarDefs[] = {
    {" ", "Owner Index", displaystr, notaccess},
    {" ", "Test Name", displaystr, notaccess},
    {"1.3.6.1.2.1.80.1.3.1.1", "Operation State", integer, readonly, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.80.1.3.1.2", "IP Target Address Type", integer, readonly, &Ipv4Ipv6DnsUpperOptions},
    {"1.3.6.1.2.1.80.1.3.1.3", "IP Target Address", inetaddress, readonly},
    {"1.3.6.1.2.1.80.1.3.1.4", "Min Rtt", guage, readonly},
    {"1.3.6.1.2.1.80.1.3.1.5", "Max. Rtt", guage, readonly},
    {"1.3.6.1.2.1.80.1.3.1.6", "Average Rtt", guage, readonly},
    {"1.3.6.1.2.1.80.1.3.1.7", "Probe Responses", guage, readonly},
    {"1.3.6.1.2.1.80.1.3.1.8", "Sent Probes", guage, readonly},
    {},
};

constinit const KvSNMPVarDef TraceRouteMaxConcurrentRequestsVarDefs[] = {
    {"1.3.6.1.2.1.81.1.1", "Max. Concurrent Requests", guage, readonly},
    {},
};

// Create Hops Entries is the one row in this file that uses TruthValueOptions.
constinit const KvSNMPVarDef TraceRouteControlVarDefs[] = {
    {"1.3.6.1.2.1.81.1.2.1.1", "Owner Index", displaystr, notaccess},
    {"1.3.6.1.2.1.81.1.2.1.2", "Test Name", displaystr, notaccess},
    {"1.3.6.1.2.1.81.1.2.1.3", "Target Address Type", integer, readwrite, &Ipv4Ipv6DnsOptions},
    {"1.3.6.1.2.1.81.1.2.1.4", "Target Address", inetaddress, readwrite},
    {"1.3.6.1.2.1.81.1.2.1.7", "Timeout", guage, readwrite},
    {"1.3.6.1.2.1.81.1.2.1.8", "Probes Per Hop", guage, readwrite},
    {"1.3.6.1.2.1.81.1.2.1.9", "Port", guage, readwrite},
    {"1.3.6.1.2.1.81.1.2.1.10", "Max. TTL", guage, readwrite},
    {"1.3.6.1.2.1.81.1.2.1.21", "Admin Status", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.81.1.2.1.22", "Descriptive Name", displaystr, readwrite},
    {"1.3.6.1.2.1.81.1.2.1.25", "Create Hops Entries", integer, readwrite, &TruthValueOptions},
    {"1.3.6.1.2.1.81.1.2.1.27", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// Uses the same blank-OID key rows as the ping results table, followed by columns 1 to 7 with no
// gaps.
constinit const KvSNMPVarDef TraceRouteResultsVarDefs[] = {
    {" ", "Owner Index", displaystr, notaccess},
    {" ", "Test Name", displaystr, notaccess},
    {"1.3.6.1.2.1.81.1.3.1.1", "Operation State", integer, readonly, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.81.1.3.1.2", "Current Hop Count", guage, readonly},
    {"1.3.6.1.2.1.81.1.3.1.3", "Current Probe Count", guage, readonly},
    {"1.3.6.1.2.1.81.1.3.1.4", "IP Target Address Type", integer, readonly, &Ipv4Ipv6DnsUpperOptions},
    {"1.3.6.1.2.1.81.1.3.1.5", "IP Target Address", inetaddress, readonly},
    {"1.3.6.1.2.1.81.1.3.1.6", "Test Attempts", guage, readonly},
    {"1.3.6.1.2.1.81.1.3.1.7", "Test Successes", guage, readonly},
    {},
};

// Keyed by Owner Index, Test Name and Hop Index, and only Hop Index has a column of its own here.
// Its address type uses UnknownIpv4Ipv6DnsUpperOptions, a list that no other table uses.
constinit const KvSNMPVarDef TraceRouteHopsVarDefs[] = {
    {" ", "Owner Index", displaystr, notaccess},
    {" ", "Test Name", displaystr, notaccess},
    {"1.3.6.1.2.1.81.1.5.1.1", "Hop Index", guage, notaccess},
    {"1.3.6.1.2.1.81.1.5.1.2", "IP Target Address Type", integer, readonly, &UnknownIpv4Ipv6DnsUpperOptions},
    {"1.3.6.1.2.1.81.1.5.1.3", "IP Target Address", inetaddress, readonly},
    {"1.3.6.1.2.1.81.1.5.1.4", "Min Rtt", guage, readonly},
    {"1.3.6.1.2.1.81.1.5.1.5", "Max. Rtt", guage, readonly},
    {"1.3.6.1.2.1.81.1.5.1.6", "Average Rtt", guage, readonly},
    {"1.3.6.1.2.1.81.1.5.1.7", "Rtt Sum of Squares", guage, readonly},
    {"1.3.6.1.2.1.81.1.5.1.8", "Sent Probes", guage, readonly},
    {"1.3.6.1.2.1.81.1.5.1.9", "Probe Responses", guage, readonly},
    {},
};
