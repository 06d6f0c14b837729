#include "mibdefs/Oid_mainunit.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList StpRstpMstpOptions;
constinit KvOptionList Dot1dDot1adOptions;
constinit KvOptionList CistMstiOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList TrueFalseAutoOptions;
constinit KvOptionList TrueFalseAuto012Options;
constinit KvOptionList OtherToErrDisabledOptions;
constinit KvOptionList DisabledToLoopbackOptions;
constinit KvOptionList FowardingBlockingSignalFailOptions;
constinit KvOptionList NoneWestEastOptions;
constinit KvOptionList BeginToProtectionOptions;
constinit KvOptionList ActiveInactiveDisabledOptions;
constinit KvOptionList TrapSyslogOptions;
constinit KvOptionList ReplaceDropKeepOptions;
constinit KvOptionList DefaultUserDefineOptions;
constinit KvOptionList RelayDropOptions;
constinit KvOptionList ExactPartialOptions;
constinit KvOptionList MacStringOptions;
constinit KvOptionList DisabledToBrokenOptions;
constinit KvOptionList FastEthernetGigaEthernetOtherOptions;
constinit KvOptionList LinkDownLinkUpOtherOptions;
constinit KvOptionList OkToOtherOptions;
constinit KvOptionList ActionProcessingOtherOptions;
constinit KvOptionList NoneToResetOptions;
constinit KvOptionList NoneStartOptions;
constinit KvOptionList OtherToExperimentOptions;
constinit KvOptionList ConsoleOutOfBandNotAvailOptions;
constinit KvOptionList BaudRate9600To115200From3Options;
constinit KvOptionList NeverToMinutes15Options;
constinit KvOptionList ConfigAsBootupFwDeleteNoneOptions;
constinit KvOptionList CfgId1CfgId2Options;
constinit KvOptionList ActiveToConfigAsBootupCfgOptions;
constinit KvOptionList CriticalToDebugOptions;
constinit KvOptionList DisabledBootpDhcpOptions;
constinit KvOptionList SnmpAgentVersionDependentToV2TrapOptions;
constinit KvOptionList OtherDisabledEnabledOptions;
constinit KvOptionList OtherStartOptions;
constinit KvOptionList SelfPermanentPermanentdropOptions;
constinit KvOptionList DynamicStaticOptions;
constinit KvOptionList DropForwardOptions;
constinit KvOptionList Dot1xToCompoundAuthenticationOptions;
constinit KvOptionList FalseOptions;
constinit KvOptionList StormTrapModeOptions;
constinit KvOptionList DisabledEnabled12Options;
constinit KvOptionList ShutdownDropOptions;
constinit KvOptionList YesNoOptions;
constinit KvOptionList NoneTunnelUplinkOptions;
constinit KvOptionList OperationalNonOperationalOptions;
constinit KvOptionList ShutdownNormalOptions;
constinit KvOptionList UnknownToLinkDownOptions;
constinit KvOptionList SoftwareHardwareOptions;
constinit KvOptionList OtherToForbiddenOptions;
constinit KvOptionList OtherToSnmpIpIpxOptions;
constinit KvOptionList OtherInUseNotInUseOptions;
constinit KvOptionList OtherToMemoryFullOptions;
constinit KvOptionList NotSupportedSupportedOptions;
constinit KvOptionList NormalActiveOptions;
constinit KvOptionList CopperFiberOptions;
constinit KvOptionList PortTypeNoneToPortTypeUserLastOptions;
constinit KvOptionList OtherLinkPassLinkFailOptions;
constinit KvOptionList LinkDownToErrDisabledOptions;
constinit KvOptionList NoneToUnknowOptions;
constinit KvOptionList OtherToNwayDisabled1GigabpsFullSlaveOptions;
constinit KvOptionList AutoNormalCrossOptions;
constinit KvOptionList OtherToL4SourceDestPortOptions;
constinit KvOptionList StaticLacpOptions;
constinit KvOptionList EnableToDestroyOptions;
constinit KvOptionList ActivePassiveOptions;
constinit KvOptionList ForwardAllGroupsToFilterUnregisteredGroupsOptions;
constinit KvOptionList NoneUniNniOptions;
constinit KvOptionList StpToMac01000CCCCCCDOptions;
constinit KvOptionList ForwardingNotForwardingOptions;
constinit KvOptionList OtherToVanjOptions;
constinit KvOptionList InetAddressTypeOptions;
constinit KvOptionList ClosedToDeleteTCBOptions;
constinit KvOptionList OtherToBlackholeOptions;
constinit KvOptionList OtherToDvmrpOptions;
constinit KvOptionList OtherToResetOptions;
constinit KvOptionList OtherToReadyOptions;
constinit KvOptionList OtherToJabberingOptions;
constinit KvOptionList OtherToCx4Options;
constinit KvOptionList DetectedNotdetectedOptions;
constinit KvOptionList OtherToParallelDetectFailOptions;
constinit KvOptionList RestartNorestartOptions;
constinit KvOptionList NoErrorToAutoNegErrorOptions;
constinit KvOptionList BoundaryToE2eTransparentOptions;
constinit KvOptionList UdpEthernetOptions;
constinit KvOptionList HalfSecondOneSecondTwoSecondOptions;
constinit KvOptionList E2eP2pOptions;
constinit KvOptionList InitializingToSlaveOptions;
constinit KvOptionList OtherToStackOptions;
constinit KvOptionList OtherUploadDownloadOptions;
constinit KvOptionList OtherInactiveStartOptions;

} // namespace

