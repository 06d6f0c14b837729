/*
 * Maps SNMP object identifiers to display labels, value syntaxes and access rights for a wide set
 * of device settings and statistics. These cover spanning tree, ring protection, DHCP relay, FDB,
 * ports, VLANs, link aggregation, IP, TCP and UDP counters, PTP and file transfer. An integer
 * column whose values have names points at one of the file-local option lists. MainUnitOptionLists
 * pairs each of those lists with its vocabulary, so that InitMainUnitOptionLists and
 * FreeMainUnitOptionLists can hand every list to the shared helpers in one call. Each table is a
 * constinit array closed by an empty entry. Scalar groups list bare object identifiers; in most
 * row tables the index entries come first and are marked notaccess.
 */
#include "mibdefs/Oid_mainunit.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// There is one list for each distinct set of value names used below. They sit in an anonymous
// namespace, so this RowStatusOptions is a different object from the one in the MAC-based VLAN
// file, even though the names match. Their addresses are fixed at compile time, which is what lets
// the constinit tables below store pointers to them.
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

// Each slot binds a list's address to the vocabulary of the same name and to
// KvOptionList::vtInteger, which every slot here uses; the empty entry closes the table. Only this
// table is passed to the helpers. A list that a table below points to but that has no slot here
// would therefore reach neither helper, so adding a list means adding both its declaration above
// and a slot here.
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

// Passes the whole slot table, closing entry included, to ConstructOptionLists in one call.
void InitMainUnitOptionLists() {
    ConstructOptionLists(MainUnitOptionLists);
}

// Takes the same table as InitMainUnitOptionLists. The lists handed to DestroyOptionLists are
// therefore exactly those the init call handed to ConstructOptionLists.
void FreeMainUnitOptionLists() {
    DestroyOptionLists(MainUnitOptionLists);
}

// This one-entry scalar group sits at .12.15.1.1. That is a different object from the one in
// STPInfoSpanningTreeAlgorithmVarDefs further down, although both are labelled as the spanning
// tree state and both use DisabledEnabledOptions.
constinit const KvSNMPVarDef SpanningTreeAlgorithmVarDefs[] = {
    {"1.3.6.1.4.1.171.12.15.1.1", "State", integer, readwrite, &DisabledEnabledOptions},
    {},
};

// Same object identifier and option list as the Version entry of STPInfoVersionVarDefs; only the
// label differs. A change to one entry's syntax or access should be matched in the other.
constinit const KvSNMPVarDef StpVersionVarDefs[] = {
    {"1.3.6.1.4.1.171.12.15.1.2", "STP Version", integer, readwrite, &StpRstpMstpOptions},
    {},
};

// Writable scalars of the .15.1 group. Entry .4 is left out here and described alone in
// STPInfoSwmstpstphellotimeVarDefs, while .9 and .10 appear in no table in this file. NNI BPDU
// Address shares Dot1dDot1adOptions with VlanNniGvrpBpduAddressInformationVarDefs.
constinit const KvSNMPVarDef STPInfoMaxAgeVarDefs[] = {
    {"1.3.6.1.4.1.171.12.15.1.3", "Max Age", integer, readwrite},
    {"1.3.6.1.4.1.171.12.15.1.5", "Forward Delay", integer, readwrite},
    {"1.3.6.1.4.1.171.12.15.1.6", "Max Hops", integer, readwrite},
    {"1.3.6.1.4.1.171.12.15.1.7", "TX Hold Count", integer, readwrite},
    {"1.3.6.1.4.1.171.12.15.1.8", "Forward BPDU", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.15.1.11", "NNI BPDU Address", integer, readwrite, &Dot1dDot1adOptions},
    {},
};

// Carries the .15.1.4 object left out of STPInfoMaxAgeVarDefs. Its label is the only one in this
// group written as a single camel-case word.
constinit const KvSNMPVarDef STPInfoSwmstpstphellotimeVarDefs[] = {
    {"1.3.6.1.4.1.171.12.15.1.4", "swMSTPStpHelloTime", integer, readwrite},
    {},
};

// Second table over .15.1.2; see the note on StpVersionVarDefs.
constinit const KvSNMPVarDef STPInfoVersionVarDefs[] = {
    {"1.3.6.1.4.1.171.12.15.1.2", "Version", integer, readwrite, &StpRstpMstpOptions},
    {},
};

// Writable scalars of the .15.2 group. The instance table (.15.2.3) and the two port tables
// (.15.2.4 and .15.2.5) below share this parent.
constinit const KvSNMPVarDef StpConfigurationIdentificationSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.15.2.1", "Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.2", "Revision Level", integer, readwrite},
    {},
};

