#include "mibdefs/Oid_subnetvlan.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList RowStatusOptions;
constinit KvOptionList MacBasedSubnetBasedOptions;

} // namespace

constinit const KvOptionListSlot SubnetVlanOptionLists[] = {
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&MacBasedSubnetBasedOptions, Vocabulary::MacBasedSubnetBasedOptions, KvOptionList::vtInteger},
    {},
};

void InitSubnetVlanOptionLists() {
    ConstructOptionLists(SubnetVlanOptionLists);
}

void FreeSubnetVlanOptionLists() {
    DestroyOptionLists(SubnetVlanOptionLists);
}
