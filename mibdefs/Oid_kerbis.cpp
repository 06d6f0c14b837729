#include "mibdefs/Oid_kerbis.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList OtherDisabledEnabledOptions;
constinit KvOptionList StrictFuzzyOptions;
constinit KvOptionList NormalExhaustedOptions;

} // namespace

constinit const KvOptionListSlot KerbisOptionLists[] = {
    {&OtherDisabledEnabledOptions, Vocabulary::OtherDisabledEnabledOptions, KvOptionList::vtInteger},
    {&StrictFuzzyOptions, Vocabulary::StrictFuzzyOptions, KvOptionList::vtInteger},
    {&NormalExhaustedOptions, Vocabulary::NormalExhaustedOptions, KvOptionList::vtInteger},
    {},
};

void InitKerbisOptionLists() {
    ConstructOptionLists(KerbisOptionLists);
}

void FreeKerbisOptionLists() {
    DestroyOptionLists(KerbisOptionLists);
}
