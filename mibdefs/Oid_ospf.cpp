#include "mibdefs/Oid_ospf.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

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

void InitOspfOptionLists() {
    ConstructOptionLists(OspfOptionLists);
}

void FreeOspfOptionLists() {
    DestroyOptionLists(OspfOptionLists);
}
