/*
 * Defines the system log tables: the global switch, the log-saving method, the clear-log triggers
 * and the log host table. Eight option lists private to this unit go into the slot table that
 * InitSystemLogOptionLists and FreeSystemLogOptionLists pass to the shared helpers. The var-defs
 * point at these lists by address, so Init has to run before the lists are used.
 */
#include "mibdefs/Oid_systemlogunit.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList TimeIntervalOnDemandLogTriggerOptions;
constinit KvOptionList OtherStartOptions;
constinit KvOptionList SwSysLogServerIndex1ToSwSysLogServerIndex4Options;
constinit KvOptionList Local0ToLocal7Options;
constinit KvOptionList WarningToDebugOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList Ipv4Ipv6Options;

} // namespace

// Eight integer-valued slots, one per list above, closed by an empty entry.
constinit const KvOptionListSlot SystemLogOptionLists[] = {
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&TimeIntervalOnDemandLogTriggerOptions, Vocabulary::TimeIntervalOnDemandLogTriggerOptions,
     KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&SwSysLogServerIndex1ToSwSysLogServerIndex4Options,
     Vocabulary::SwSysLogServerIndex1ToSwSysLogServerIndex4Options, KvOptionList::vtInteger},
    {&Local0ToLocal7Options, Vocabulary::Local0ToLocal7Options, KvOptionList::vtInteger},
    {&WarningToDebugOptions, Vocabulary::WarningToDebugOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&Ipv4Ipv6Options, Vocabulary::Ipv4Ipv6Options, KvOptionList::vtInteger},
    {},
};

void InitSystemLogOptionLists() {
    ConstructOptionLists(SystemLogOptionLists);
}

void FreeSystemLogOptionLists() {
    DestroyOptionLists(SystemLogOptionLists);
}

constinit const KvSNMPVarDef SystemLogGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.12.1", "Global State", integer, readwrite, &DisabledEnabledOptions},
    {},
};

// Method comes from TimeIntervalOnDemandLogTriggerOptions; Time Interval is a plain integer with
// no list or bound of its own.
constinit const KvSNMPVarDef LogSaveControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.12.3.1", "Method", integer, readwrite, &TimeIntervalOnDemandLogTriggerOptions},
    {"1.3.6.1.4.1.171.12.12.3.2", "Time Interval", integer, readwrite},
    {},
};

constinit const KvSNMPVarDef SystemLogClearLogSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.12.4.1", "Clear Log", integer, readwrite, &OtherStartOptions},
    {},
};

// Both entries are writable: the unit ID, and the trigger, which reuses OtherStartOptions from
// Clear Log.
constinit const KvSNMPVarDef SystemLogClearDangerousLogSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.12.4.2.1", "Clear Dangerous Unit ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.12.4.2.2", "Clear Dangerous Log", integer, readwrite, &OtherStartOptions},
    {},
};

// Log host rows. The not-accessible Index still carries an option list, so its value can be shown
// by name, and column 2 is not listed. IP Address is an inetaddress that sits beside Address Type,
// whose values come from Ipv4Ipv6Options.
constinit const KvSNMPVarDef SystemLogHostVarDefs[] = {
    {"1.3.6.1.4.1.171.12.12.2.1.1", "Index", integer, notaccess,
     &SwSysLogServerIndex1ToSwSysLogServerIndex4Options},
    {"1.3.6.1.4.1.171.12.12.2.1.3", "Facility", integer, readwrite, &Local0ToLocal7Options},
    {"1.3.6.1.4.1.171.12.12.2.1.4", "Severity", integer, readwrite, &WarningToDebugOptions},
    {"1.3.6.1.4.1.171.12.12.2.1.5", "UDP Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.12.2.1.6", "State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.12.2.1.7", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.12.2.1.8", "Address Type", integer, readwrite, &Ipv4Ipv6Options},
    {"1.3.6.1.4.1.171.12.12.2.1.9", "IP Address", inetaddress, readwrite},
    {},
};
