#include "mibdefs/Oid_poe.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList DenyNextPortDenyLowPriorityPortOptions;
constinit KvOptionList NormalPoeOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherEnableDisableOptions;
constinit KvOptionList CriticalHighLowOptions;
constinit KvOptionList Class0ToUserDefinedOptions;
constinit KvOptionList OnOffErrorOptions;

} // namespace

constinit const KvOptionListSlot PoeOptionLists[] = {
    {&DenyNextPortDenyLowPriorityPortOptions, Vocabulary::DenyNextPortDenyLowPriorityPortOptions,
     KvOptionList::vtInteger},
    {&NormalPoeOptions, Vocabulary::NormalPoeOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherEnableDisableOptions, Vocabulary::OtherEnableDisableOptions, KvOptionList::vtInteger},
    {&CriticalHighLowOptions, Vocabulary::CriticalHighLowOptions, KvOptionList::vtInteger},
    {&Class0ToUserDefinedOptions, Vocabulary::Class0ToUserDefinedOptions, KvOptionList::vtInteger},
    {&OnOffErrorOptions, Vocabulary::OnOffErrorOptions, KvOptionList::vtInteger},
    {},
};

void InitPoeOptionLists() {
    ConstructOptionLists(PoeOptionLists);
}

void FreePoeOptionLists() {
    DestroyOptionLists(PoeOptionLists);
}
