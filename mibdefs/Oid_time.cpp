/*
 * Defines the time tables: the current clock, system time readings, summer time and the network
 * time servers. Four option lists private to this unit go into the slot table for the Init and
 * Free pair, and the var-defs point to them. InitTimeOptionLists must therefore run before those
 * entries' lists are read.
 */
#include "mibdefs/Oid_time.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList TruthValueOptions;
constinit KvOptionList DisabledRepeatingAnnualOptions;
constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList SystemServer1Server2Options;

} // namespace

constinit const KvOptionListSlot TimeOptionLists[] = {
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&DisabledRepeatingAnnualOptions, Vocabulary::DisabledRepeatingAnnualOptions, KvOptionList::vtInteger},
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&SystemServer1Server2Options, Vocabulary::SystemServer1Server2Options, KvOptionList::vtInteger},
    {},
};

void InitTimeOptionLists() {
    ConstructOptionLists(TimeOptionLists);
}

void FreeTimeOptionLists() {
    DestroyOptionLists(TimeOptionLists);
}

// The clock is the only datetime entry, and its label carries a sample of the expected form.
constinit const KvSNMPVarDef CurrentTimeVarDefs[] = {
    {"1.3.6.1.4.1.171.12.10.1", "Time Capacity", bitstr, readonly},
    {"1.3.6.1.4.1.171.12.10.2", "Current Clock(Example 1992-5-26,13:30:15.0)", datetime, readwrite},
    {"1.3.6.1.4.1.171.12.10.3", "Clock Reset On Reboot", integer, readonly, &TruthValueOptions},
    {},
};

// Three read-only display strings and a writable time zone whose range appears only in its label;
// the entry itself sets no bound.
constinit const KvSNMPVarDef SystemTimeSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.10.10.1", "Current Time", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.10.10.2", "Up Time", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.10.10.3", "Boot Time", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.10.10.4", "Time Zone (-779-839)", integer, readwrite},
    {},
};

// State picks from DisabledRepeatingAnnualOptions; the Repeat and Annual start and end values are
// octet strings.
constinit const KvSNMPVarDef SummerTimeVarDefs[] = {
    {"1.3.6.1.4.1.171.12.10.12.1", "State", integer, readwrite, &DisabledRepeatingAnnualOptions},
    {"1.3.6.1.4.1.171.12.10.12.2", "Offset", integer, readwrite},
    {"1.3.6.1.4.1.171.12.10.12.3", "Repeat Start", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.10.12.4", "Repeat End", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.10.12.5", "Annual Start", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.10.12.6", "Annual End", octetstr, readwrite},
    {},
};

// Placed after summer time although its OID node (10.11) comes before it, so table order here does
// not follow OID order. The poll range, like the time zone range, is label text only.
constinit const KvSNMPVarDef NetworkTimeSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.10.11.1", "Network Time State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.10.11.2", "Time Source", integer, readonly, &SystemServer1Server2Options},
    {"1.3.6.1.4.1.171.12.10.11.3", "Server 1 IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.10.11.4", "Server 2 IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.10.11.5", "Poll Interval (30-99999 sec)", integer, readwrite},
    {},
};
