#include "mibdefs/Oid_jwac.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList QuarantineServerJwacLoginPageOptions;
constinit KvOptionList HttpHttpsOptions;
constinit KvOptionList LocalToEapMd5Options;
constinit KvOptionList JapaneseEnglishOptions;
constinit KvOptionList AllTcpUdpOptions;
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList ActiveInactiveOptions;
constinit KvOptionList AuthenticatedAuthenticatingBlockedOptions;
constinit KvOptionList ActiveDeleteOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot JwacOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&QuarantineServerJwacLoginPageOptions, Vocabulary::QuarantineServerJwacLoginPageOptions,
     KvOptionList::vtInteger},
    {&HttpHttpsOptions, Vocabulary::HttpHttpsOptions, KvOptionList::vtInteger},
    {&LocalToEapMd5Options, Vocabulary::LocalToEapMd5Options, KvOptionList::vtInteger},
    {&JapaneseEnglishOptions, Vocabulary::JapaneseEnglishOptions, KvOptionList::vtInteger},
    {&AllTcpUdpOptions, Vocabulary::AllTcpUdpOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&ActiveInactiveOptions, Vocabulary::ActiveInactiveOptions, KvOptionList::vtInteger},
    {&AuthenticatedAuthenticatingBlockedOptions, Vocabulary::AuthenticatedAuthenticatingBlockedOptions,
     KvOptionList::vtInteger},
    {&ActiveDeleteOptions, Vocabulary::ActiveDeleteOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitJwacOptionLists() {
    ConstructOptionLists(JwacOptionLists);
}

void FreeJwacOptionLists() {
    DestroyOptionLists(JwacOptionLists);
}