// Rows are keyed by Instance ID. Columns .2 to .9 are octet strings, each labelled with a block of
// 512 VLAN IDs: VLAN 1000 falls in the 513-1024 block, column .3, and VLAN 4000 falls in column
// .9. The last block stops at 4094, not 4096. Only the VLAN blocks, Priority and Row Status are
// writable; everything from Type through Remain Hops is readonly instance status.
constinit const KvSNMPVarDef MSTPVLANUnitVarDefs[] = {
    {"1.3.6.1.4.1.171.12.15.2.3.1.1", "Instance ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.15.2.3.1.2", "1-512", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.3.1.3", "513-1024", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.3.1.4", "1025-1536", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.3.1.5", "1537-2048", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.3.1.6", "2049-2560", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.3.1.7", "2561-3072", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.3.1.8", "3073-3584", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.3.1.9", "3585-4094", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.3.1.10", "Type", integer, readonly, &CistMstiOptions},
    {"1.3.6.1.4.1.171.12.15.2.3.1.11", "Status", integer, readonly, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.15.2.3.1.12", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.3.1.13", "Designated Root Bridge", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.15.2.3.1.14", "External Root Cost", integer, readonly},
    {"1.3.6.1.4.1.171.12.15.2.3.1.15", "Regional Root Bridge", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.15.2.3.1.16", "Internal Root Cost", integer, readonly},
    {"1.3.6.1.4.1.171.12.15.2.3.1.17", "Designated Bridge", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.15.2.3.1.18", "Root Port", integer, readonly},
    {"1.3.6.1.4.1.171.12.15.2.3.1.19", "Max Age", integer, readonly},
    {"1.3.6.1.4.1.171.12.15.2.3.1.20", "Forward Delay", integer, readonly},
    {"1.3.6.1.4.1.171.12.15.2.3.1.21", "Last Topology Change", timeticks, readonly},
    {"1.3.6.1.4.1.171.12.15.2.3.1.22", "Top Changes Count", counter, readonly},
    {"1.3.6.1.4.1.171.12.15.2.3.1.23", "Remain Hops", integer, readonly},
    {"1.3.6.1.4.1.171.12.15.2.3.1.24", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Keyed by Port alone. Entries are not in object order: .3 is listed before .2, so an entry's
// position in the array does not give its column number. Operation Edge Port and Operation P2P
// reuse the option lists of their writable Administration counterparts, so admin and operational
// values are shown with the same names. Column .11 is not described.
constinit const KvSNMPVarDef MSTPPortStateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.15.2.4.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.15.2.4.1.3", "Operation Hello Time", integer, readonly},
    {"1.3.6.1.4.1.171.12.15.2.4.1.2", "Administration Hello Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.4.1.4", "STP Port Enable", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.15.2.4.1.5", "External Path Cost", integer, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.4.1.6", "Migration", integer, readwrite, &TruthValueOptions},
    {"1.3.6.1.4.1.171.12.15.2.4.1.7", "Administration Edge Port", integer, readwrite, &TrueFalseAutoOptions},
    {"1.3.6.1.4.1.171.12.15.2.4.1.8", "Operation Edge Port", integer, readonly, &TrueFalseAutoOptions},
    {"1.3.6.1.4.1.171.12.15.2.4.1.9", "Administration P2P", integer, readwrite, &TrueFalseAuto012Options},
    {"1.3.6.1.4.1.171.12.15.2.4.1.10", "Operation P2P", integer, readonly, &TrueFalseAuto012Options},
    {"1.3.6.1.4.1.171.12.15.2.4.1.12", "BPDU Filtering", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.15.2.4.1.13", "Restricted Role", integer, readwrite, &TruthValueOptions},
    {"1.3.6.1.4.1.171.12.15.2.4.1.14", "Restricted TCN", integer, readwrite, &TruthValueOptions},
    {},
};

// Two-part key: Port, then Instance ID, in that order. Internal Path Cost and Priority are
// writable for each port and instance pair. State and Role are readonly and take their names from
// the lists declared for them.
constinit const KvSNMPVarDef StpPortMstpVarDefs[] = {
    {"1.3.6.1.4.1.171.12.15.2.5.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.15.2.5.1.2", "Instance ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.15.2.5.1.3", "Designated Bridge", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.15.2.5.1.4", "Internal Path Cost", integer, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.5.1.5", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.15.2.5.1.6", "State", integer, readonly, &OtherToErrDisabledOptions},
    {"1.3.6.1.4.1.171.12.15.2.5.1.7", "Role", integer, readonly, &DisabledToLoopbackOptions},
    {},
};

// A single writable scalar under .79.1, named by EnabledDisabledOptions.
constinit const KvSNMPVarDef PppoeCircuitIdInsertionStateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.79.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Listed as .1, .3, .2: Trap State comes before Log State in the array although its object number
// is higher. All three share EnabledDisabledOptions.
constinit const KvSNMPVarDef EprsGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.78.1.1", "Admin State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.78.1.3", "Trap State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.78.1.2", "Log State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Keyed by VLAN ID. Columns .16 to .23 split protection VLANs into eight labelled blocks of 64
// covering 1 to 512; VLAN 100, for example, belongs to the 65-128 block, column .17. Row Status
// uses column .100 and sits between .24 and .25 in the array, so array order again differs from
// object order. The West and East port states share FowardingBlockingSignalFailOptions, and RPL
// Port and Operation RPL Port share NoneWestEastOptions.
constinit const KvSNMPVarDef ErpsVlanVarDefs[] = {
    {"1.3.6.1.4.1.171.12.78.3.1.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.78.3.1.1.2", "West Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.3", "West Port State", integer, readonly,
     &FowardingBlockingSignalFailOptions},
    {"1.3.6.1.4.1.171.12.78.3.1.1.4", "East Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.5", "East Port State", integer, readonly,
     &FowardingBlockingSignalFailOptions},
    {"1.3.6.1.4.1.171.12.78.3.1.1.6", "RPL Port", integer, readwrite, &NoneWestEastOptions},
    {"1.3.6.1.4.1.171.12.78.3.1.1.7", "RPL Owner", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.78.3.1.1.8", "Protection VLAN", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.9", "Ring MEL", integer, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.10", "Hold Off Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.11", "Guard Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.12", "WTR Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.13", "Ring State", integer, readonly, &BeginToProtectionOptions},
    {"1.3.6.1.4.1.171.12.78.3.1.1.14", "Ring Admin State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.78.3.1.1.15", "RPL Owner Operation Status", integer, readonly,
     &ActiveInactiveDisabledOptions},
    {"1.3.6.1.4.1.171.12.78.3.1.1.16", "Protection VLAN Range List 1-64", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.17", "Protection VLAN Range List 65-128", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.18", "Protection VLAN Range List 129-192", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.19", "Protection VLAN Range List 193-256", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.20", "Protection VLAN Range List 257-320", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.21", "Protection VLAN Range List 321-384", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.22", "Protection VLAN Range List 385-448", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.23", "Protection VLAN Range List 449-512", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.78.3.1.1.24", "Revertive", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.78.3.1.1.100", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.78.3.1.1.25", "Operation West Port", integer, readonly},
    {"1.3.6.1.4.1.171.12.78.3.1.1.26", "Operation East Port", integer, readonly},
    {"1.3.6.1.4.1.171.12.78.3.1.1.27", "Operation RPL Port", integer, readonly, &NoneWestEastOptions},
    {"1.3.6.1.4.1.171.12.78.3.1.1.28", "RPL Owner Operation State", integer, readonly,
     &EnabledDisabledOptions},
    {},
};

// Two-part key of the ring's RAPS VLAN and the sub-ring's RAPS VLAN. Each row carries one writable
// setting plus its Row Status.
constinit const KvSNMPVarDef ErpsSubRingSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.78.3.2.1.1", "RAPS VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.78.3.2.1.2", "Sub-Ring RAPS VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.78.3.2.1.3", "TC Propagation State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.78.3.2.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// The index entry has its own option list, so the row key is shown as a name from
// TrapSyslogOptions. Each row holds both an ipaddress and an ipv6address column, and all four
// non-key columns are writable.
constinit const KvSNMPVarDef SourceIpInterfaceSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.81.3.1.1.1", "Type", integer, notaccess, &TrapSyslogOptions},
    {"1.3.6.1.4.1.171.12.81.3.1.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.81.3.1.1.3", "Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.81.3.1.1.4", "IPv4 Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.81.3.1.1.5", "IPv6 Address", ipv6address, readwrite},
    {},
};

// Writable relay scalars. Only State has named values; Hop Count and Time Threshold are plain
// integers, and no range for them is held here.
constinit const KvSNMPVarDef DhcpRelayGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.42.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.42.1.2", "Hop Count", integer, readwrite},
    {"1.3.6.1.4.1.171.12.42.1.3", "Time Threshold", integer, readwrite},
    {},
};

// Rows are keyed by an interface name string and a server IP address, both notaccess. Row Status
// is therefore the only writable column.
constinit const KvSNMPVarDef DhcpRelayControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.42.3.1.1.1", "Interface Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.42.3.1.1.2", "Control Server", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.42.3.1.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Scalars of the .42.3.2 group. Policy and Remote ID Type have named values, and Remote ID Content
// is a free displaystr beside them.
constinit const KvSNMPVarDef DHCPOption82VarDefs[] = {
    {"1.3.6.1.4.1.171.12.42.3.2.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.42.3.2.2", "Check State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.42.3.2.3", "Policy", integer, readwrite, &ReplaceDropKeepOptions},
    {"1.3.6.1.4.1.171.12.42.3.2.4", "Remote ID Type", integer, readwrite, &DefaultUserDefineOptions},
    {"1.3.6.1.4.1.171.12.42.3.2.5", "Remote ID Content", displaystr, readwrite},
    {},
};

// Option 60 scalars. Default Mode shares RelayDropOptions with the option 61 entries below.
constinit const KvSNMPVarDef DhcpRelayOption60StateSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.42.3.3.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.42.3.3.2", "Default Mode", integer, readwrite, &RelayDropOptions},
    {},
};

// Keyed only by a relay IP address. Apart from the key, a row holds nothing but Row Status.
constinit const KvSNMPVarDef DhcpRelayOption60DefaultVarDefs[] = {
    {"1.3.6.1.4.1.171.12.42.3.3.3.1.1", "Relay IP", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.42.3.3.3.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Two-part key: a match string, then a relay IP. Match Type chooses among the names in
// ExactPartialOptions.
constinit const KvSNMPVarDef DhcpRelayOption60VarDefs[] = {
    {"1.3.6.1.4.1.171.12.42.3.3.4.1.1", "String", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.42.3.3.4.1.2", "Relay IP", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.42.3.3.4.1.3", "Match Type", integer, readwrite, &ExactPartialOptions},
    {"1.3.6.1.4.1.171.12.42.3.3.4.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Option 61 scalars. Unlike option 60, the default relay IP here is a single scalar rather than a
// table of rows.
constinit const KvSNMPVarDef DHCPRelayOption61FormVarDefs[] = {
    {"1.3.6.1.4.1.171.12.42.3.4.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.42.3.4.2", "Default Mode", integer, readwrite, &RelayDropOptions},
    {"1.3.6.1.4.1.171.12.42.3.4.3", "Default Relay IP", ipaddress, readwrite},
    {},
};

// Two-part key: Client Type, shown with MacStringOptions names, then the Client ID string. Mode
// and Relay IP are writable per row.
constinit const KvSNMPVarDef DhcpRelayOption61VarDefs[] = {
    {"1.3.6.1.4.1.171.12.42.3.4.4.1.1", "Client Type", integer, notaccess, &MacStringOptions},
    {"1.3.6.1.4.1.171.12.42.3.4.4.1.2", "Client ID", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.42.3.4.4.1.3", "Mode", integer, readwrite, &RelayDropOptions},
    {"1.3.6.1.4.1.171.12.42.3.4.4.1.4", "Relay IP", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.42.3.4.4.1.5", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Scalar at .42.4.1, beside the per-VLAN table at .42.4.2.
constinit const KvSNMPVarDef DhcpLocalRelayGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.42.4.1", "Global State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Keyed by VLAN ID; each row has one writable state.
constinit const KvSNMPVarDef DhcpLocalRelayVlanVarDefs[] = {
    {"1.3.6.1.4.1.171.12.42.4.2.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.42.4.2.1.2", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Columns come from the standard mib-2 subtree 1.3.6.1.2.1, group .17. The Status and State labels
// keep trailing spaces, and the strings are stored exactly as written. Only Priority, State and
// Path Cost are writable.
constinit const KvSNMPVarDef SpanningTreePortVarDefs[] = {
    {"1.3.6.1.2.1.17.2.15.1.1", "Port", integer, notaccess},
    {"1.3.6.1.2.1.17.2.15.1.2", "Priority", integer, readwrite},
    {"1.3.6.1.2.1.17.2.15.1.3", "Status        ", integer, readonly, &DisabledToBrokenOptions},
    {"1.3.6.1.2.1.17.2.15.1.4", "State  ", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.17.2.15.1.5", "Path Cost", integer, readwrite},
    {"1.3.6.1.2.1.17.2.15.1.6", "Designated Root", displaystr, readonly},
    {"1.3.6.1.2.1.17.2.15.1.7", "Designated Cost", integer, readonly},
    {"1.3.6.1.2.1.17.2.15.1.8", "Designated Bridge", displaystr, readonly},
    {"1.3.6.1.2.1.17.2.15.1.9", "Designated Port", displaystr, readonly},
    {"1.3.6.1.2.1.17.2.15.1.10", "Forward Transitions", counter, readonly},
    {},
};

// Scalars drawn from two subgroups, .17.1 and .17.4. The accepted aging range appears only in the
// label text; no field of the entry holds it, so nothing in this table enforces it.
constinit const KvSNMPVarDef Ieee8021dInformationSettingsVarDefs[] = {
    {"1.3.6.1.2.1.17.1.2", "Number of Ports", integer, readonly},
    {"1.3.6.1.2.1.17.4.1", "Learned Entry Discards", counter, readonly},
    {"1.3.6.1.2.1.17.4.2", "Aging Time (10-1000000)", integer, readwrite},
    {},
};

// Keyed by port Index. Pair n's state is column 3+n and its length is column 7+n, so pair 3 reads
// its state from .6 and its length from .10. Action is the only writable column.
constinit const KvSNMPVarDef PortCableDiagnosticsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.58.1.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.58.1.1.1.2", "Type", integer, readonly, &FastEthernetGigaEthernetOtherOptions},
    {"1.3.6.1.4.1.171.12.58.1.1.1.3", "Link State", integer, readonly, &LinkDownLinkUpOtherOptions},
    {"1.3.6.1.4.1.171.12.58.1.1.1.4", "Pair 1 State", integer, readonly, &OkToOtherOptions},
    {"1.3.6.1.4.1.171.12.58.1.1.1.5", "Pair 2 State", integer, readonly, &OkToOtherOptions},
    {"1.3.6.1.4.1.171.12.58.1.1.1.6", "Pair 3 State", integer, readonly, &OkToOtherOptions},
    {"1.3.6.1.4.1.171.12.58.1.1.1.7", "Pair 4 State", integer, readonly, &OkToOtherOptions},
    {"1.3.6.1.4.1.171.12.58.1.1.1.8", "Pair 1 Length", integer, readonly},
    {"1.3.6.1.4.1.171.12.58.1.1.1.9", "Pair 2 Length", integer, readonly},
    {"1.3.6.1.4.1.171.12.58.1.1.1.10", "Pair 3 Length", integer, readonly},
    {"1.3.6.1.4.1.171.12.58.1.1.1.11", "Pair 4 Length", integer, readonly},
    {"1.3.6.1.4.1.171.12.58.1.1.1.12", "Action", integer, readwrite, &ActionProcessingOtherOptions},
    {},
};

// Single writable scalar at .68.1.1.
constinit const KvSNMPVarDef RspanGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.68.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Two readonly integer scalars at .68.2.1 and .68.2.2.
constinit const KvSNMPVarDef RspanInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.68.2.1", "Max. Supported Entry", integer, readonly},
    {"1.3.6.1.4.1.171.12.68.2.2", "Current Number of Entries", integer, readonly},
    {},
};

// Keyed by VLAN ID. The three port sets are writable bitlist values, one each for ingress, egress
// and redirect. Mirror Group ID follows Row Status in column order.
constinit const KvSNMPVarDef RSPANVarDefs[] = {
    {"1.3.6.1.4.1.171.12.68.3.1.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.68.3.1.1.2", "Ingress Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.68.3.1.1.3", "Egress Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.68.3.1.1.4", "Redirect Port", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.68.3.1.1.5", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.68.3.1.1.6", "Mirror Group ID", integer, readwrite},
    {},
};

// Reset and reboot are separate objects, .2.20 and .2.19. Each has its own option list and sits in
// its own one-entry table.
constinit const KvSNMPVarDef SystemResetVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.20", "System Reset", integer, readwrite, &NoneToResetOptions},
    {},
};

constinit const KvSNMPVarDef SystemRebootVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.19", "System Reboot", integer, readwrite, &NoneStartOptions},
    {},
};

// Readonly displaystr scalar at .1.1.12; the firmware type at .1.1.13 follows the same pattern in
// its own table.
constinit const KvSNMPVarDef SerialNumberInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.1.12", "Serial Number", displaystr, readonly},
    {},
};

// Single writable scalar at .1.2.22, named by EnabledDisabledOptions.
constinit const KvSNMPVarDef SnmpTrapStateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.22", "SNMP Trap State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

constinit const KvSNMPVarDef FirmwareTypeInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.1.13", "Firmware Type", displaystr, readonly},
    {},
};

// Every column, the first one included, is readonly, so the table can be listed but not changed.
// Type names come from OtherToExperimentOptions.
constinit const KvSNMPVarDef MibCapabilitiesVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.1.2.1.1", "Index", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.1.2.1.2", "Description", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.1.1.2.1.3", "Version", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.1.2.1.4", "Type", integer, readonly, &OtherToExperimentOptions},
    {},
};

// Keyed by port index. TX, RX and Utilization are plain readonly integers, and the entries record
// no unit for them.
constinit const KvSNMPVarDef PortUtilizationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.1.8.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.1.8.1.2", "TX", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.1.8.1.3", "RX", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.1.8.1.4", "Utilization", integer, readonly},
    {},
};

// Three readonly scalars for the 5-second, 1-minute and 5-minute windows, .6.1 to .6.3 in that
// order.
constinit const KvSNMPVarDef CpuUtilizationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.1.6.1", "Utilization In 5 sec", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.1.6.2", "Utilization In 1 min", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.1.6.3", "Utilization In 5 min", integer, readonly},
    {},
};

// The serial settings .2.14 to .2.16 are readonly; Parity Bits is a displaystr, while Data Bits
// and Stop Bits are integers. The other five entries are writable and each has an option list.
constinit const KvSNMPVarDef BasicInformationSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.4", "RS232 Port Configuration", integer, readwrite,
     &ConsoleOutOfBandNotAvailOptions},
    {"1.3.6.1.4.1.171.12.1.2.5", "Out of Band Baud Rate Configuration", integer, readwrite,
     &BaudRate9600To115200From3Options},
    {"1.3.6.1.4.1.171.12.1.2.14", "Data Bits", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.2.15", "Parity Bits", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.1.2.16", "Stop Bits", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.2.17", "Auto Logout Configuration", integer, readwrite, &NeverToMinutes15Options},
    {"1.3.6.1.4.1.171.12.1.2.26", "Command Logging State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.27", "Broadcast Ping Reply State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Keyed by image ID. The single writable Action column takes its names from
// ConfigAsBootupFwDeleteNoneOptions.
constinit const KvSNMPVarDef MultipleImageSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.13.1.1", "ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.2.13.1.2", "Action", integer, readwrite, &ConfigAsBootupFwDeleteNoneOptions},
    {},
};

// Same six columns, in the same order and with the same labels, as
// MultipleConfigurationInformationVarDefs. These are under .2.7.1 rather than .2.8.1.1.
constinit const KvSNMPVarDef MultipleImageManagementGeneralInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.7.1.1", "Information ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.2.7.1.2", "Version", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.1.2.7.1.3", "Size", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.2.7.1.4", "Update Time", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.1.2.7.1.5", "From", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.1.2.7.1.6", "Send User", displaystr, readonly},
    {},
};

// Readonly integer scalars at .2.8.2 and .2.8.3. No option list is attached, so they are shown as
// numbers.
constinit const KvSNMPVarDef MultipleConfigurationGeneralInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.8.2", "Current Used", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.2.8.3", "Boot Up", integer, readonly},
    {},
};

// Configuration counterpart of the image table above, keyed by its own Information ID.
constinit const KvSNMPVarDef MultipleConfigurationInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.8.1.1.1", "Information ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.2.8.1.1.2", "Version", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.1.2.8.1.1.3", "Size", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.2.8.1.1.4", "Update Time", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.1.2.8.1.1.5", "From", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.1.2.8.1.1.6", "Send User", displaystr, readonly},
    {},
};

