#include "mibdefs/Oid_timerange.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList ShortRowStatusOptions;

} // namespace

constinit const KvOptionListSlot TimeRangeOptionLists[] = {
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitTimeRangeOptionLists() {
    ConstructOptionLists(TimeRangeOptionLists);
}

void FreeTimeRangeOptionLists() {
    DestroyOptionLists(TimeRangeOptionLists);
}