constinit const KvOptionListSlot MainUnitOptionLists[] = {
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&StpRstpMstpOptions, Vocabulary::StpRstpMstpOptions, KvOptionList::vtInteger},
    {&Dot1dDot1adOptions, Vocabulary::Dot1dDot1adOptions, KvOptionList::vtInteger},
    {&CistMstiOptions, Vocabulary::CistMstiOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&TrueFalseAutoOptions, Vocabulary::TrueFalseAutoOptions, KvOptionList::vtInteger},
    {&TrueFalseAuto012Options, Vocabulary::TrueFalseAuto012Options, KvOptionList::vtInteger},
    {&OtherToErrDisabledOptions, Vocabulary::OtherToErrDisabledOptions, KvOptionList::vtInteger},
    {&DisabledToLoopbackOptions, Vocabulary::DisabledToLoopbackOptions, KvOptionList::vtInteger},
    {&FowardingBlockingSignalFailOptions, Vocabulary::FowardingBlockingSignalFailOptions,
     KvOptionList::vtInteger},
    {&NoneWestEastOptions, Vocabulary::NoneWestEastOptions, KvOptionList::vtInteger},
    {&BeginToProtectionOptions, Vocabulary::BeginToProtectionOptions, KvOptionList::vtInteger},
    {&ActiveInactiveDisabledOptions, Vocabulary::ActiveInactiveDisabledOptions, KvOptionList::vtInteger},
    {&TrapSyslogOptions, Vocabulary::TrapSyslogOptions, KvOptionList::vtInteger},
    {&ReplaceDropKeepOptions, Vocabulary::ReplaceDropKeepOptions, KvOptionList::vtInteger},
    {&DefaultUserDefineOptions, Vocabulary::DefaultUserDefineOptions, KvOptionList::vtInteger},
    {&RelayDropOptions, Vocabulary::RelayDropOptions, KvOptionList::vtInteger},
    {&ExactPartialOptions, Vocabulary::ExactPartialOptions, KvOptionList::vtInteger},
    {&MacStringOptions, Vocabulary::MacStringOptions, KvOptionList::vtInteger},
    {&DisabledToBrokenOptions, Vocabulary::DisabledToBrokenOptions, KvOptionList::vtInteger},
    {&FastEthernetGigaEthernetOtherOptions, Vocabulary::FastEthernetGigaEthernetOtherOptions,
     KvOptionList::vtInteger},
    {&LinkDownLinkUpOtherOptions, Vocabulary::LinkDownLinkUpOtherOptions, KvOptionList::vtInteger},
    {&OkToOtherOptions, Vocabulary::OkToOtherOptions, KvOptionList::vtInteger},
    {&ActionProcessingOtherOptions, Vocabulary::ActionProcessingOtherOptions, KvOptionList::vtInteger},
    {&NoneToResetOptions, Vocabulary::NoneToResetOptions, KvOptionList::vtInteger},
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&OtherToExperimentOptions, Vocabulary::OtherToExperimentOptions, KvOptionList::vtInteger},
    {&ConsoleOutOfBandNotAvailOptions, Vocabulary::ConsoleOutOfBandNotAvailOptions, KvOptionList::vtInteger},
    {&BaudRate9600To115200From3Options, Vocabulary::BaudRate9600To115200From3Options,
     KvOptionList::vtInteger},
    {&NeverToMinutes15Options, Vocabulary::NeverToMinutes15Options, KvOptionList::vtInteger},
    {&ConfigAsBootupFwDeleteNoneOptions, Vocabulary::ConfigAsBootupFwDeleteNoneOptions,
     KvOptionList::vtInteger},
    {&CfgId1CfgId2Options, Vocabulary::CfgId1CfgId2Options, KvOptionList::vtInteger},
    {&ActiveToConfigAsBootupCfgOptions, Vocabulary::ActiveToConfigAsBootupCfgOptions,
     KvOptionList::vtInteger},
    {&CriticalToDebugOptions, Vocabulary::CriticalToDebugOptions, KvOptionList::vtInteger},
    {&DisabledBootpDhcpOptions, Vocabulary::DisabledBootpDhcpOptions, KvOptionList::vtInteger},
    {&SnmpAgentVersionDependentToV2TrapOptions, Vocabulary::SnmpAgentVersionDependentToV2TrapOptions,
     KvOptionList::vtInteger},
    {&OtherDisabledEnabledOptions, Vocabulary::OtherDisabledEnabledOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&SelfPermanentPermanentdropOptions, Vocabulary::SelfPermanentPermanentdropOptions,
     KvOptionList::vtInteger},
    {&DynamicStaticOptions, Vocabulary::DynamicStaticOptions, KvOptionList::vtInteger},
    {&DropForwardOptions, Vocabulary::DropForwardOptions, KvOptionList::vtInteger},
    {&Dot1xToCompoundAuthenticationOptions, Vocabulary::Dot1xToCompoundAuthenticationOptions,
     KvOptionList::vtInteger},
    {&FalseOptions, Vocabulary::FalseOptions, KvOptionList::vtInteger},
    {&StormTrapModeOptions, Vocabulary::StormTrapModeOptions, KvOptionList::vtInteger},
    {&DisabledEnabled12Options, Vocabulary::DisabledEnabled12Options, KvOptionList::vtInteger},
    {&ShutdownDropOptions, Vocabulary::ShutdownDropOptions, KvOptionList::vtInteger},
    {&YesNoOptions, Vocabulary::YesNoOptions, KvOptionList::vtInteger},
    {&NoneTunnelUplinkOptions, Vocabulary::NoneTunnelUplinkOptions, KvOptionList::vtInteger},
    {&OperationalNonOperationalOptions, Vocabulary::OperationalNonOperationalOptions,
     KvOptionList::vtInteger},
    {&ShutdownNormalOptions, Vocabulary::ShutdownNormalOptions, KvOptionList::vtInteger},
    {&UnknownToLinkDownOptions, Vocabulary::UnknownToLinkDownOptions, KvOptionList::vtInteger},
    {&SoftwareHardwareOptions, Vocabulary::SoftwareHardwareOptions, KvOptionList::vtInteger},
    {&OtherToForbiddenOptions, Vocabulary::OtherToForbiddenOptions, KvOptionList::vtInteger},
    {&OtherToSnmpIpIpxOptions, Vocabulary::OtherToSnmpIpIpxOptions, KvOptionList::vtInteger},
    {&OtherInUseNotInUseOptions, Vocabulary::OtherInUseNotInUseOptions, KvOptionList::vtInteger},
    {&OtherToMemoryFullOptions, Vocabulary::OtherToMemoryFullOptions, KvOptionList::vtInteger},
    {&NotSupportedSupportedOptions, Vocabulary::NotSupportedSupportedOptions, KvOptionList::vtInteger},
    {&NormalActiveOptions, Vocabulary::NormalActiveOptions, KvOptionList::vtInteger},
    {&CopperFiberOptions, Vocabulary::CopperFiberOptions, KvOptionList::vtInteger},
    {&PortTypeNoneToPortTypeUserLastOptions, Vocabulary::PortTypeNoneToPortTypeUserLastOptions,
     KvOptionList::vtInteger},
    {&OtherLinkPassLinkFailOptions, Vocabulary::OtherLinkPassLinkFailOptions, KvOptionList::vtInteger},
    {&LinkDownToErrDisabledOptions, Vocabulary::LinkDownToErrDisabledOptions, KvOptionList::vtInteger},
    {&NoneToUnknowOptions, Vocabulary::NoneToUnknowOptions, KvOptionList::vtInteger},
    {&OtherToNwayDisabled1GigabpsFullSlaveOptions, Vocabulary::OtherToNwayDisabled1GigabpsFullSlaveOptions,
     KvOptionList::vtInteger},
    {&AutoNormalCrossOptions, Vocabulary::AutoNormalCrossOptions, KvOptionList::vtInteger},
    {&OtherToL4SourceDestPortOptions, Vocabulary::OtherToL4SourceDestPortOptions, KvOptionList::vtInteger},
    {&StaticLacpOptions, Vocabulary::StaticLacpOptions, KvOptionList::vtInteger},
    {&EnableToDestroyOptions, Vocabulary::EnableToDestroyOptions, KvOptionList::vtInteger},
    {&ActivePassiveOptions, Vocabulary::ActivePassiveOptions, KvOptionList::vtInteger},
    {&ForwardAllGroupsToFilterUnregisteredGroupsOptions,
     Vocabulary::ForwardAllGroupsToFilterUnregisteredGroupsOptions, KvOptionList::vtInteger},
    {&NoneUniNniOptions, Vocabulary::NoneUniNniOptions, KvOptionList::vtInteger},
    {&StpToMac01000CCCCCCDOptions, Vocabulary::StpToMac01000CCCCCCDOptions, KvOptionList::vtInteger},
    {&ForwardingNotForwardingOptions, Vocabulary::ForwardingNotForwardingOptions, KvOptionList::vtInteger},
    {&OtherToVanjOptions, Vocabulary::OtherToVanjOptions, KvOptionList::vtInteger},
    {&InetAddressTypeOptions, Vocabulary::InetAddressTypeOptions, KvOptionList::vtInteger},
    {&ClosedToDeleteTCBOptions, Vocabulary::ClosedToDeleteTCBOptions, KvOptionList::vtInteger},
    {&OtherToBlackholeOptions, Vocabulary::OtherToBlackholeOptions, KvOptionList::vtInteger},
    {&OtherToDvmrpOptions, Vocabulary::OtherToDvmrpOptions, KvOptionList::vtInteger},
    {&OtherToResetOptions, Vocabulary::OtherToResetOptions, KvOptionList::vtInteger},
    {&OtherToReadyOptions, Vocabulary::OtherToReadyOptions, KvOptionList::vtInteger},
    {&OtherToJabberingOptions, Vocabulary::OtherToJabberingOptions, KvOptionList::vtInteger},
    {&OtherToCx4Options, Vocabulary::OtherToCx4Options, KvOptionList::vtInteger},
    {&DetectedNotdetectedOptions, Vocabulary::DetectedNotdetectedOptions, KvOptionList::vtInteger},
    {&OtherToParallelDetectFailOptions, Vocabulary::OtherToParallelDetectFailOptions,
     KvOptionList::vtInteger},
    {&RestartNorestartOptions, Vocabulary::RestartNorestartOptions, KvOptionList::vtInteger},
    {&NoErrorToAutoNegErrorOptions, Vocabulary::NoErrorToAutoNegErrorOptions, KvOptionList::vtInteger},
    {&BoundaryToE2eTransparentOptions, Vocabulary::BoundaryToE2eTransparentOptions, KvOptionList::vtInteger},
    {&UdpEthernetOptions, Vocabulary::UdpEthernetOptions, KvOptionList::vtInteger},
    {&HalfSecondOneSecondTwoSecondOptions, Vocabulary::HalfSecondOneSecondTwoSecondOptions,
     KvOptionList::vtInteger},
    {&E2eP2pOptions, Vocabulary::E2eP2pOptions, KvOptionList::vtInteger},
    {&InitializingToSlaveOptions, Vocabulary::InitializingToSlaveOptions, KvOptionList::vtInteger},
    {&OtherToStackOptions, Vocabulary::OtherToStackOptions, KvOptionList::vtInteger},
    {&OtherUploadDownloadOptions, Vocabulary::OtherUploadDownloadOptions, KvOptionList::vtInteger},
    {&OtherInactiveStartOptions, Vocabulary::OtherInactiveStartOptions, KvOptionList::vtInteger},
    {},
};

void InitMainUnitOptionLists() {
    ConstructOptionLists(MainUnitOptionLists);
}

void FreeMainUnitOptionLists() {
    DestroyOptionLists(MainUnitOptionLists);
}
