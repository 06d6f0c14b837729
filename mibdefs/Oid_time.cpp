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
