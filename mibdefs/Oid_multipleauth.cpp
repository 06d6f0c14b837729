#include "mibdefs/Oid_multipleauth.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList HostbasedPortbasedOptions;
constinit KvOptionList NoneToMacImpbOptions;
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList BlockLocalPermitOptions;
constinit KvOptionList UppercaseLowercaseOptions;
constinit KvOptionList NoneToDotOptions;
constinit KvOptionList DelimiterNumber1ToDelimiterNumber5Options;

} // namespace

constinit const KvOptionListSlot MultipleAuthOptionLists[] = {
    {&HostbasedPortbasedOptions, Vocabulary::HostbasedPortbasedOptions, KvOptionList::vtInteger},
    {&NoneToMacImpbOptions, Vocabulary::NoneToMacImpbOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&BlockLocalPermitOptions, Vocabulary::BlockLocalPermitOptions, KvOptionList::vtInteger},
    {&UppercaseLowercaseOptions, Vocabulary::UppercaseLowercaseOptions, KvOptionList::vtInteger},
    {&NoneToDotOptions, Vocabulary::NoneToDotOptions, KvOptionList::vtInteger},
    {&DelimiterNumber1ToDelimiterNumber5Options, Vocabulary::DelimiterNumber1ToDelimiterNumber5Options,
     KvOptionList::vtInteger},
    {},
};

void InitMultipleAuthOptionLists() {
    ConstructOptionLists(MultipleAuthOptionLists);
}

void FreeMultipleAuthOptionLists() {
    DestroyOptionLists(MultipleAuthOptionLists);
}
