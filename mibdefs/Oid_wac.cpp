#include "mibdefs/Oid_wac.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList OtherDisabledEnabledOptions;
constinit KvOptionList LocalRadiusOptions;
constinit KvOptionList HttpHttpsOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherStartOptions;
constinit KvOptionList AuthenticatedAuthenticatingBlockedOptions;
constinit KvOptionList ActiveDeleteOptions;
constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList ShortRowStatusOptions;

} // namespace

constinit const KvOptionListSlot WacOptionLists[] = {
    {&OtherDisabledEnabledOptions, Vocabulary::OtherDisabledEnabledOptions, KvOptionList::vtInteger},
    {&LocalRadiusOptions, Vocabulary::LocalRadiusOptions, KvOptionList::vtInteger},
    {&HttpHttpsOptions, Vocabulary::HttpHttpsOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&AuthenticatedAuthenticatingBlockedOptions, Vocabulary::AuthenticatedAuthenticatingBlockedOptions,
     KvOptionList::vtInteger},
    {&ActiveDeleteOptions, Vocabulary::ActiveDeleteOptions, KvOptionList::vtInteger},
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitWacOptionLists() {
    ConstructOptionLists(WacOptionLists);
}

void FreeWacOptionLists() {
    DestroyOptionLists(WacOptionLists);
}
