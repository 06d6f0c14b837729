#include "mibdefs/Oid_history.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList FifteenMinuteOneDayOptions;
constinit KvOptionList Slot1ToSlot5Options;

} // namespace

constinit const KvOptionListSlot HistoryOptionLists[] = {
    {&FifteenMinuteOneDayOptions, Vocabulary::FifteenMinuteOneDayOptions, KvOptionList::vtInteger},
    {&Slot1ToSlot5Options, Vocabulary::Slot1ToSlot5Options, KvOptionList::vtInteger},
    {},
};

void InitHistoryOptionLists() {
    ConstructOptionLists(HistoryOptionLists);
}

void FreeHistoryOptionLists() {
    DestroyOptionLists(HistoryOptionLists);
}
