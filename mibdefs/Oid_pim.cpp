#include "mibdefs/Oid_pim.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList OtherDisabledEnabled012Options;
constinit KvOptionList DenseSparseSparseDenseOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList NeverImmediatelyOptions;
constinit KvOptionList NoneStaticDynamicOptions;
constinit KvOptionList TruthValueOptions;

} // namespace

constinit const KvOptionListSlot PimOptionLists[] = {
    {&OtherDisabledEnabled012Options, Vocabulary::OtherDisabledEnabled012Options, KvOptionList::vtInteger},
    {&DenseSparseSparseDenseOptions, Vocabulary::DenseSparseSparseDenseOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&NeverImmediatelyOptions, Vocabulary::NeverImmediatelyOptions, KvOptionList::vtInteger},
    {&NoneStaticDynamicOptions, Vocabulary::NoneStaticDynamicOptions, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {},
};

void InitPimOptionLists() {
    ConstructOptionLists(PimOptionLists);
}

void FreePimOptionLists() {
    DestroyOptionLists(PimOptionLists);
}
