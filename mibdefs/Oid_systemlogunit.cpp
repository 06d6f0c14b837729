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
