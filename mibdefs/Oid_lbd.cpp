#include "mibdefs/Oid_lbd.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList VlanBasedPortBasedOptions;
constinit KvOptionList LoopTrapModeOptions;
constinit KvOptionList NormalToNoneOptions;

} // namespace

constinit const KvOptionListSlot LbdOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&VlanBasedPortBasedOptions, Vocabulary::VlanBasedPortBasedOptions, KvOptionList::vtInteger},
    {&LoopTrapModeOptions, Vocabulary::LoopTrapModeOptions, KvOptionList::vtInteger},
    {&NormalToNoneOptions, Vocabulary::NormalToNoneOptions, KvOptionList::vtInteger},
    {},
};

void InitLbdOptionLists() {
    ConstructOptionLists(LbdOptionLists);
}

void FreeLbdOptionLists() {
    DestroyOptionLists(LbdOptionLists);
}
