#include "mibdefs/Oid_dot1x.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList InitializeToForceUnauthOptions;
constinit KvOptionList RequestToInitializeOptions;
constinit KvOptionList BothInOptions;
constinit KvOptionList AuthorizedUnauthorizedOptions;
constinit KvOptionList ForceUnauthorizedToForceAuthorizedOptions;
constinit KvOptionList RemoteAuthServerLocalAuthServerOptions;
constinit KvOptionList SupplicantLogoffToNotTerminatedYetOptions;
constinit KvOptionList NoneStartOptions;
constinit KvOptionList OtherInitializeReauthenticateOptions;

} // namespace

constinit const KvOptionListSlot Dot1xOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&InitializeToForceUnauthOptions, Vocabulary::InitializeToForceUnauthOptions, KvOptionList::vtInteger},
    {&RequestToInitializeOptions, Vocabulary::RequestToInitializeOptions, KvOptionList::vtInteger},
    {&BothInOptions, Vocabulary::BothInOptions, KvOptionList::vtInteger},
    {&AuthorizedUnauthorizedOptions, Vocabulary::AuthorizedUnauthorizedOptions, KvOptionList::vtInteger},
    {&ForceUnauthorizedToForceAuthorizedOptions, Vocabulary::ForceUnauthorizedToForceAuthorizedOptions,
     KvOptionList::vtInteger},
    {&RemoteAuthServerLocalAuthServerOptions, Vocabulary::RemoteAuthServerLocalAuthServerOptions,
     KvOptionList::vtInteger},
    {&SupplicantLogoffToNotTerminatedYetOptions, Vocabulary::SupplicantLogoffToNotTerminatedYetOptions,
     KvOptionList::vtInteger},
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&OtherInitializeReauthenticateOptions, Vocabulary::OtherInitializeReauthenticateOptions,
     KvOptionList::vtInteger},
    {},
};

void InitDot1xOptionLists() {
    ConstructOptionLists(Dot1xOptionLists);
}

void FreeDot1xOptionLists() {
    DestroyOptionLists(Dot1xOptionLists);
}