// Control ID is both the row key and a named value through CfgId1CfgId2Options. Action, the only
// writable column, takes its names from ActiveToConfigAsBootupCfgOptions.
constinit const KvSNMPVarDef MultipleConfigControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.8.4.1.1", "Control ID", integer, notaccess, &CfgId1CfgId2Options},
    {"1.3.6.1.4.1.171.12.1.2.8.4.1.2", "Action", integer, readwrite, &ActiveToConfigAsBootupCfgOptions},
    {},
};

// Trap Control and Log Control share one option list, so both accept the same set of names.
constinit const KvSNMPVarDef SeverityControlSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.9.1", "Trap Control", integer, readwrite, &CriticalToDebugOptions},
    {"1.3.6.1.4.1.171.12.1.2.9.2", "Log Control", integer, readwrite, &CriticalToDebugOptions},
    {},
};

// Number of Interface is readonly. Get IP From is writable and named by DisabledBootpDhcpOptions.
constinit const KvSNMPVarDef IpProtocolSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.3.1", "Number of Interface", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.3.3", "Get IP From", integer, readwrite, &DisabledBootpDhcpOptions},
    {},
};

// Rows are keyed by Index. Each row's destination IP, community string, message version and state
// are all writable.
constinit const KvSNMPVarDef TrapManagementVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.4.2.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.4.2.1.2", "IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.1.4.2.1.3", "Community", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.1.4.2.1.4", "Message Version", integer, readwrite,
     &SnmpAgentVersionDependentToV2TrapOptions},
    {"1.3.6.1.4.1.171.12.1.4.2.1.5", "State", integer, readwrite, &OtherDisabledEnabledOptions},
    {},
};

