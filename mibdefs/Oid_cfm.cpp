/*
 * Defines variable tables for connectivity fault management under the 1.3.111.2.802.1.1.8 arc,
 * plus enterprise extension tables keyed the same way. It also defines twenty-one option lists for
 * their enumerated columns. Child tables repeat their parents' keys as notaccess rows with a
 * single-space OID. The slot table binds every list to its vocabulary with vtInteger, and
 * InitCfmOptionLists and FreeCfmOptionLists hand it whole to the shared helpers.
 */
#include "mibdefs/Oid_cfm.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Internal linkage keeps these lists apart from identically named lists in other mibdefs files.
// For example, EnabledDisabledOptions and TruthValueOptions each exist once per file.
constinit KvOptionList DownUpOptions;
constinit KvOptionList NoneToCharStringOptions;
// The MD table and the MA component table share the MHF creation list and the permission list.
constinit KvOptionList DefMHFnoneToDefMHFdeferOptions;
constinit KvOptionList SendIdNoneToSendIdDeferOptions;
// Every Row Status row in this file uses this list, across the MD, MA net, MA component, MEP list
// and MEP tables.
constinit KvOptionList ShortRowStatusOptions;
// This list and the next are used only by CfmMaNetVarDefs.
constinit KvOptionList PrimaryVidToRfc2865VpnIdOptions;
constinit KvOptionList IntervalInvalidToInterval10minOptions;
// Nine rows use this list, more than any other here: six in the MEP table, two in linktrace
// replies and one in the MEP database.
constinit KvOptionList TruthValueOptions;
// The FNG state list and NoneToDefXconCCMOptions back readonly MEP rows. AllDefToNoXconOptions
// backs the writable Lowest Priority Defect row.
constinit KvOptionList FngResetToFngDefectClearingOptions;
constinit KvOptionList AllDefToNoXconOptions;
constinit KvOptionList NoneToDefXconCCMOptions;
// The next three lists serve only the readonly Relay, Ingress and Egress rows of the linktrace
// reply table.
constinit KvOptionList RlyHitRlyFdbRlyMpdbOptions;
constinit KvOptionList IngNoTlvToIngVidOptions;
constinit KvOptionList EgrNoTlvToEgrVidOptions;
// Only the readonly Remote Mep State row uses this list. The next two serve the TLV status rows of
// the same table.
constinit KvOptionList RMepIdleToRMepOkOptions;
constinit KvOptionList PsNoPortStateTLVPsBlockedPsUpOptions;
constinit KvOptionList IsNoInterfaceStatusTLVToIsLowerLayerDownOptions;
// These last four lists serve only the enterprise extension tables at the end of this file.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OneSecondOneMinuteOptions;
constinit KvOptionList DetectedClearedOptions;
constinit KvOptionList StartStopOptions;

} // namespace

// The table has twenty-one slots, one for each list above and in the same order, then the empty
// terminator.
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

// Passes the slot table to ConstructOptionLists. The variable tables reach the result only through
// the list addresses they already hold.
void InitCfmOptionLists() {
    ConstructOptionLists(CfmOptionLists);
}

// Passes the same slot table to DestroyOptionLists.
void FreeCfmOptionLists() {
    DestroyOptionLists(CfmOptionLists);
}

// Four notaccess key rows lead, and all remaining columns are readonly. Direction shows that a key
// row can also carry an option list.
constinit const KvSNMPVarDef CfmStackVarDefs[] = {
    {"1.3.111.2.802.1.1.8.1.1.1.1.1", "IF Index", integer, notaccess},
    {"1.3.111.2.802.1.1.8.1.1.1.1.2", "VLAN ID or None", integer, notaccess},
    {"1.3.111.2.802.1.1.8.1.1.1.1.3", "MD Level", integer, notaccess},
    {"1.3.111.2.802.1.1.8.1.1.1.1.4", "Direction", integer, notaccess, &DownUpOptions},
    {"1.3.111.2.802.1.1.8.1.1.1.1.5", "MD Index", guage, readonly},
    {"1.3.111.2.802.1.1.8.1.1.1.1.6", "MA Index", guage, readonly},
    {"1.3.111.2.802.1.1.8.1.1.1.1.7", "MEP ID", guage, readonly},
    {"1.3.111.2.802.1.1.8.1.1.1.1.8", "MAC Address", macaddress, readonly},
    {},
};

