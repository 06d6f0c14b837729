#include "mibdefs/Oid_ospfv3.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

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

void InitOspfv3OptionLists() {
    ConstructOptionLists(Ospfv3OptionLists);
}

void FreeOspfv3OptionLists() {
    DestroyOptionLists(Ospfv3OptionLists);
}