// ARP clearing and the FDB clearing below both use OtherStartOptions. So do the per-port and
// per-VLAN FDB clear tables and PortCounterControlVarDefs.
constinit const KvSNMPVarDef ClearAllArpSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.12.1", "State", integer, readwrite, &OtherStartOptions},
    {},
};

constinit const KvSNMPVarDef ClearAllFdbVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.11.1", "State", integer, readwrite, &OtherStartOptions},
    {},
};

// Two-part key: VLAN ID, then MAC Address. VLAN Name is readonly, while Type, Port Number and Row
// Status are writable.
constinit const KvSNMPVarDef StaticFdbVarDefs[] = {
    {"1.3.6.1.4.1.171.12.70.1.1.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.70.1.1.1.2", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.70.1.1.1.3", "VLAN Name", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.70.1.1.1.4", "Type", integer, readwrite, &SelfPermanentPermanentdropOptions},
    {"1.3.6.1.4.1.171.12.70.1.1.1.5", "Port Number", integer, readwrite},
    {"1.3.6.1.4.1.171.12.70.1.1.1.6", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Per-port FDB clear keyed by port index; ClearFdbByVlanIdVarDefs follows the same shape, keyed by
// VLAN ID.
constinit const KvSNMPVarDef ClearFdbByPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.11.2.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.2.11.2.1.2", "Action", integer, readwrite, &OtherStartOptions},
    {},
};

constinit const KvSNMPVarDef ClearFdbByVlanIdVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.11.3.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.2.11.3.1.2", "Action", integer, readwrite, &OtherStartOptions},
    {},
};

// Same key order as StaticFdbVarDefs, VLAN ID then MAC, but under .2.11.4 and with every other
// column readonly. The source module is named through Dot1xToCompoundAuthenticationOptions.
constinit const KvSNMPVarDef FdbSecurityVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.11.4.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.2.11.4.1.2", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.1.2.11.4.1.3", "Port", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.2.11.4.1.4", "Type", integer, readonly, &DynamicStaticOptions},
    {"1.3.6.1.4.1.171.12.1.2.11.4.1.5", "State", integer, readonly, &DropForwardOptions},
    {"1.3.6.1.4.1.171.12.1.2.11.4.1.6", "Security Module", integer, readonly,
     &Dot1xToCompoundAuthenticationOptions},
    {},
};

// The key entry's object, .2.2.1.1, lies in the mib-2 interfaces table, while every column after
// it lies under .31.1.1.1. Columns .2 to .5 are counter and .6 to .13 are counter64. Link Up/Down
// Trap State and Alias are the only writable columns.
constinit const KvSNMPVarDef IfxVarDefs[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Interface Index", integer, notaccess},
    {"1.3.6.1.2.1.31.1.1.1.1", "Name", displaystr, readonly},
    {"1.3.6.1.2.1.31.1.1.1.2", "Multicast Packets Received", counter, readonly},
    {"1.3.6.1.2.1.31.1.1.1.3", "Broadcast Packets Received", counter, readonly},
    {"1.3.6.1.2.1.31.1.1.1.4", "Multicast Packets Send", counter, readonly},
    {"1.3.6.1.2.1.31.1.1.1.5", "Broadcast Packets Send", counter, readonly},
    {"1.3.6.1.2.1.31.1.1.1.6", "High Capability Octets Received", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.7", "High Capability Unicast Packets Received", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.8", "High Capability Multicast Packets Received", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.9", "High Capability Broadcast Packets Received", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.10", "High Capability Octets Send", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.11", "High Capability Unicast Packets Send", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.12", "High Capability Multicast Packets Send", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.13", "High Capability Broadcast Packets Send", counter64, readonly},
    {"1.3.6.1.2.1.31.1.1.1.14", "Link Up/Down Trap State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.31.1.1.1.15", "High Speed", guage, readonly},
    {"1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode", integer, readonly, &FalseOptions},
    {"1.3.6.1.2.1.31.1.1.1.17", "Connector Present", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.31.1.1.1.18", "Alias", displaystr, readwrite},
    {"1.3.6.1.2.1.31.1.1.1.19", "Discontinuity Time Count", timeticks, readonly},
    {},
};

// Trap Control takes StormTrapModeOptions, while Log Control uses EnabledDisabledOptions. Auto
// Recover Time is a plain integer.
constinit const KvSNMPVarDef PacketStormControlGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.25.1.2", "Trap Control", integer, readwrite, &StormTrapModeOptions},
    {"1.3.6.1.4.1.171.12.25.1.3", "Log Control", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.25.1.4", "Auto Recover Time", integer, readwrite},
    {},
};

// Keyed by port. The broadcast, multicast and unicast states share DisabledEnabled12Options, and
// Action State uses ShutdownDropOptions. Shutdown Forever is the only readonly column.
constinit const KvSNMPVarDef PacketStormControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.25.3.1.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.25.3.1.1.2", "Threshold", integer, readwrite},
    {"1.3.6.1.4.1.171.12.25.3.1.1.3", "Broadcast State", integer, readwrite, &DisabledEnabled12Options},
    {"1.3.6.1.4.1.171.12.25.3.1.1.4", "Multicast State", integer, readwrite, &DisabledEnabled12Options},
    {"1.3.6.1.4.1.171.12.25.3.1.1.5", "Unicast State", integer, readwrite, &DisabledEnabled12Options},
    {"1.3.6.1.4.1.171.12.25.3.1.1.6", "Action State", integer, readwrite, &ShutdownDropOptions},
    {"1.3.6.1.4.1.171.12.25.3.1.1.7", "Countdown", integer, readwrite},
    {"1.3.6.1.4.1.171.12.25.3.1.1.8", "Time Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.25.3.1.1.9", "Shutdown Forever", integer, readonly, &YesNoOptions},
    {},
};

// A Unit ID key, then total, used and utilization, all readonly integers. FlashUtilizationVarDefs
// has the same four-column shape under .1.1.10.1.
constinit const KvSNMPVarDef DramUtilizationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.1.9.1.1", "Unit ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.1.9.1.2", "Total DRAM", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.1.9.1.3", "Used DRAM", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.1.9.1.4", "Utilization", integer, readonly},
    {},
};

// Flash counterpart of the DRAM table above.
constinit const KvSNMPVarDef FlashUtilizationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.1.10.1.1", "Unit ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.1.10.1.2", "Total Flash", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.1.10.1.3", "Used Flash", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.1.10.1.4", "Utilization", integer, readonly},
    {},
};

// Three writable states under .2.12.2, all named by EnabledDisabledOptions.
constinit const KvSNMPVarDef GratuitousArpGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.12.2.1", "Send On IPIF State Up State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.12.2.2", "Send On Duplicate IP Detected State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.12.2.3", "Learning State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Keyed by interface name string. The send interval is a plain integer, while the trap and log
// states are named.
constinit const KvSNMPVarDef GratuitousArpManagementVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.12.2.4.1.1", "Interface Name", displaystr, notaccess},
    {"1.3.6.1.4.1.171.12.1.2.12.2.4.1.2", "Periodical Send Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.12.2.4.1.3", "Trap State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.1.2.12.2.4.1.4", "Log State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Single writable scalar at .60.1.1.
constinit const KvSNMPVarDef Layer2ProtocolTunnelingSettingsGlobalStateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.60.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Both entries are readonly macaddress scalars at .60.2.1 and .60.2.2.
constinit const KvSNMPVarDef Layer2ProtocolTunnelingSettingsPortSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.60.2.1", "STP Multicast Address", macaddress, readonly},
    {"1.3.6.1.4.1.171.12.60.2.2", "GVRP Multicast Address", macaddress, readonly},
    {},
};

// Keyed by port Index. Port Type chooses from NoneTunnelUplinkOptions, and STP and GVRP tunnelling
// states are set per port.
constinit const KvSNMPVarDef Layer2ProtocolTunnelingSettingsPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.60.3.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.60.3.1.1.2", "Port Type", integer, readwrite, &NoneTunnelUplinkOptions},
    {"1.3.6.1.4.1.171.12.60.3.1.1.3", "STP State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.60.3.1.1.4", "GVRP State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Keyed by port. Admin State, Mode and Discovery Time are writable; Operation State and Link State
// are readonly, each with its own option list.
constinit const KvSNMPVarDef XvmtVarDefs[] = {
    {"1.3.6.1.4.1.171.12.87.1.1.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.87.1.1.1.2", "Admin State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.87.1.1.1.3", "Operation State", integer, readonly,
     &OperationalNonOperationalOptions},
    {"1.3.6.1.4.1.171.12.87.1.1.1.4", "Mode", integer, readwrite, &ShutdownNormalOptions},
    {"1.3.6.1.4.1.171.12.87.1.1.1.5", "Discovery Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.87.1.1.1.6", "Link State", integer, readonly, &UnknownToLinkDownOptions},
    {},
};

// The two index parts carry a blank object identifier, so their entries give only the key's
// position and syntax (guage). MA Mode is the only entry with its own object.
constinit const KvSNMPVarDef CfmModeMaVarDefs[] = {
    {" ", "MD Index", guage, notaccess},
    {" ", "MA Index", guage, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.21.3.1.1", "MA Mode", integer, readwrite, &SoftwareHardwareOptions},
    {},
};

// Three blank-OID index parts (MD, MA and MEP) come before the one column. Compared with
// CfmModeMaVarDefs, the key gains MEP Identifier and the mode becomes readonly.
constinit const KvSNMPVarDef CfmModeMepVarDefs[] = {
    {" ", "MD Index", guage, notaccess},
    {" ", "MA Index", guage, notaccess},
    {" ", "MEP Identifier", guage, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.21.4.1.1", "MEP Mode", integer, readonly, &SoftwareHardwareOptions},
    {},
};

// Keyed by port. This per-port state is separate from the scalar Frame setting in
// JumboFrameControlSettingsVarDefs.
constinit const KvSNMPVarDef PortJumboFrameControlVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.3.10.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.3.10.1.2", "Port State", integer, readwrite, &DisabledEnabledOptions},
    {},
};

// Two-part key: port, then VID. Role is the only column, and it is readonly.
constinit const KvSNMPVarDef VlanPortInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.2.3.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.2.3.1.2", "VID", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.2.3.1.3", "Role", integer, readonly, &OtherToForbiddenOptions},
    {},
};

