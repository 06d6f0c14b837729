#include "mibdefs/Oid_oam.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList DisabledToNonOperHalfDuplexOptions;
constinit KvOptionList PassiveActiveOptions;
constinit KvOptionList PassiveActiveUnknownOptions;
constinit KvOptionList NoLoopbackToUnknownOptions;
constinit KvOptionList IgnoreProcessOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList ErroredSymbolEventToCriticalLinkEventOptions;
constinit KvOptionList LocalRemoteOptions;
constinit KvOptionList OtherInternalExternalOptions;
constinit KvOptionList OtherToPhyFiberOptions;
constinit KvOptionList OtherSuccessFailOptions;

} // namespace

constinit const KvOptionListSlot OamOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&DisabledToNonOperHalfDuplexOptions, Vocabulary::DisabledToNonOperHalfDuplexOptions,
     KvOptionList::vtInteger},
    {&PassiveActiveOptions, Vocabulary::PassiveActiveOptions, KvOptionList::vtInteger},
    {&PassiveActiveUnknownOptions, Vocabulary::PassiveActiveUnknownOptions, KvOptionList::vtInteger},
    {&NoLoopbackToUnknownOptions, Vocabulary::NoLoopbackToUnknownOptions, KvOptionList::vtInteger},
    {&IgnoreProcessOptions, Vocabulary::IgnoreProcessOptions, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&ErroredSymbolEventToCriticalLinkEventOptions, Vocabulary::ErroredSymbolEventToCriticalLinkEventOptions,
     KvOptionList::vtInteger},
    {&LocalRemoteOptions, Vocabulary::LocalRemoteOptions, KvOptionList::vtInteger},
    {&OtherInternalExternalOptions, Vocabulary::OtherInternalExternalOptions, KvOptionList::vtInteger},
    {&OtherToPhyFiberOptions, Vocabulary::OtherToPhyFiberOptions, KvOptionList::vtInteger},
    {&OtherSuccessFailOptions, Vocabulary::OtherSuccessFailOptions, KvOptionList::vtInteger},
    {},
};

void InitOamOptionLists() {
    ConstructOptionLists(OamOptionLists);
}

void FreeOamOptionLists() {
    DestroyOptionLists(OamOptionLists);
}
