/*
 * Defines the PIM var-def tables under the enterprise subtree 1.3.6.1.4.1.171.12.52, grouped by
 * the next arc. Arc 1 holds global state, 2 the interface settings, 3 the BSR, RP, neighbor, SPT,
 * register and route tables, and 4 the SSM settings. Scalar groups such as the global state and
 * the timer pairs sit beside indexed tables, whose key rows are marked notaccess. The seven option
 * lists are file-local and registered in PimOptionLists, which InitPimOptionLists and
 * FreePimOptionLists pass to ConstructOptionLists and DestroyOptionLists.
 */
#include "mibdefs/Oid_pim.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Internal linkage keeps these apart from same-named lists in other files.
// OtherDisabledEnabled012Options is used only by the global state scalar.
constinit KvOptionList OtherDisabledEnabled012Options;
constinit KvOptionList DenseSparseSparseDenseOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList NeverImmediatelyOptions;
constinit KvOptionList NoneStaticDynamicOptions;
constinit KvOptionList TruthValueOptions;

} // namespace

// There is one slot per list above, and all of them are vtInteger. The empty entry ends the table,
// so new slots go before it.
constinit const KvOptionListSlot PimOptionLists[] = {
    {&OtherDisabledEnabled012Options, Vocabulary::OtherDisabledEnabled012Options, KvOptionList::vtInteger},
    {&DenseSparseSparseDenseOptions, Vocabulary::DenseSparseSparseDenseOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&NeverImmediatelyOptions, Vocabulary::NeverImmediatelyOptions, KvOptionList::vtInteger},
    {&NoneStaticDynamicOptions, Vocabulary::NoneStaticDynamicOptions, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {},
};

// FreePimOptionLists below passes this same slot table to DestroyOptionLists.
void InitPimOptionLists() {
    ConstructOptionLists(PimOptionLists);
}

void FreePimOptionLists() {
    DestroyOptionLists(PimOptionLists);
}

// This is a single scalar, whose value SNMP reads at 1.3.6.1.4.1.171.12.52.1.1.0.
constinit const KvSNMPVarDef PimGlobalStateSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.1.1", "Global State", integer, readwrite, &OtherDisabledEnabled012Options},
    {},
};

// Two scalars under arc 52.2. The per-interface table PimInformationVarDefs sits beside them at
// 52.2.3.
constinit const KvSNMPVarDef PIMmgmtInformVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.2.1", "Probe Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.52.2.2", "Suppression Time", integer, readwrite},
    {},
};

// Indexed by the notaccess Interface row. Every other column except Address, Net Mask and
// Designated Router is writable.
constinit const KvSNMPVarDef PimInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.2.3.1.1", "Interface", integer, notaccess},
    {"1.3.6.1.4.1.171.12.52.2.3.1.2", "Address", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.52.2.3.1.3", "Net Mask", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.52.2.3.1.4", "Designated Router", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.52.2.3.1.5", "Hello Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.52.2.3.1.6", "Join Prune Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.52.2.3.1.7", "DR Priority", guage, readwrite},
    {"1.3.6.1.4.1.171.12.52.2.3.1.8", "Mode", integer, readwrite, &DenseSparseSparseDenseOptions},
    {"1.3.6.1.4.1.171.12.52.2.3.1.9", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

constinit const KvSNMPVarDef PimCBsrInformationManagementVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.3.1.1", "Boot Strap Period", integer, readwrite},
    {"1.3.6.1.4.1.171.12.52.3.1.2", "Hash Mask Length", integer, readwrite},
    {},
};

constinit const KvSNMPVarDef PimCBsrVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.3.1.3.1.1", "Interface", integer, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.1.3.1.2", "IP Address", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.52.3.1.3.1.3", "Subnet Mask", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.52.3.1.3.1.4", "Priority", integer, readwrite},
    {},
};

// Scalars whose arc, 52.3.2, also holds the candidate RP table at 52.3.2.4.
constinit const KvSNMPVarDef PimCandidateRpManagementVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.3.2.1", "Hold Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.52.3.2.2", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.52.3.2.3", " Wildcard Prefix-Cnt", integer, readwrite},
    {},
};

constinit const KvSNMPVarDef PimCandidateRpVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.3.2.4.1.1", "Group Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.2.4.1.2", "Group Mask", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.2.4.1.3", "Interface Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.52.3.2.4.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Keyed by the neighbor's address. Expiry Time is timeticks, which SNMP counts in hundredths of a
// second.
constinit const KvSNMPVarDef PimNeighborVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.3.3.1.1", "Neighbor Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.3.1.2", "Interface Index", integer, readonly},
    {"1.3.6.1.4.1.171.12.52.3.3.1.3", "Expiry Time", timeticks, readonly},
    {},
};

constinit const KvSNMPVarDef PimSptSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.3.4.3", "Last Hop SPT Switch over", integer, readwrite, &NeverImmediatelyOptions},
    {},
};

// Keyed by RP address alone, with Row Status as the only other column.
constinit const KvSNMPVarDef PimRegisterChecksumIncludingDataInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.3.5.1.1", "RP Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.5.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Three notaccess key rows (group, mask and RP address) come ahead of Row Status.
constinit const KvSNMPVarDef PimStaticRpVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.3.6.1.1", "Group Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.6.1.2", "Group Mask", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.6.1.3", "Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.6.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef PimRpBootStrapRouterInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.3.8.1", "Router Address", ipaddress, readonly},
    {},
};

// Four notaccess key rows precede Type, the only readable column.
constinit const KvSNMPVarDef PimSmRpSetVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.3.8.2.1.1", "Component", integer, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.8.2.1.2", "Group Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.8.2.1.3", "Group Mask", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.8.2.1.4", "Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.8.2.1.5", "Type", integer, readonly, &NoneStaticDynamicOptions},
    {},
};

// This table sits at arc 52.3.7 although it follows the 52.3.8 tables in the file, so array order
// here does not follow OID order.
constinit const KvSNMPVarDef PimMulticastRouteSettingsMulticastRouteVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.3.7.1.1", "Group", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.7.1.2", "Source", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.7.1.3", "Source Mask", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.3.7.1.4", "Upstream Assert Timer", timeticks, readonly},
    {"1.3.6.1.4.1.171.12.52.3.7.1.5", "Assert Metric", integer, readonly},
    {"1.3.6.1.4.1.171.12.52.3.7.1.6", "Assert Metric Pref", integer, readonly},
    {"1.3.6.1.4.1.171.12.52.3.7.1.7", "Assert RPTBit", integer, readonly, &TruthValueOptions},
    {"1.3.6.1.4.1.171.12.52.3.7.1.8", "Flags", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.52.3.7.1.9", "Type", displaystr, readonly},
    {},
};

// Same OID and option list as the first row of PimSsmManagementInformationSettingsVarDefs below,
// so both tables describe one object.
constinit const KvSNMPVarDef PimSsmGlobalStateSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.4.1", "Global State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Keyed by group address and mask, with Row Status at column 3.
constinit const KvSNMPVarDef PimSsmRangeVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.4.2.1.1", "Group Address", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.4.2.1.2", "Group Mask", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.52.4.2.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// The first row repeats PimSsmGlobalStateSettingsVarDefs, so a change to that object's type or
// options needs making in both tables.
constinit const KvSNMPVarDef PimSsmManagementInformationSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.52.4.1", "Global State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.52.4.2", "Group Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.52.4.3", "Group Mask", ipaddress, readwrite},
    {},
};
