#include "mibdefs/Oid_arpspoofingprevent.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList ShortRowStatusOptions;

} // namespace

constinit const KvOptionListSlot ArpSpoofingPreventOptionLists[] = {
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitArpSpoofingPreventOptionLists() {
    ConstructOptionLists(ArpSpoofingPreventOptionLists);
}

void FreeArpSpoofingPreventOptionLists() {
    DestroyOptionLists(ArpSpoofingPreventOptionLists);
}
