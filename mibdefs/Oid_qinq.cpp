#include "mibdefs/Oid_qinq.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList NniUniOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList AddReplaceOptions;

} // namespace

constinit const KvOptionListSlot QinqOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&NniUniOptions, Vocabulary::NniUniOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&AddReplaceOptions, Vocabulary::AddReplaceOptions, KvOptionList::vtInteger},
    {},
};

void InitQinqOptionLists() {
    ConstructOptionLists(QinqOptionLists);
}

void FreeQinqOptionLists() {
    DestroyOptionLists(QinqOptionLists);
}
