#include "mibdefs/Oid_switchmgmt.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList OtherCfgLogAllOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList LinkUpLinkDownOptions;
constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList OtherUploadDownloadOptions;
constinit KvOptionList Ipv4Options;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList OtherStartOptions;
constinit KvOptionList LetterFromZeroOptions;
constinit KvOptionList LetterFromOneOptions;
constinit KvOptionList DirFileOptions;
constinit KvOptionList NoneStartOptions;
constinit KvOptionList NoneRecursiveOptions;
constinit KvOptionList NoneStartFileToFileOptions;

} // namespace

constinit const KvOptionListSlot SwitchMgmtOptionLists[] = {
    {&OtherCfgLogAllOptions, Vocabulary::OtherCfgLogAllOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&LinkUpLinkDownOptions, Vocabulary::LinkUpLinkDownOptions, KvOptionList::vtInteger},
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&OtherUploadDownloadOptions, Vocabulary::OtherUploadDownloadOptions, KvOptionList::vtInteger},
    {&Ipv4Options, Vocabulary::Ipv4Options, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&LetterFromZeroOptions, Vocabulary::LetterFromZeroOptions, KvOptionList::vtInteger},
    {&LetterFromOneOptions, Vocabulary::LetterFromOneOptions, KvOptionList::vtInteger},
    {&DirFileOptions, Vocabulary::DirFileOptions, KvOptionList::vtInteger},
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&NoneRecursiveOptions, Vocabulary::NoneRecursiveOptions, KvOptionList::vtInteger},
    {&NoneStartFileToFileOptions, Vocabulary::NoneStartFileToFileOptions, KvOptionList::vtInteger},
    {},
};

void InitSwitchMgmtOptionLists() {
    ConstructOptionLists(SwitchMgmtOptionLists);
}

void FreeSwitchMgmtOptionLists() {
    DestroyOptionLists(SwitchMgmtOptionLists);
}
