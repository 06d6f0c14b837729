#include "mibdefs/Oid_filternetbios.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;

} // namespace

constinit const KvOptionListSlot FilterNetbiosOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {},
};

void InitFilterNetbiosOptionLists() {
    ConstructOptionLists(FilterNetbiosOptionLists);
}

void FreeFilterNetbiosOptionLists() {
    DestroyOptionLists(FilterNetbiosOptionLists);
}
