/*
 * Describes QoS objects as KvSNMPVarDef tables under two enterprise subtrees. Bandwidth control,
 * scheduling, 802.1p and DSCP mapping sit under 1.3.6.1.4.1.171.12.61, and SRED global state, drop
 * counters, thresholds and colour mapping sit under 1.3.6.1.4.1.171.12.51. Three file-local option
 * lists label scheduling mechanism, enabled state and colour, and QosOptionLists passes them to
 * ConstructOptionLists and DestroyOptionLists through the Init/Free pair. Index columns are
 * notaccess, and where an index has no column object of its own, its OID is a blank string.
 */
#include "mibdefs/Oid_qos.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList StrictWrrOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList GreenRedYellowOptions;

} // namespace

constinit const KvOptionListSlot QosOptionLists[] = {
    {&StrictWrrOptions, Vocabulary::StrictWrrOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&GreenRedYellowOptions, Vocabulary::GreenRedYellowOptions, KvOptionList::vtInteger},
    {},
};

void InitQosOptionLists() {
    ConstructOptionLists(QosOptionLists);
}

void FreeQosOptionLists() {
    DestroyOptionLists(QosOptionLists);
}

// Rows are keyed by port. The Radius RX and TX columns are readonly, so only the plain rates are
// writable in this table.
constinit const KvSNMPVarDef QosBandwidthControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.61.3.1.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.1.1.2", "RX Rate", integer, readwrite},
    {"1.3.6.1.4.1.171.12.61.3.1.1.3", "TX Rate", integer, readwrite},
    {"1.3.6.1.4.1.171.12.61.3.1.1.4", "Radius RX Rate", integer, readonly},
    {"1.3.6.1.4.1.171.12.61.3.1.1.5", "Radius TX Rate", integer, readonly},
    {},
};

// Mechanism and Mechanism Effective share StrictWrrOptions. The effective column is readonly, and
// its label keeps a trailing space.
constinit const KvSNMPVarDef QosSchedulingVarDefs[] = {
    {"1.3.6.1.4.1.171.12.61.3.2.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.2.1.2", "Class ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.2.1.3", "Weight", integer, readwrite},
    {"1.3.6.1.4.1.171.12.61.3.2.1.4", "Mechanism", integer, readwrite, &StrictWrrOptions},
    {"1.3.6.1.4.1.171.12.61.3.2.1.5", "Mechanism Effective ", integer, readonly, &StrictWrrOptions},
    {},
};

// Base Port has a blank OID, and Priority is readonly here.
constinit const KvSNMPVarDef Qos8021pDefaultPriorityVarDefs[] = {
    {" ", "Base Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.3.1.1", "Priority", integer, readonly},
    {},
};

// Holds a single scalar at 1.3.6.1.4.1.171.12.61.3.4.6, and no other objects of that group are
// listed.
constinit const KvSNMPVarDef QosHolPreventionSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.61.3.4.6", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

constinit const KvSNMPVarDef QosDscpTrustPortControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.61.3.7.1.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.7.1.1.2", "Control State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

constinit const KvSNMPVarDef Qos8021pUserPriorityVarDefs[] = {
    {"1.3.6.1.4.1.171.12.61.3.10.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.10.1.2", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.10.1.3", "Class ID", integer, readwrite},
    {},
};

// Rows are keyed by port and queue ID, and each queue has a writable minimum rate and a writable
// maximum rate.
constinit const KvSNMPVarDef CoSBrandwidthctrlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.61.3.9.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.9.1.2", "Queue ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.9.1.3", "Minimum Rate", integer, readwrite},
    {"1.3.6.1.4.1.171.12.61.3.9.1.4", "Maximum Rate", integer, readwrite},
    {},
};

constinit const KvSNMPVarDef QosScheduleProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.61.3.10.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.10.1.2", "Queue ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.10.1.3", "Mechanism", integer, readwrite, &StrictWrrOptions},
    {"1.3.6.1.4.1.171.12.61.3.10.1.4", "Weight", integer, readwrite},
    {},
};

// Profile ID has a blank OID, and Member Ports is a bitlist value rather than an integer.
constinit const KvSNMPVarDef QosGroupVarDefs[] = {
    {" ", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.11.1.1", "Member Ports", bitlist, readwrite},
    {},
};

// Rows are keyed by port and DSCP index, and each pair carries a writable 802.1p priority and a
// new DSCP value.
constinit const KvSNMPVarDef QosDscpMapGlobalControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.61.3.8.1.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.8.1.1.2", "DSCP Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.61.3.8.1.1.3", "802.1p Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.61.3.8.1.1.4", "New DSCP", integer, readwrite},
    {},
};

// The SRED objects start here under 1.3.6.1.4.1.171.12.51, a different subtree from the QoS tables
// above.
constinit const KvSNMPVarDef SredGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.51.1.1", "Global State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Drop counters use the counter type and are readonly, with one low and one high counter per port
// index.
constinit const KvSNMPVarDef SredDropCounterVarDefs[] = {
    {"1.3.6.1.4.1.171.12.51.2.1.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.51.2.1.1.2", "Low Drop Counter", counter, readonly},
    {"1.3.6.1.4.1.171.12.51.2.1.1.3", "High Drop Counter", counter, readonly},
    {},
};

// Rows are keyed by port and class. Low and high thresholds and drop rates come in pairs, and
// DropGreen State takes EnabledDisabledOptions.
constinit const KvSNMPVarDef SredControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.51.3.1.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.51.3.1.1.2", "Class Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.51.3.1.1.3", "Threshold Low", integer, readwrite},
    {"1.3.6.1.4.1.171.12.51.3.1.1.4", "Threshold High", integer, readwrite},
    {"1.3.6.1.4.1.171.12.51.3.1.1.5", "DropRate Low", integer, readwrite},
    {"1.3.6.1.4.1.171.12.51.3.1.1.6", "DropRate High", integer, readwrite},
    {"1.3.6.1.4.1.171.12.51.3.1.1.7", "DropGreen State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Maps each port and priority index to a colour labelled by GreenRedYellowOptions.
constinit const KvSNMPVarDef Ieee8021pMapSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.51.3.2.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.51.3.2.1.2", "Priority Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.51.3.2.1.3", "Color", integer, readwrite, &GreenRedYellowOptions},
    {},
};

constinit const KvSNMPVarDef DscpTrustedPortControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.51.3.3.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.51.3.3.1.2", "State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Has the same shape as QosDscpMapGlobalControlVarDefs plus a Color column, and sits under the
// SRED subtree.
constinit const KvSNMPVarDef SredDscpMapControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.51.3.4.1.1", "Port Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.51.3.4.1.2", "DSCP Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.51.3.4.1.3", "802.1p Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.51.3.4.1.4", "New DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.51.3.4.1.5", "Color", integer, readwrite, &GreenRedYellowOptions},
    {},
};
