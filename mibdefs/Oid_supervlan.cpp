#include "mibdefs/Oid_supervlan.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList ActiveInactiveOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot SuperVlanOptionLists[] = {
    {&ActiveInactiveOptions, Vocabulary::ActiveInactiveOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitSuperVlanOptionLists() {
    ConstructOptionLists(SuperVlanOptionLists);
}

void FreeSuperVlanOptionLists() {
    DestroyOptionLists(SuperVlanOptionLists);
}