// Keyed by VLAN Index. Advertisement is the only writable column.
constinit const KvSNMPVarDef StaticVlanManagementVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.2.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.2.1.1.2", "Advertisement", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Single writable scalar at .5.2.2.2.
constinit const KvSNMPVarDef VlanPvidAutoAssignmentSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.2.2", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Keyed by port. The State label keeps trailing spaces, stored as written.
constinit const KvSNMPVarDef VlanTrunkVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.9.6.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.9.6.1.2", "State   ", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Reuses Dot1dDot1adOptions, the list also used by the NNI BPDU Address entry in
// STPInfoMaxAgeVarDefs.
constinit const KvSNMPVarDef VlanNniGvrpBpduAddressInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.2.6", "State", integer, readwrite, &Dot1dDot1adOptions},
    {},
};

// Keyed by port. Forward Ports is a writable bitlist of ports.
constinit const KvSNMPVarDef TrafficSegmentationVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.14.1.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.14.1.1.2", "Forward Ports", bitlist, readwrite},
    {},
};

// Mixes two subtrees: the two port counts come from .11.118.5.2.1.1 and the four states from
// .12.1.1. All six entries are readonly.
constinit const KvSNMPVarDef DeviceInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.1.1.1", "Total Number of Port", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.2.1.1.2", "Number of Port in Use", integer, readonly},
    {"1.3.6.1.4.1.171.12.1.1.1", "Protocol Capability", integer, readonly, &OtherToSnmpIpIpxOptions},
    {"1.3.6.1.4.1.171.12.1.1.3", "Console State", integer, readonly, &OtherInUseNotInUseOptions},
    {"1.3.6.1.4.1.171.12.1.1.5", "Firmware Download State", integer, readonly, &OtherToMemoryFullOptions},
    {"1.3.6.1.4.1.171.12.1.1.7", "Dual Image State", integer, readonly, &NotSupportedSupportedOptions},
    {},
};

// Scalars of .11.118.5.2.1.2 with gaps; .14 and .17 are used as subgroups in TCPWEBVarDefs, and
// .11, .12, .15 and .21 appear nowhere here. The last entry comes from .10.4 instead. Entries mix
// DisabledEnabledOptions and EnabledDisabledOptions, which are two distinct lists.
constinit const KvSNMPVarDef Layer2DeviceGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.5", "Trap State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.6", "Clean All Statistic Counter", integer, readwrite,
     &NormalActiveOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.7", "VLAN ID of FDB Table", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.8", "MAC Notify State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.9", "MAC Notify History Size", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.10", "MAC Notify Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.13", "Asymmetric VLAN State", integer, readwrite,
     &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.16", "Management VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.18", "LLDP State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.19", "LLDP Forward Message State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.20", "IP Auto Configuration", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.22", "VLAN Trunk State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.10.4", "Port Mirror Global State", integer, readwrite,
     &DisabledEnabledOptions},
    {},
};

// Telnet comes from the .14 subgroup and web from .17, each as a state plus a TCP port number. The
// two states use different option lists.
constinit const KvSNMPVarDef TCPWEBVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.14.1", "Telnet State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.14.2", "Telnet Tcp Port", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.17.1", "Web State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.17.2", "Web Tcp Port", integer, readwrite},
    {},
};

// Two writable alarm switches sharing DisabledEnabledOptions.
constinit const KvSNMPVarDef AlarmInformationSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.1.3.1", "New Root", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.1.3.2", "Topology Change", integer, readwrite, &DisabledEnabledOptions},
    {},
};

// Two-part key: port index, then medium type, the second shown with CopperFiberOptions names.
// Column .7 is absent, so the entry after Nway State is .8.
constinit const KvSNMPVarDef PortInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.3.1.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.3.1.1.2", "Medium Type", integer, notaccess, &CopperFiberOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.3.1.1.3", "Unit ID", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.2.3.1.1.4", "Type", integer, readonly, &PortTypeNoneToPortTypeUserLastOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.3.1.1.5", "Link State", integer, readonly, &OtherLinkPassLinkFailOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.3.1.1.6", "Nway State", integer, readonly, &LinkDownToErrDisabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.3.1.1.8", "Error Disabled", integer, readonly, &NoneToUnknowOptions},
    {},
};

// Same two-part key as PortInformationVarDefs, but under .3.2.1. Four writable columns share
// OtherDisabledEnabledOptions, while Nway State and MDIX State have their own lists. Column .9 is
// absent.
constinit const KvSNMPVarDef PortControlVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.3.2.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.3.2.1.2", "Medium Type", integer, notaccess, &CopperFiberOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.3.2.1.3", "Unit Index", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.2.3.2.1.4", "Adminsitrator State", integer, readwrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.3.2.1.5", "Nway State", integer, readwrite,
     &OtherToNwayDisabled1GigabpsFullSlaveOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.3.2.1.6", "Flow Control State", integer, readwrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.3.2.1.7", "Learning State", integer, readwrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.3.2.1.8", "MAC Notify State", integer, readwrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.3.2.1.10", "MDIX State", integer, readwrite, &AutoNormalCrossOptions},
    {},
};

// Frame is writable and named; Max. Size is a readonly integer.
constinit const KvSNMPVarDef JumboFrameControlSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.3.3", "Frame", integer, readwrite, &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.3.4", "Max. Size", integer, readonly},
    {},
};

// Keyed by port. Clear Control shares OtherStartOptions with the FDB and ARP clear entries.
constinit const KvSNMPVarDef PortCounterControlVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.3.6.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.3.6.1.2", "Clear Control", integer, readwrite, &OtherStartOptions},
    {},
};

// The entry counts are readonly. Algorithm is writable and named by
// OtherToL4SourceDestPortOptions. Object .9.3 holds the trunk table in PortTrunkVarDefs.
constinit const KvSNMPVarDef LinkAggregationBasicInformationSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.9.1", "Max. Supported Entries", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.2.9.2", "Current Number Entries", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.2.9.4", "Algorithm", integer, readwrite, &OtherToL4SourceDestPortOptions},
    {},
};

// Keyed by trunk Index, and column .2 is not described. Member Ports is a writable bitlist, while
// Flooding Ports is a readonly integer. State takes its names from EnableToDestroyOptions rather
// than RowStatusOptions.
constinit const KvSNMPVarDef PortTrunkVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.9.3.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.9.3.1.3", "Master Port", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.2.9.3.1.4", "Member Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.2.9.3.1.5", "Flooding Ports", integer, readonly},
    {"1.3.6.1.4.1.171.11.118.5.2.9.3.1.6", "Trunk Type", integer, readwrite, &StaticLacpOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.9.3.1.7", "State", integer, readwrite, &EnableToDestroyOptions},
    {},
};

// Keyed by port Index. State uses ActivePassiveOptions.
constinit const KvSNMPVarDef LinkAggregationPortVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.9.5.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.9.5.1.2", "State", integer, readwrite, &ActivePassiveOptions},
    {},
};

// Keyed by Group ID. The ingress and egress source port sets are writable bitlists, and the target
// is a single port number.
constinit const KvSNMPVarDef MirrorGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.10.5.1.1", "Group ID", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.10.5.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.10.5.1.3", "State", integer, readwrite, &DisabledEnabledOptions},
    {"1.3.6.1.4.1.171.11.118.5.2.10.5.1.4", "Logic Target Port", integer, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.2.10.5.1.5", "Port Source Ingress", bitlist, readwrite},
    {"1.3.6.1.4.1.171.11.118.5.2.10.5.1.6", "Port Source Engress", bitlist, readwrite},
    {},
};

// Keyed by VLAN ID. The single writable mode draws its names from
// ForwardAllGroupsToFilterUnregisteredGroupsOptions.
constinit const KvSNMPVarDef MulticastFilterVlanModeVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.17.1.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.17.1.1.2", "VLAN Mode       ", integer, readwrite,
     &ForwardAllGroupsToFilterUnregisteredGroupsOptions},
    {},
};

