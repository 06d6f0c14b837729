#include "mibdefs/Oid_vrrp.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot VrrpOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitVrrpOptionLists() {
    ConstructOptionLists(VrrpOptionLists);
}

void FreeVrrpOptionLists() {
    DestroyOptionLists(VrrpOptionLists);
}
