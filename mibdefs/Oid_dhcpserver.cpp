#include "mibdefs/Oid_dhcpserver.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList BroadcastToHybidOptions;
constinit KvOptionList PredefinedInfiniteOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList EthernetIeee802Options;
constinit KvOptionList EthernetIee802Options;
constinit KvOptionList ManualAutomaticOptions;
constinit KvOptionList NoneStartOptions;
constinit KvOptionList PingGratuitousArpOptions;
constinit KvOptionList Duration1minToDuration30minOptions;

} // namespace

constinit const KvOptionListSlot DhcpServerOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&BroadcastToHybidOptions, Vocabulary::BroadcastToHybidOptions, KvOptionList::vtInteger},
    {&PredefinedInfiniteOptions, Vocabulary::PredefinedInfiniteOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&EthernetIeee802Options, Vocabulary::EthernetIeee802Options, KvOptionList::vtInteger},
    {&EthernetIee802Options, Vocabulary::EthernetIee802Options, KvOptionList::vtInteger},
    {&ManualAutomaticOptions, Vocabulary::ManualAutomaticOptions, KvOptionList::vtInteger},
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&PingGratuitousArpOptions, Vocabulary::PingGratuitousArpOptions, KvOptionList::vtInteger},
    {&Duration1minToDuration30minOptions, Vocabulary::Duration1minToDuration30minOptions,
     KvOptionList::vtInteger},
    {},
};

void InitDhcpServerOptionLists() {
    ConstructOptionLists(DhcpServerOptionLists);
}

void FreeDhcpServerOptionLists() {
    DestroyOptionLists(DhcpServerOptionLists);
}