// Lives under .11.118.5.2.1.2.1, a different object from SpanningTreeAlgorithmVarDefs at
// .12.15.1.1.
constinit const KvSNMPVarDef STPInfoSpanningTreeAlgorithmVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.1", "Spanning Tree Algorithm", integer, readwrite,
     &DisabledEnabledOptions},
    {},
};

// The CFM global state (.21.1) and per-port state (.21.2) sit next to the MA and MEP mode tables
// at .21.3 and .21.4 above.
constinit const KvSNMPVarDef CfmGlobalStateSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.21.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Keyed by port index. Each port has one writable state.
constinit const KvSNMPVarDef CfmPortVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.21.2.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.11.118.5.2.1.2.21.2.1.2", "Port State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// A second protocol-tunnelling group under .12.93, separate from the .12.60 tables above.
constinit const KvSNMPVarDef L2ProtocolTunnelGlobalStateSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.93.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Keyed by port. Protocol is a single writable bitstr, not one state column per protocol as in
// Layer2ProtocolTunnelingSettingsPortVarDefs.
constinit const KvSNMPVarDef L2ProtocolTunnelPortEntryVarDefs[] = {
    {"1.3.6.1.4.1.171.12.93.1.2.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.93.1.2.1.2", "Port Type", integer, readwrite, &NoneUniNniOptions},
    {"1.3.6.1.4.1.171.12.93.1.2.1.3", "Protocol", bitstr, readwrite},
    {},
};

