#include "mibdefs/Oid_sflow.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot SflowOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitSflowOptionLists() {
    ConstructOptionLists(SflowOptionLists);
}

void FreeSflowOptionLists() {
    DestroyOptionLists(SflowOptionLists);
}
