#include "mibdefs/Oid_mba.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList DisabledEnabled12Options;
constinit KvOptionList LocalRadiusOptions;
constinit KvOptionList OtherStartOptions;
constinit KvOptionList NoneStartOptions;
constinit KvOptionList UnconnectedToBlockOptions;
constinit KvOptionList AuthenticatedAuthenticatingBlockedOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList ManualStringClientMacAddressOptions;
constinit KvOptionList RemoteAuthServerLocalAuthServerOptions;
constinit KvOptionList SupplicantLogoffToNotTerminatedYetOptions;
constinit KvOptionList NoneAuthenticatorOptions;
constinit KvOptionList InitializeToForceUnauthOptions;
constinit KvOptionList RequestToInitializeOptions;
constinit KvOptionList AuthenticatingAuthorizedUnauthorizedOptions;

} // namespace

constinit const KvOptionListSlot MbaOptionLists[] = {
    {&DisabledEnabled12Options, Vocabulary::DisabledEnabled12Options, KvOptionList::vtInteger},
    {&LocalRadiusOptions, Vocabulary::LocalRadiusOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&UnconnectedToBlockOptions, Vocabulary::UnconnectedToBlockOptions, KvOptionList::vtInteger},
    {&AuthenticatedAuthenticatingBlockedOptions, Vocabulary::AuthenticatedAuthenticatingBlockedOptions,
     KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&ManualStringClientMacAddressOptions, Vocabulary::ManualStringClientMacAddressOptions,
     KvOptionList::vtInteger},
    {&RemoteAuthServerLocalAuthServerOptions, Vocabulary::RemoteAuthServerLocalAuthServerOptions,
     KvOptionList::vtInteger},
    {&SupplicantLogoffToNotTerminatedYetOptions, Vocabulary::SupplicantLogoffToNotTerminatedYetOptions,
     KvOptionList::vtInteger},
    {&NoneAuthenticatorOptions, Vocabulary::NoneAuthenticatorOptions, KvOptionList::vtInteger},
    {&InitializeToForceUnauthOptions, Vocabulary::InitializeToForceUnauthOptions, KvOptionList::vtInteger},
    {&RequestToInitializeOptions, Vocabulary::RequestToInitializeOptions, KvOptionList::vtInteger},
    {&AuthenticatingAuthorizedUnauthorizedOptions, Vocabulary::AuthenticatingAuthorizedUnauthorizedOptions,
     KvOptionList::vtInteger},
    {},
};

void InitMbaOptionLists() {
    ConstructOptionLists(MbaOptionLists);
}

void FreeMbaOptionLists() {
    DestroyOptionLists(MbaOptionLists);
}
