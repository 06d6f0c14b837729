#include "mibdefs/Oid_macvlan.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList StaticToJwacOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot MacVlanOptionLists[] = {
    {&StaticToJwacOptions, Vocabulary::StaticToJwacOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitMacVlanOptionLists() {
    ConstructOptionLists(MacVlanOptionLists);
}

void FreeMacVlanOptionLists() {
    DestroyOptionLists(MacVlanOptionLists);
}
