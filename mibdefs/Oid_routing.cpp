#include "mibdefs/Oid_routing.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList RowStatusOptions;
constinit KvOptionList PrimaryBackupNoneOptions;
constinit KvOptionList IncompleteToStaticOptions;
constinit KvOptionList AllToOtherOptions;
constinit KvOptionList NoneSimplePasswordOptions;
constinit KvOptionList DoNotSendToRipVersion2Options;
constinit KvOptionList Rip1ToDoNotRecieveOptions;
constinit KvOptionList ActiveNotInServiceOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList NoSplitHorizonToPoisonReverseOptions;
constinit KvOptionList IdleToEstablishedOptions;
constinit KvOptionList StopStartOptions;
constinit KvOptionList IgpEgpIncompleteOptions;
constinit KvOptionList LessSpecificRouteNotSelectedToLessSpecificRouteSelectedOptions;
constinit KvOptionList FalseTrueOptions;
constinit KvOptionList OtherToIsatapOptions;
constinit KvOptionList Ipv4Ipv6Options;
constinit KvOptionList DirectToIsatapOptions;
constinit KvOptionList Ipv6Ipv6zOptions;
constinit KvOptionList RouterLinkToNssaExternalLinkOptions;
constinit KvOptionList NormalStubNssaOptions;
constinit KvOptionList NoneDisabledEnabledOptions;
constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList OtherBootpDhcpOptions;
constinit KvOptionList OtherEnabledDisabledOptions;
constinit KvOptionList OtherStaticDynamicOptions;
constinit KvOptionList InvalidToInActiveOptions;
constinit KvOptionList InvalidValidOptions;
constinit KvOptionList BroadcastToPointToMultipointOptions;
constinit KvOptionList DownToOtherDesignatedRouterOptions;
constinit KvOptionList BlockedMulticastUnicastOptions;
constinit KvOptionList OtherDisabledEnabledOptions;
constinit KvOptionList DownPointToPointOptions;
constinit KvOptionList InitializeBackupMasterOptions;
constinit KvOptionList UpDownOptions;
constinit KvOptionList OtherDisabledEnabled012Options;
constinit KvOptionList NoAuthenticationToIpAuthenticationHeaderOptions;
constinit KvOptionList RipToLocalOptions;
constinit KvOptionList RipOspfOptions;
constinit KvOptionList OtherToExtType2Options;
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList LeafBranchOptions;
constinit KvOptionList OtherToMsdpOptions;
constinit KvOptionList PrunedForwardingOptions;
constinit KvOptionList UnknownIpv6Options;
constinit KvOptionList InetAddressTypeOptions;
constinit KvOptionList StorageTypeOptions;
constinit KvOptionList AsmBidirOptions;
constinit KvOptionList FixedToOtherOptions;
constinit KvOptionList NotJoinedJoinedOptions;
constinit KvOptionList OtherToDvmrpOptions;
constinit KvOptionList NoInfoJoinPrunePendingOptions;
constinit KvOptionList NoInfoToIAmAssertLoserOptions;
constinit KvOptionList SsmAsmOptions;
constinit KvOptionList NoInfoToPruneOptions;
constinit KvOptionList RptNotJoinedPrunedNotPrunedOptions;
constinit KvOptionList NoInfoPrunePrunePendingOptions;
constinit KvOptionList Ipv6Options;
constinit KvOptionList AsmOptions;
constinit KvOptionList NoneToOtherOptions;

} // namespace

