#include "mibdefs/Oid_privatevlan.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList RowStatusOptions;
constinit KvOptionList IsolatedCommunityOptions;

} // namespace

constinit const KvOptionListSlot PrivateVlanOptionLists[] = {
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&IsolatedCommunityOptions, Vocabulary::IsolatedCommunityOptions, KvOptionList::vtInteger},
    {},
};

void InitPrivateVlanOptionLists() {
    ConstructOptionLists(PrivateVlanOptionLists);
}

void FreePrivateVlanOptionLists() {
    DestroyOptionLists(PrivateVlanOptionLists);
}
