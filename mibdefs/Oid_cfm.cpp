#include "mibdefs/Oid_cfm.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList DownUpOptions;
constinit KvOptionList NoneToCharStringOptions;
constinit KvOptionList DefMHFnoneToDefMHFdeferOptions;
constinit KvOptionList SendIdNoneToSendIdDeferOptions;
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList PrimaryVidToRfc2865VpnIdOptions;
constinit KvOptionList IntervalInvalidToInterval10minOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList FngResetToFngDefectClearingOptions;
constinit KvOptionList AllDefToNoXconOptions;
constinit KvOptionList NoneToDefXconCCMOptions;
constinit KvOptionList RlyHitRlyFdbRlyMpdbOptions;
constinit KvOptionList IngNoTlvToIngVidOptions;
constinit KvOptionList EgrNoTlvToEgrVidOptions;
constinit KvOptionList RMepIdleToRMepOkOptions;
constinit KvOptionList PsNoPortStateTLVPsBlockedPsUpOptions;
constinit KvOptionList IsNoInterfaceStatusTLVToIsLowerLayerDownOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OneSecondOneMinuteOptions;
constinit KvOptionList DetectedClearedOptions;
constinit KvOptionList StartStopOptions;

} // namespace

constinit const KvOptionListSlot CfmOptionLists[] = {
    {&DownUpOptions, Vocabulary::DownUpOptions, KvOptionList::vtInteger},
    {&NoneToCharStringOptions, Vocabulary::NoneToCharStringOptions, KvOptionList::vtInteger},
    {&DefMHFnoneToDefMHFdeferOptions, Vocabulary::DefMHFnoneToDefMHFdeferOptions, KvOptionList::vtInteger},
    {&SendIdNoneToSendIdDeferOptions, Vocabulary::SendIdNoneToSendIdDeferOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&PrimaryVidToRfc2865VpnIdOptions, Vocabulary::PrimaryVidToRfc2865VpnIdOptions, KvOptionList::vtInteger},
    {&IntervalInvalidToInterval10minOptions, Vocabulary::IntervalInvalidToInterval10minOptions,
     KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&FngResetToFngDefectClearingOptions, Vocabulary::FngResetToFngDefectClearingOptions,
     KvOptionList::vtInteger},
    {&AllDefToNoXconOptions, Vocabulary::AllDefToNoXconOptions, KvOptionList::vtInteger},
    {&NoneToDefXconCCMOptions, Vocabulary::NoneToDefXconCCMOptions, KvOptionList::vtInteger},
    {&RlyHitRlyFdbRlyMpdbOptions, Vocabulary::RlyHitRlyFdbRlyMpdbOptions, KvOptionList::vtInteger},
    {&IngNoTlvToIngVidOptions, Vocabulary::IngNoTlvToIngVidOptions, KvOptionList::vtInteger},
    {&EgrNoTlvToEgrVidOptions, Vocabulary::EgrNoTlvToEgrVidOptions, KvOptionList::vtInteger},
    {&RMepIdleToRMepOkOptions, Vocabulary::RMepIdleToRMepOkOptions, KvOptionList::vtInteger},
    {&PsNoPortStateTLVPsBlockedPsUpOptions, Vocabulary::PsNoPortStateTLVPsBlockedPsUpOptions,
     KvOptionList::vtInteger},
    {&IsNoInterfaceStatusTLVToIsLowerLayerDownOptions,
     Vocabulary::IsNoInterfaceStatusTLVToIsLowerLayerDownOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OneSecondOneMinuteOptions, Vocabulary::OneSecondOneMinuteOptions, KvOptionList::vtInteger},
    {&DetectedClearedOptions, Vocabulary::DetectedClearedOptions, KvOptionList::vtInteger},
    {&StartStopOptions, Vocabulary::StartStopOptions, KvOptionList::vtInteger},
    {},
};

void InitCfmOptionLists() {
    ConstructOptionLists(CfmOptionLists);
}

void FreeCfmOptionLists() {
    DestroyOptionLists(CfmOptionLists);
}