constinit const KvOptionListSlot RoutingOptionLists[] = {
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&PrimaryBackupNoneOptions, Vocabulary::PrimaryBackupNoneOptions, KvOptionList::vtInteger},
    {&IncompleteToStaticOptions, Vocabulary::IncompleteToStaticOptions, KvOptionList::vtInteger},
    {&AllToOtherOptions, Vocabulary::AllToOtherOptions, KvOptionList::vtInteger},
    {&NoneSimplePasswordOptions, Vocabulary::NoneSimplePasswordOptions, KvOptionList::vtInteger},
    {&DoNotSendToRipVersion2Options, Vocabulary::DoNotSendToRipVersion2Options, KvOptionList::vtInteger},
    {&Rip1ToDoNotRecieveOptions, Vocabulary::Rip1ToDoNotRecieveOptions, KvOptionList::vtInteger},
    {&ActiveNotInServiceOptions, Vocabulary::ActiveNotInServiceOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&NoSplitHorizonToPoisonReverseOptions, Vocabulary::NoSplitHorizonToPoisonReverseOptions,
     KvOptionList::vtInteger},
    {&IdleToEstablishedOptions, Vocabulary::IdleToEstablishedOptions, KvOptionList::vtInteger},
    {&StopStartOptions, Vocabulary::StopStartOptions, KvOptionList::vtInteger},
    {&IgpEgpIncompleteOptions, Vocabulary::IgpEgpIncompleteOptions, KvOptionList::vtInteger},
    {&LessSpecificRouteNotSelectedToLessSpecificRouteSelectedOptions,
     Vocabulary::LessSpecificRouteNotSelectedToLessSpecificRouteSelectedOptions, KvOptionList::vtInteger},
    {&FalseTrueOptions, Vocabulary::FalseTrueOptions, KvOptionList::vtInteger},
    {&OtherToIsatapOptions, Vocabulary::OtherToIsatapOptions, KvOptionList::vtInteger},
    {&Ipv4Ipv6Options, Vocabulary::Ipv4Ipv6Options, KvOptionList::vtInteger},
    {&DirectToIsatapOptions, Vocabulary::DirectToIsatapOptions, KvOptionList::vtInteger},
    {&Ipv6Ipv6zOptions, Vocabulary::Ipv6Ipv6zOptions, KvOptionList::vtInteger},
    {&RouterLinkToNssaExternalLinkOptions, Vocabulary::RouterLinkToNssaExternalLinkOptions,
     KvOptionList::vtInteger},
    {&NormalStubNssaOptions, Vocabulary::NormalStubNssaOptions, KvOptionList::vtInteger},
    {&NoneDisabledEnabledOptions, Vocabulary::NoneDisabledEnabledOptions, KvOptionList::vtInteger},
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&OtherBootpDhcpOptions, Vocabulary::OtherBootpDhcpOptions, KvOptionList::vtInteger},
    {&OtherEnabledDisabledOptions, Vocabulary::OtherEnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherStaticDynamicOptions, Vocabulary::OtherStaticDynamicOptions, KvOptionList::vtInteger},
    {&InvalidToInActiveOptions, Vocabulary::InvalidToInActiveOptions, KvOptionList::vtInteger},
    {&InvalidValidOptions, Vocabulary::InvalidValidOptions, KvOptionList::vtInteger},
    {&BroadcastToPointToMultipointOptions, Vocabulary::BroadcastToPointToMultipointOptions,
     KvOptionList::vtInteger},
    {&DownToOtherDesignatedRouterOptions, Vocabulary::DownToOtherDesignatedRouterOptions,
     KvOptionList::vtInteger},
    {&BlockedMulticastUnicastOptions, Vocabulary::BlockedMulticastUnicastOptions, KvOptionList::vtInteger},
    {&OtherDisabledEnabledOptions, Vocabulary::OtherDisabledEnabledOptions, KvOptionList::vtInteger},
    {&DownPointToPointOptions, Vocabulary::DownPointToPointOptions, KvOptionList::vtInteger},
    {&InitializeBackupMasterOptions, Vocabulary::InitializeBackupMasterOptions, KvOptionList::vtInteger},
    {&UpDownOptions, Vocabulary::UpDownOptions, KvOptionList::vtInteger},
    {&OtherDisabledEnabled012Options, Vocabulary::OtherDisabledEnabled012Options, KvOptionList::vtInteger},
    {&NoAuthenticationToIpAuthenticationHeaderOptions,
     Vocabulary::NoAuthenticationToIpAuthenticationHeaderOptions, KvOptionList::vtInteger},
    {&RipToLocalOptions, Vocabulary::RipToLocalOptions, KvOptionList::vtInteger},
    {&RipOspfOptions, Vocabulary::RipOspfOptions, KvOptionList::vtInteger},
    {&OtherToExtType2Options, Vocabulary::OtherToExtType2Options, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&LeafBranchOptions, Vocabulary::LeafBranchOptions, KvOptionList::vtInteger},
    {&OtherToMsdpOptions, Vocabulary::OtherToMsdpOptions, KvOptionList::vtInteger},
    {&PrunedForwardingOptions, Vocabulary::PrunedForwardingOptions, KvOptionList::vtInteger},
    {&UnknownIpv6Options, Vocabulary::UnknownIpv6Options, KvOptionList::vtInteger},
    {&InetAddressTypeOptions, Vocabulary::InetAddressTypeOptions, KvOptionList::vtInteger},
    {&StorageTypeOptions, Vocabulary::StorageTypeOptions, KvOptionList::vtInteger},
    {&AsmBidirOptions, Vocabulary::AsmBidirOptions, KvOptionList::vtInteger},
    {&FixedToOtherOptions, Vocabulary::FixedToOtherOptions, KvOptionList::vtInteger},
    {&NotJoinedJoinedOptions, Vocabulary::NotJoinedJoinedOptions, KvOptionList::vtInteger},
    {&OtherToDvmrpOptions, Vocabulary::OtherToDvmrpOptions, KvOptionList::vtInteger},
    {&NoInfoJoinPrunePendingOptions, Vocabulary::NoInfoJoinPrunePendingOptions, KvOptionList::vtInteger},
    {&NoInfoToIAmAssertLoserOptions, Vocabulary::NoInfoToIAmAssertLoserOptions, KvOptionList::vtInteger},
    {&SsmAsmOptions, Vocabulary::SsmAsmOptions, KvOptionList::vtInteger},
    {&NoInfoToPruneOptions, Vocabulary::NoInfoToPruneOptions, KvOptionList::vtInteger},
    {&RptNotJoinedPrunedNotPrunedOptions, Vocabulary::RptNotJoinedPrunedNotPrunedOptions,
     KvOptionList::vtInteger},
    {&NoInfoPrunePrunePendingOptions, Vocabulary::NoInfoPrunePrunePendingOptions, KvOptionList::vtInteger},
    {&Ipv6Options, Vocabulary::Ipv6Options, KvOptionList::vtInteger},
    {&AsmOptions, Vocabulary::AsmOptions, KvOptionList::vtInteger},
    {&NoneToOtherOptions, Vocabulary::NoneToOtherOptions, KvOptionList::vtInteger},
    {},
};

void InitRoutingOptionLists() {
    ConstructOptionLists(RoutingOptionLists);
}

void FreeRoutingOptionLists() {
    DestroyOptionLists(RoutingOptionLists);
}