// The first row is the table's own notaccess MD index. Every other column is readwrite except MA
// Next Index.
constinit const KvSNMPVarDef CfmMdVarDefs[] = {
    {"1.3.111.2.802.1.1.8.1.5.2.1.1", "MD Index", guage, notaccess},
    {"1.3.111.2.802.1.1.8.1.5.2.1.2", "Format", integer, readwrite, &NoneToCharStringOptions},
    {"1.3.111.2.802.1.1.8.1.5.2.1.3", "Name", displaystr, readwrite},
    {"1.3.111.2.802.1.1.8.1.5.2.1.4", "MD Level", integer, readwrite},
    {"1.3.111.2.802.1.1.8.1.5.2.1.5", "MHF Creation", integer, readwrite, &DefMHFnoneToDefMHFdeferOptions},
    {"1.3.111.2.802.1.1.8.1.5.2.1.6", "MHF ID Permission", integer, readwrite,
     &SendIdNoneToSendIdDeferOptions},
    {"1.3.111.2.802.1.1.8.1.5.2.1.7", "MA Next Index", integer, readonly},
    {"1.3.111.2.802.1.1.8.1.5.2.1.8", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// The single-space MD Index row repeats the key of CfmMdVarDefs, whose own MD Index row carries
// the OID ...1.5.2.1.1. The MA Index row that follows is this table's own.
constinit const KvSNMPVarDef CfmMaNetVarDefs[] = {
    {" ", "MD Index", guage, notaccess},
    {"1.3.111.2.802.1.1.8.1.6.1.1.1", "MA Index", guage, notaccess},
    {"1.3.111.2.802.1.1.8.1.6.1.1.2", "MA Net Format", integer, readwrite, &PrimaryVidToRfc2865VpnIdOptions},
    {"1.3.111.2.802.1.1.8.1.6.1.1.3", "MA Net Name", displaystr, readwrite},
    {"1.3.111.2.802.1.1.8.1.6.1.1.4", "MA Net CCM Interval", integer, readwrite,
     &IntervalInvalidToInterval10minOptions},
    {"1.3.111.2.802.1.1.8.1.6.1.1.5", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// Component ID comes first here, then the borrowed MD and MA indexes. In CfmMaNetVarDefs, MD Index
// leads instead.
constinit const KvSNMPVarDef CfmMaComponentVarDefs[] = {
    {"1.3.111.2.802.1.1.8.1.6.2.1.1", "Component ID", guage, notaccess},
    {" ", "MD Index", guage, notaccess},
    {" ", "MA Index", guage, notaccess},
    {"1.3.111.2.802.1.1.8.1.6.2.1.2", "Primary VLAN ID", integer, readwrite},
    {"1.3.111.2.802.1.1.8.1.6.2.1.3", "MHF Creation", integer, readwrite, &DefMHFnoneToDefMHFdeferOptions},
    {"1.3.111.2.802.1.1.8.1.6.2.1.4", "Permission", integer, readwrite, &SendIdNoneToSendIdDeferOptions},
    {"1.3.111.2.802.1.1.8.1.6.2.1.5", "Number of VLAN IDs (Only Support one VLAN)", guage, readwrite},
    {"1.3.111.2.802.1.1.8.1.6.2.1.6", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// Three notaccess key rows are followed by one writable Row Status column.
constinit const KvSNMPVarDef CfmMaMepListVarDefs[] = {
    {" ", "MD Index", guage, notaccess},
    {" ", "MA Index", guage, notaccess},
    {"1.3.111.2.802.1.1.8.1.6.3.1.1", "Identifier", guage, notaccess},
    {"1.3.111.2.802.1.1.8.1.6.3.1.2", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// The MA key is extended with a MEP Identifier. The column sub-identifiers are not contiguous, so
// columns 14 to 16, 22, 28, 29, 33, 39, 40 and 44 have no row. For example, Highest Priority
// Defect is .13 and the next row is .17.
constinit const KvSNMPVarDef CfmMepVarDefs[] = {
    {" ", "MD Index", guage, notaccess},
    {" ", "MA Index", guage, notaccess},
    {"1.3.111.2.802.1.1.8.1.7.1.1.1", "Identifier", guage, notaccess},
    {"1.3.111.2.802.1.1.8.1.7.1.1.2", "IF Index", integer, readwrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.3", "Direction", integer, readwrite, &DownUpOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.4", "Primary VLAN ID", guage, readwrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.5", "Active", integer, readwrite, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.6", "FNG State", integer, readonly, &FngResetToFngDefectClearingOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.7", "CCI Enabled", integer, readwrite, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.8", "CCM LTM Priority", guage, readwrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.9", "MAC Address", macaddress, readonly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.10", "Lowest Priority Defect", integer, readwrite, &AllDefToNoXconOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.11", "FNG Alarm Time", integer, readwrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.12", "FNG Reset Time", integer, readwrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.13", "Highest Priority Defect", integer, readonly,
     &NoneToDefXconCCMOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.17", "CCM Sequence Errors", counter, readonly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.18", "CCI Sent CCMs", counter, readonly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.19", "Next Loopback Message Transmit ID", guage, readonly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.20", "In-order Loopback Replies Received", counter, readonly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.21", "Out-of-order Loopback Replies Received", counter, readonly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.23", "Next Sequence Number of Linktrace Message", guage, readonly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.24", "Unexpected Linktrace Message Received", counter, readonly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.25", "Loopback Replies Transmitted", counter, readonly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.26", "Transmit LBM Status", integer, readwrite, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.27", "Transmit LBM Destination MAC Address", macaddress, readwrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.30", "Transmit LBM Messages", integer, readwrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.31", "Transmit LBM Data TLV", octetstr, readwrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.32", "Transmit LBM VLAN Priority", integer, readwrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.34", "Transmit LBM Result OK", integer, readonly, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.35", "Transmit LBM Sequence Number", guage, readonly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.36", "Transmit LTM State", integer, readonly, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.37", "Transmit LTM Flags", octetstr, readwrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.38", "Transmit LTM Target MAC Address", macaddress, readwrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.41", "Transmit LTM TTL", guage, readwrite},
    {"1.3.111.2.802.1.1.8.1.7.1.1.42", "Transmit LTM Result", integer, readonly, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.43", "Transmit LTM Sequence Number", guage, readonly},
    {"1.3.111.2.802.1.1.8.1.7.1.1.45", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};

// The key has five notaccess rows: the MD, MA and MEP triple, then a sequence number and a receive
// order. Every other column is readonly, with gaps after .8 and after .14.
constinit const KvSNMPVarDef CfmLinktraceRepliesVarDefs[] = {
    {" ", "MD Index", guage, notaccess},
    {" ", "MA Index", guage, notaccess},
    {" ", "MEP Identifier", guage, notaccess},
    {"1.3.111.2.802.1.1.8.1.7.2.1.1", "Sequence Number", guage, notaccess},
    {"1.3.111.2.802.1.1.8.1.7.2.1.2", "Receive Order", guage, notaccess},
    {"1.3.111.2.802.1.1.8.1.7.2.1.3", "TTL", guage, readonly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.4", "Forwarded", integer, readonly, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.5", "Terminal MEP", integer, readonly, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.6", "Last Egress Identifier", octetstr, readonly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.7", "Next Egress Identifier", octetstr, readonly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.8", "Relay", integer, readonly, &RlyHitRlyFdbRlyMpdbOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.13", "Ingress", integer, readonly, &IngNoTlvToIngVidOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.14", "Ingress MAC", macaddress, readonly},
    {"1.3.111.2.802.1.1.8.1.7.2.1.17", "Egress", integer, readonly, &EgrNoTlvToEgrVidOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.18", "Egress MAC", macaddress, readonly},
    {},
};

// The key has four parts and ends in the remote MEP identifier. All non-key columns are readonly.
constinit const KvSNMPVarDef CfmMepDatabaseVarDefs[] = {
    {" ", "MD Index", guage, notaccess},
    {" ", "MA Index", guage, notaccess},
    {" ", "MEP Identifier", guage, notaccess},
    {"1.3.111.2.802.1.1.8.1.7.3.1.1", "Remote Mep Identifier", guage, notaccess},
    {"1.3.111.2.802.1.1.8.1.7.3.1.2", "Remote Mep State", integer, readonly, &RMepIdleToRMepOkOptions},
    {"1.3.111.2.802.1.1.8.1.7.3.1.3", "Remote Mep Failed Ok Time", timeticks, readonly},
    {"1.3.111.2.802.1.1.8.1.7.3.1.4", "MAC Address", macaddress, readonly},
    {"1.3.111.2.802.1.1.8.1.7.3.1.5", "RDI", integer, readonly, &TruthValueOptions},
    {"1.3.111.2.802.1.1.8.1.7.3.1.6", "Port Status TLV", integer, readonly,
     &PsNoPortStateTLVPsBlockedPsUpOptions},
    {"1.3.111.2.802.1.1.8.1.7.3.1.7", "Interface Status TLV", integer, readonly,
     &IsNoInterfaceStatusTLVToIsLowerLayerDownOptions},
    {},
};

// These enterprise-arc columns are keyed by the same MD, MA and MEP triple as CfmMepVarDefs. The
// AIS and Lock groups mirror each other: each has a state, a period, a level and a readonly status
// row, and they use the same option lists.
constinit const KvSNMPVarDef CfmExtensionManagementVarDefs[] = {
    {" ", "MD Index", guage, notaccess},
    {" ", "MA Index", guage, notaccess},
    {" ", "MEP Identifier", guage, notaccess},
    {"1.3.6.1.4.1.171.12.86.1.1.1.1", "AIS State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.86.1.1.1.2", "AIS Period", integer, readwrite, &OneSecondOneMinuteOptions},
    {"1.3.6.1.4.1.171.12.86.1.1.1.3", "AIS Level", integer, readwrite},
    {"1.3.6.1.4.1.171.12.86.1.1.1.4", "AIS Status", integer, readonly, &DetectedClearedOptions},
    {"1.3.6.1.4.1.171.12.86.1.1.1.5", "Lock State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.86.1.1.1.6", "Lock Period", integer, readwrite, &OneSecondOneMinuteOptions},
    {"1.3.6.1.4.1.171.12.86.1.1.1.7", "Lock Level", integer, readwrite},
    {"1.3.6.1.4.1.171.12.86.1.1.1.8", "Lock Status", integer, readonly, &DetectedClearedOptions},
    {},
};

// A fourth key row, MEP List Identifier, is added to the MEP triple. The only column draws on
// StartStopOptions.
constinit const KvSNMPVarDef CfmExtensionLockControlVarDefs[] = {
    {" ", "MD Index", guage, notaccess},
    {" ", "MA Index", guage, notaccess},
    {" ", "MEP Identifier", guage, notaccess},
    {" ", "MEP List Identifier", guage, notaccess},
    {"1.3.6.1.4.1.171.12.86.1.2.1.1", "Lock Control Action", integer, readwrite, &StartStopOptions},
    {},
};
