#include "mibdefs/Oid_dot3unit.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList DisabledEnabledXmitAndRcvOptions;
constinit KvOptionList DisabledToEnabledXmitAndRcvOptions;
constinit KvOptionList UnknownHalfDuplexFullDuplexOptions;

} // namespace

constinit const KvOptionListSlot Dot3OptionLists[] = {
    {&DisabledEnabledXmitAndRcvOptions, Vocabulary::DisabledEnabledXmitAndRcvOptions,
     KvOptionList::vtInteger},
    {&DisabledToEnabledXmitAndRcvOptions, Vocabulary::DisabledToEnabledXmitAndRcvOptions,
     KvOptionList::vtInteger},
    {&UnknownHalfDuplexFullDuplexOptions, Vocabulary::UnknownHalfDuplexFullDuplexOptions,
     KvOptionList::vtInteger},
    {},
};

void InitDot3OptionLists() {
    ConstructOptionLists(Dot3OptionLists);
}

void FreeDot3OptionLists() {
    DestroyOptionLists(Dot3OptionLists);
}