// Port Index has a blank object identifier, and Protocol Index is named by
// StpToMac01000CCCCCCDOptions. Together they give one drop threshold per port and protocol.
constinit const KvSNMPVarDef L2ProtocolTunnelThresholdEntryVarDefs[] = {
    {" ", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.93.1.3.1.1", "Protocol Index", integer, notaccess, &StpToMac01000CCCCCCDOptions},
    {"1.3.6.1.4.1.171.12.93.1.3.1.2", "Drop Threshold", integer, readwrite},
    {},
};

// Scalars .1 to .19 and .23 of the mib-2 IP group; .20 to .22 are absent. Only IP Forwarding and
// IP Default TTL are writable. IP Reasm Timeout is a readonly integer, not a counter.
constinit const KvSNMPVarDef IpInformationSettingsVarDefs[] = {
    {"1.3.6.1.2.1.4.1", "IP Forwarding", integer, readwrite, &ForwardingNotForwardingOptions},
    {"1.3.6.1.2.1.4.2", "IP Default TTL", integer, readwrite},
    {"1.3.6.1.2.1.4.3", "IP In Receives", counter, readonly},
    {"1.3.6.1.2.1.4.4", "IP In Header Errors", counter, readonly},
    {"1.3.6.1.2.1.4.5", "IP In Address Errors", counter, readonly},
    {"1.3.6.1.2.1.4.6", "IP Forward Datagrams", counter, readonly},
    {"1.3.6.1.2.1.4.7", "IP In Unknown Protocols", counter, readonly},
    {"1.3.6.1.2.1.4.8", "IP In Discards", counter, readonly},
    {"1.3.6.1.2.1.4.9", "IP In Delivers", counter, readonly},
    {"1.3.6.1.2.1.4.10", "IP Out Requests", counter, readonly},
    {"1.3.6.1.2.1.4.11", "IP Out Discards", counter, readonly},
    {"1.3.6.1.2.1.4.12", "IP Out No Routes", counter, readonly},
    {"1.3.6.1.2.1.4.13", "IP Reasm Timeout", integer, readonly},
    {"1.3.6.1.2.1.4.14", "IP Reasm Reqds", counter, readonly},
    {"1.3.6.1.2.1.4.15", "IP Reasm OKs", counter, readonly},
    {"1.3.6.1.2.1.4.16", "IP Reasm Fails", counter, readonly},
    {"1.3.6.1.2.1.4.17", "IP Frag OKs", counter, readonly},
    {"1.3.6.1.2.1.4.18", "IP Frag Fails", counter, readonly},
    {"1.3.6.1.2.1.4.19", "IP Frag Creates", counter, readonly},
    {"1.3.6.1.2.1.4.23", "IP Routing Discards", counter, readonly},
    {},
};

// Column .13 is not described. The first four entries are readonly integers, with the algorithm
// named by OtherToVanjOptions. Current Establisted is a guage, not a counter.
constinit const KvSNMPVarDef TcpCounterInformationVarDefs[] = {
    {"1.3.6.1.2.1.6.1", "Retransmitting Unacknowledged Octets Algorithm", integer, readonly,
     &OtherToVanjOptions},
    {"1.3.6.1.2.1.6.2", "Retransmitting Unacknowledged Octets Min", integer, readonly},
    {"1.3.6.1.2.1.6.3", "Retransmitting Unacknowledged Octets Max.", integer, readonly},
    {"1.3.6.1.2.1.6.4", "Max Connections", integer, readonly},
    {"1.3.6.1.2.1.6.5", "Active Opens", counter, readonly},
    {"1.3.6.1.2.1.6.6", "Passive Opens", counter, readonly},
    {"1.3.6.1.2.1.6.7", "Attempt Fails", counter, readonly},
    {"1.3.6.1.2.1.6.8", "Estab Resets", counter, readonly},
    {"1.3.6.1.2.1.6.9", "Current Establisted", guage, readonly},
    {"1.3.6.1.2.1.6.10", "In Segments", counter, readonly},
    {"1.3.6.1.2.1.6.11", "Out Segments", counter, readonly},
    {"1.3.6.1.2.1.6.12", "Retrans Segments", counter, readonly},
    {"1.3.6.1.2.1.6.14", "In Errors", counter, readonly},
    {"1.3.6.1.2.1.6.15", "Out RSTs", counter, readonly},
    {},
};

// Six-part key, all notaccess: local type, address and port, then remote type, address and port.
// The two address types share InetAddressTypeOptions, and both ports are guage. State is the only
// writable column.
constinit const KvSNMPVarDef TcpConnectionVarDefs[] = {
    {"1.3.6.1.2.1.6.19.1.1", "Local Address Type", integer, notaccess, &InetAddressTypeOptions},
    {"1.3.6.1.2.1.6.19.1.2", "Local Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.6.19.1.3", "Local Port", guage, notaccess},
    {"1.3.6.1.2.1.6.19.1.4", "Remote Address Type", integer, notaccess, &InetAddressTypeOptions},
    {"1.3.6.1.2.1.6.19.1.5", "Remote Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.6.19.1.6", "Remote Port", guage, notaccess},
    {"1.3.6.1.2.1.6.19.1.7", "State", integer, readwrite, &ClosedToDeleteTCBOptions},
    {"1.3.6.1.2.1.6.19.1.8", "Process", guage, readonly},
    {},
};

// Six-part key: destination type and address, prefix length, policy, next-hop type and next hop.
// Columns .10, .11 and .13 to .16 are not described. State is readonly but takes its names from
// RowStatusOptions.
constinit const KvSNMPVarDef CidrRouteVarDefs[] = {
    {"1.3.6.1.2.1.4.24.7.1.1", "Destination Type", integer, notaccess, &InetAddressTypeOptions},
    {"1.3.6.1.2.1.4.24.7.1.2", "Destination Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.4.24.7.1.3", "Prefix Length", guage, notaccess},
    {"1.3.6.1.2.1.4.24.7.1.4", "Policy", integer, notaccess},
    {"1.3.6.1.2.1.4.24.7.1.5", "Next Hop Type", integer, notaccess, &InetAddressTypeOptions},
    {"1.3.6.1.2.1.4.24.7.1.6", "Next Hop", inetaddress, notaccess},
    {"1.3.6.1.2.1.4.24.7.1.7", "Interface Index", integer, readonly},
    {"1.3.6.1.2.1.4.24.7.1.8", "Route Type", integer, readonly, &OtherToBlackholeOptions},
    {"1.3.6.1.2.1.4.24.7.1.9", "Protocol", integer, readonly, &OtherToDvmrpOptions},
    {"1.3.6.1.2.1.4.24.7.1.12", "Metric 1", integer, readonly},
    {"1.3.6.1.2.1.4.24.7.1.17", "State", integer, readonly, &RowStatusOptions},
    {},
};

// Readonly scalars: the route count is a guage and the discard count a counter.
constinit const KvSNMPVarDef CidrRouteInformationVarDefs[] = {
    {"1.3.6.1.2.1.4.24.6", "Route Number", guage, readonly},
    {"1.3.6.1.2.1.4.24.8", "Route Discards", counter, readonly},
    {},
};

// Two-part key: IF Index, then Index. Type and Default Type are objectid values, and only Default
// Type is writable. Columns .8 and .10 are absent.
constinit const KvSNMPVarDef Ieee8023MauIfMauVarDefs[] = {
    {"1.3.6.1.2.1.26.2.1.1.1", "IF Index", integer, notaccess},
    {"1.3.6.1.2.1.26.2.1.1.2", "Index", integer, notaccess},
    {"1.3.6.1.2.1.26.2.1.1.3", "Type", objectid, readonly},
    {"1.3.6.1.2.1.26.2.1.1.4", "State", integer, readwrite, &OtherToResetOptions},
    {"1.3.6.1.2.1.26.2.1.1.5", "Media Available", integer, readonly, &OtherToReadyOptions},
    {"1.3.6.1.2.1.26.2.1.1.6", "Media Available State Exits", counter, readonly},
    {"1.3.6.1.2.1.26.2.1.1.7", "Jabber State", integer, readonly, &OtherToJabberingOptions},
    {"1.3.6.1.2.1.26.2.1.1.9", "False Carriers", counter, readonly},
    {"1.3.6.1.2.1.26.2.1.1.11", "Default Type", objectid, readwrite},
    {"1.3.6.1.2.1.26.2.1.1.12", "Auto Nnegotiation Supported", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.2.1.26.2.1.1.13", "Type List Bits", bitstr, readonly},
    {},
};

// The IF Index and Index parts of the MAU key are repeated here as blank-OID entries ahead of Jack
// Index, giving a three-part key.
constinit const KvSNMPVarDef Ieee8023MauJackVarDefs[] = {
    {" ", "IF Index", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.3.6.1.2.1.26.2.2.1.1", "Jack Index", integer, notaccess},
    {"1.3.6.1.2.1.26.2.2.1.2", "Jack Type", integer, readonly, &OtherToCx4Options},
    {},
};

// Same blank-OID two-part key as the jack table. The capability sets are octet strings, and the
// advertised set is the only writable one among them. Remote Fault Advertised and Remote Fault
// Received share NoErrorToAutoNegErrorOptions.
constinit const KvSNMPVarDef Ieee8023MauAutoNegotiationVarDefs[] = {
    {" ", "IF Index", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.3.6.1.2.1.26.5.1.1.1", "Admin State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.26.5.1.1.2", "Remote Signaling", integer, readonly, &DetectedNotdetectedOptions},
    {"1.3.6.1.2.1.26.5.1.1.4", "Config", integer, readonly, &OtherToParallelDetectFailOptions},
    {"1.3.6.1.2.1.26.5.1.1.8", "Restart", integer, readwrite, &RestartNorestartOptions},
    {"1.3.6.1.2.1.26.5.1.1.9", "Capability Bits", octetstr, readonly},
    {"1.3.6.1.2.1.26.5.1.1.10", "Capability Advertised Bits", octetstr, readwrite},
    {"1.3.6.1.2.1.26.5.1.1.11", "Capability Received Bits", octetstr, readonly},
    {"1.3.6.1.2.1.26.5.1.1.12", "Remote Fault Advertised", integer, readwrite, &NoErrorToAutoNegErrorOptions},
    {"1.3.6.1.2.1.26.5.1.1.13", "Remote Fault Received", integer, readonly, &NoErrorToAutoNegErrorOptions},
    {},
};

// Writable PTP scalars. State, Mode and Protocol have names, while Priority 1 and Priority 2 are
// plain integers.
constinit const KvSNMPVarDef PtpGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.94.1.1.1", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.94.1.1.2", "Mode", integer, readwrite, &BoundaryToE2eTransparentOptions},
    {"1.3.6.1.4.1.171.12.94.1.1.3", "Protocol", integer, readwrite, &UdpEthernetOptions},
    {"1.3.6.1.4.1.171.12.94.1.1.4", "Priority 1", integer, readwrite},
    {"1.3.6.1.4.1.171.12.94.1.1.5", "Priority 2", integer, readwrite},
    {},
};

// Keyed by Unit. The domain number and name are both writable.
constinit const KvSNMPVarDef PtpClockDomainVarDefs[] = {
    {"1.3.6.1.4.1.171.12.94.1.1.6.1.1", "Unit", integer, notaccess},
    {"1.3.6.1.4.1.171.12.94.1.1.6.1.2", "Number", integer, readwrite},
    {"1.3.6.1.4.1.171.12.94.1.1.6.1.3", "Name", displaystr, readwrite},
    {},
};

// Keyed by Port, with one writable state each.
constinit const KvSNMPVarDef PtpPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.94.1.2.1.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.94.1.2.1.1.2", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// The Port key has a blank OID. Sync Interval is the only interval with named values, from
// HalfSecondOneSecondTwoSecondOptions, and Delay Mechanism uses E2eP2pOptions.
constinit const KvSNMPVarDef PtpBoundaryPortCfgVarDefs[] = {
    {" ", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.94.1.2.2.1.1", "Announce Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.94.1.2.2.1.2", "Announce Timeout", integer, readwrite},
    {"1.3.6.1.4.1.171.12.94.1.2.2.1.3", "Sync Interval", integer, readwrite,
     &HalfSecondOneSecondTwoSecondOptions},
    {"1.3.6.1.4.1.171.12.94.1.2.2.1.4", "Delay Request Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.94.1.2.2.1.5", "PDelay Request Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.94.1.2.2.1.6", "Delay Mechanism", integer, readwrite, &E2eP2pOptions},
    {},
};

// Blank-OID Port key with one writable interval column.
constinit const KvSNMPVarDef PtpP2pTransparentPortCfgVarDefs[] = {
    {" ", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.94.1.2.3.1.1", "Delay Request Interval", integer, readwrite},
    {},
};

// Readonly counterpart of the boundary port settings. Port SI and Port DM reuse the option lists
// of Sync Interval and Delay Mechanism in PtpBoundaryPortCfgVarDefs, so read values show the same
// names as the settings.
constinit const KvSNMPVarDef PtpBoundaryPortInformationVarDefs[] = {
    {" ", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.94.1.3.1.1.1", "Port Role", integer, readonly, &InitializingToSlaveOptions},
    {"1.3.6.1.4.1.171.12.94.1.3.1.1.2", "Port DM", integer, readonly, &E2eP2pOptions},
    {"1.3.6.1.4.1.171.12.94.1.3.1.1.3", "Port AI", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.3.1.1.4", "Port ART", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.3.1.1.5", "Port SI", integer, readonly, &HalfSecondOneSecondTwoSecondOptions},
    {"1.3.6.1.4.1.171.12.94.1.3.1.1.6", "Port DRIM", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.3.1.1.7", "Port DRIS", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.3.1.1.8", "Port PDRI", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.3.1.1.9", "Port PMPD", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.3.1.1.10", "Port State", integer, readonly, &EnabledDisabledOptions},
    {},
};

// Blank-OID Port key followed by three readonly columns.
constinit const KvSNMPVarDef PtpP2pTransparentPortInformationVarDefs[] = {
    {" ", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.94.1.3.2.1.1", "Port PDRI", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.3.2.1.2", "Port PMPD", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.3.2.1.3", "Port State", integer, readonly, &EnabledDisabledOptions},
    {},
};

// Only column .3 is described here; .1 and .2 are absent.
constinit const KvSNMPVarDef PtpE2eTransparentPortInformationVarDefs[] = {
    {" ", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.94.1.3.3.1.3", "Port State", integer, readonly, &EnabledDisabledOptions},
    {},
};

// Keyed by a blank-OID Unit. Last Offset and Mean Path Delay are displaystr rather than integers,
// and Enabled Ports is a bitstr.
constinit const KvSNMPVarDef PtpBoundaryClockVarDefs[] = {
    {" ", "Unit", integer, notaccess},
    {"1.3.6.1.4.1.171.12.94.1.4.1.1.1", "Identity", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.94.1.4.1.1.2", "Class", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.4.1.1.3", "Steps Removed", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.4.1.1.4", "Last Offset", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.94.1.4.1.1.5", "Mean Path Delay", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.94.1.4.1.1.6", "Enabled Ports", bitstr, readonly},
    {},
};

// Blank-OID Unit key. Delay Mechanism shares E2eP2pOptions with the port tables above.
constinit const KvSNMPVarDef PtpTransparentClockVarDefs[] = {
    {" ", "Unit", integer, notaccess},
    {"1.3.6.1.4.1.171.12.94.1.4.2.1.1", "Delay Mechanism", integer, readonly, &E2eP2pOptions},
    {"1.3.6.1.4.1.171.12.94.1.4.2.1.2", "Clock Identity", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.94.1.4.2.1.3", "Clock Enabled Ports", bitstr, readonly},
    {},
};

// Columns .1 and .3 share the label Identity, so only the object identifier tells them apart.
constinit const KvSNMPVarDef PtpBoundaryClockParentVarDefs[] = {
    {" ", "Unit", integer, notaccess},
    {"1.3.6.1.4.1.171.12.94.1.5.1.1.1", "Identity", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.94.1.5.1.1.2", "Port Number", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.5.1.1.3", "Identity", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.94.1.5.1.1.4", "Clock Class", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.5.1.1.5", "Clock Accuracy", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.5.1.1.6", "Priority 1", integer, readonly},
    {"1.3.6.1.4.1.171.12.94.1.5.1.1.7", "Priority 2", integer, readonly},
    {},
};

// Three-part key: Port with a blank OID, then Port Identity, then Port Number. Port Number's
// access combines notaccess and implied with a bitwise OR. Announce Message is the only readable
// column.
constinit const KvSNMPVarDef PtpForeignMasterVarDefs[] = {
    {" ", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.94.1.6.1.1.1", "Port Identity", octetstr, notaccess},
    {"1.3.6.1.4.1.171.12.94.1.6.1.1.2", "Port Number", integer, notaccess | implied},
    {"1.3.6.1.4.1.171.12.94.1.6.1.1.3", "Announce Message", integer, readonly},
    {},
};

// Seven-part key ending in Instance, with the address types named by InetAddressTypeOptions.
// Process is the only readable column.
constinit const KvSNMPVarDef UdpVarDefs[] = {
    {"1.3.6.1.2.1.7.7.1.1", "Address Type", integer, notaccess, &InetAddressTypeOptions},
    {"1.3.6.1.2.1.7.7.1.2", "Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.7.7.1.3", "Local Port", guage, notaccess},
    {"1.3.6.1.2.1.7.7.1.4", "Remote Address Type", integer, notaccess, &InetAddressTypeOptions},
    {"1.3.6.1.2.1.7.7.1.5", "Remote Address", inetaddress, notaccess},
    {"1.3.6.1.2.1.7.7.1.6", "Remote Port", guage, notaccess},
    {"1.3.6.1.2.1.7.7.1.7", "Instance", guage, notaccess},
    {"1.3.6.1.2.1.7.7.1.8", "Process", guage, readonly},
    {},
};

// Four readonly counter scalars at .7.1 to .7.4.
constinit const KvSNMPVarDef UdpInformationVarDefs[] = {
    {"1.3.6.1.2.1.7.1", "In Datagrams", counter, readonly},
    {"1.3.6.1.2.1.7.2", "Number Ports", counter, readonly},
    {"1.3.6.1.2.1.7.3", "In Errors", counter, readonly},
    {"1.3.6.1.2.1.7.4", "Out Datagrams", counter, readonly},
    {},
};

// Single readonly timeticks scalar.
constinit const KvSNMPVarDef EntityLastChangeTimeInformationVarDefs[] = {
    {"1.3.6.1.2.1.47.1.4.1", "Last Change Time", timeticks, readonly},
    {},
};

// Keyed by Index. Vendor Type is an objectid and ContainedIn a plain readonly integer. Class uses
// OtherToStackOptions and Is FRU uses TruthValueOptions. Columns .14 and .15 are absent.
constinit const KvSNMPVarDef EntityPhysicalDescriptionVarDefs[] = {
    {"1.3.6.1.2.1.47.1.1.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.47.1.1.1.1.2", "Description", displaystr, readonly},
    {"1.3.6.1.2.1.47.1.1.1.1.3", "Vendor Type", objectid, readonly},
    {"1.3.6.1.2.1.47.1.1.1.1.4", "ContainedIn", integer, readonly},
    {"1.3.6.1.2.1.47.1.1.1.1.5", "Class", integer, readonly, &OtherToStackOptions},
    {"1.3.6.1.2.1.47.1.1.1.1.6", "Parent Relative Position", integer, readonly},
    {"1.3.6.1.2.1.47.1.1.1.1.7", "Name", displaystr, readonly},
    {"1.3.6.1.2.1.47.1.1.1.1.8", "Hardware Revision", displaystr, readonly},
    {"1.3.6.1.2.1.47.1.1.1.1.9", "Firmware Revision", displaystr, readonly},
    {"1.3.6.1.2.1.47.1.1.1.1.10", "Software Revision", displaystr, readonly},
    {"1.3.6.1.2.1.47.1.1.1.1.11", "Serial Number", displaystr, readonly},
    {"1.3.6.1.2.1.47.1.1.1.1.12", "Manufacturer Name", displaystr, readonly},
    {"1.3.6.1.2.1.47.1.1.1.1.13", "Model Name", displaystr, readonly},
    {"1.3.6.1.2.1.47.1.1.1.1.16", "Is FRU", integer, readonly, &TruthValueOptions},
    {},
};

// Blank-OID Index first, then the readonly Child Index.
constinit const KvSNMPVarDef EntityPhysicalChildIndexVarDefs[] = {
    {" ", "Index", integer, notaccess},
    {"1.3.6.1.2.1.47.1.3.3.1.1", "Child Index", integer, readonly},
    {},
};

// Keyed by Index under the 1.2.840 arc rather than 1.3.6.1. The system IDs are macaddress values,
// and Actor Admin value Key is the only writable column.
constinit const KvSNMPVarDef Ieee8023adAggregatorVarDefs[] = {
    {"1.2.840.10006.300.43.1.1.1.1.1", "Index", integer, notaccess},
    {"1.2.840.10006.300.43.1.1.1.1.2", "MAC Address", macaddress, readonly},
    {"1.2.840.10006.300.43.1.1.1.1.3", "Actor System Priority", integer, readonly},
    {"1.2.840.10006.300.43.1.1.1.1.4", "Actor System ID", macaddress, readonly},
    {"1.2.840.10006.300.43.1.1.1.1.5", "Aggregate Or Individual", integer, readonly, &TruthValueOptions},
    {"1.2.840.10006.300.43.1.1.1.1.6", "Actor Admin value Key", integer, readwrite},
    {"1.2.840.10006.300.43.1.1.1.1.7", "Actor Operational Value Key", integer, readonly},
    {"1.2.840.10006.300.43.1.1.1.1.8", "Partner System ID", macaddress, readonly},
    {"1.2.840.10006.300.43.1.1.1.1.9", "Partner System Priority", integer, readonly},
    {"1.2.840.10006.300.43.1.1.1.1.10", "Partner Operational Value Key", integer, readonly},
    {"1.2.840.10006.300.43.1.1.1.1.11", "Collector Max Delay", integer, readonly},
    {},
};

// The Index entry reuses the first column object of Ieee8023adAggregatorVarDefs. The Ports label
// keeps its trailing spaces.
constinit const KvSNMPVarDef Ieee8023adAggregatorPortListVarDefs[] = {
    {"1.2.840.10006.300.43.1.1.1.1.1", "Index", integer, notaccess},
    {"1.2.840.10006.300.43.1.1.2.1.1", "Ports                ", bitstr, readonly},
    {},
};

// Keyed by Port Index. Five columns are writable: Actor Admin Key, Partner Admin System ID,
// Partner Admin Key, Actor Admin State and Partner Admin State. The rest are readonly, including
// the other Partner Admin columns. All four state columns are bitstr values.
constinit const KvSNMPVarDef AggregatorPortTableVarDefs[] = {
    {"1.2.840.802.10006.300.43.1.2.1.1.1", "Port Index", integer, notaccess},
    {"1.2.840.802.10006.300.43.1.2.1.1.2", "Actor System Priority", integer, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.3", "Actor System ID", macaddress, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.4", "Actor Admin Key", integer, readwrite},
    {"1.2.840.802.10006.300.43.1.2.1.1.5", "Actor Oper Key", integer, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.6", "Partner Admin System Priority", integer, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.7", "Partner Oper System Priority", integer, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.8", "Partner Admin System ID", macaddress, readwrite},
    {"1.2.840.802.10006.300.43.1.2.1.1.9", "Partner Oper System ID", macaddress, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.10", "Partner Admin Key", integer, readwrite},
    {"1.2.840.802.10006.300.43.1.2.1.1.11", "Partner Oper Key", integer, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.12", "Selected Agg ID", integer, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.13", "Attached Agg ID", integer, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.14", "Actor Port", integer, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.15", "Actor Port Priority", integer, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.16", "Partner Admin Port", integer, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.17", "Partner Oper Port", integer, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.18", "Partner Admin Port Priority", integer, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.19", "Partner Oper Port Priority", integer, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.20", "Actor Admin State", bitstr, readwrite},
    {"1.2.840.802.10006.300.43.1.2.1.1.21", "Actor Oper State", bitstr, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.22", "Partner Admin State", bitstr, readwrite},
    {"1.2.840.802.10006.300.43.1.2.1.1.23", "Partner Oper State", bitstr, readonly},
    {"1.2.840.802.10006.300.43.1.2.1.1.24", "Aggregate Or Individual", integer, readonly, &TruthValueOptions},
    {},
};

// Keyed by Index. A row holds both an IPv4 and an IPv6 server address, plus a server domain name.
// Load Type and Control take named values, and BootUp Image reuses TruthValueOptions. Columns .6,
// .11 and .13 are absent.
constinit const KvSNMPVarDef FileSystemBasicInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.1.2.18.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.1.2.18.1.1.2", "Description", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.1.2.18.1.1.3", "Server Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.18.1.1.4", "Server IPv6 Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.18.1.1.5", "Server File Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.18.1.1.7", "Device File Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.18.1.1.8", "Load Type", integer, readwrite, &OtherUploadDownloadOptions},
    {"1.3.6.1.4.1.171.12.1.2.18.1.1.9", "Control Unit ID", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.1.2.18.1.1.10", "BootUp Image", integer, readwrite, &TruthValueOptions},
    {"1.3.6.1.4.1.171.12.1.2.18.1.1.12", "Control", integer, readwrite, &OtherInactiveStartOptions},
    {"1.3.6.1.4.1.171.12.1.2.18.1.1.14", "Server Domain Name", displaystr, readwrite},
    {},
};
