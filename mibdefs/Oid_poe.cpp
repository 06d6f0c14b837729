/*
 * Describes the PoE SNMP objects as KvSNMPVarDef tables. Each row pairs an OID with a display
 * label, a value type and an access level, and enumerated rows also point to one of this file's
 * option lists. The lists are constinit objects, so the tables take their addresses at compile
 * time. PoeOptionLists ties each list to its vocabulary, InitPoeOptionLists hands them to
 * ConstructOptionLists, and FreePoeOptionLists hands them to DestroyOptionLists. Init is meant to
 * run before any option pointer in these tables is followed, and Free after the last use.
 */
#include "mibdefs/Oid_poe.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// These lists have internal linkage from the anonymous namespace, so EnabledDisabledOptions here
// is a separate object from same-named lists in other modules, and each module builds and frees
// its own copy.
constinit KvOptionList DenyNextPortDenyLowPriorityPortOptions;
constinit KvOptionList NormalPoeOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherEnableDisableOptions;
constinit KvOptionList CriticalHighLowOptions;
constinit KvOptionList Class0ToUserDefinedOptions;
constinit KvOptionList OnOffErrorOptions;

} // namespace

// Each slot names a list, the vocabulary it is built from and its value type, and every entry here
// uses vtInteger. A list that a table points to but that is missing from this array is never
// passed to ConstructOptionLists by InitPoeOptionLists.
constinit const KvOptionListSlot PoeOptionLists[] = {
    {&DenyNextPortDenyLowPriorityPortOptions, Vocabulary::DenyNextPortDenyLowPriorityPortOptions,
     KvOptionList::vtInteger},
    {&NormalPoeOptions, Vocabulary::NormalPoeOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherEnableDisableOptions, Vocabulary::OtherEnableDisableOptions, KvOptionList::vtInteger},
    {&CriticalHighLowOptions, Vocabulary::CriticalHighLowOptions, KvOptionList::vtInteger},
    {&Class0ToUserDefinedOptions, Vocabulary::Class0ToUserDefinedOptions, KvOptionList::vtInteger},
    {&OnOffErrorOptions, Vocabulary::OnOffErrorOptions, KvOptionList::vtInteger},
    {},
};

void InitPoeOptionLists() {
    ConstructOptionLists(PoeOptionLists);
}

void FreePoeOptionLists() {
    DestroyOptionLists(PoeOptionLists);
}

// These are scalar settings, so the OIDs carry no table index. Only sub-identifiers 1, 2, 4 and 6
// are listed, so objects at 3 and 5 are not described here.
constinit const KvSNMPVarDef PoeSystemSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.24.1.1", "Power Limit", integer, readwrite},
    {"1.3.6.1.4.1.171.12.24.1.2", "Power Disconnect Method", integer, readwrite,
     &DenyNextPortDenyLowPriorityPortOptions},
    {"1.3.6.1.4.1.171.12.24.1.4", "Led Mode", integer, readwrite, &NormalPoeOptions},
    {"1.3.6.1.4.1.171.12.24.1.6", "Legacy PD", integer, readwrite, &EnabledDisabledOptions},
    {},
};

constinit const KvSNMPVarDef PoeSystemInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.24.2.1.1.1", "Unit Id", integer, notaccess},
    {"1.3.6.1.4.1.171.12.24.2.1.1.2", "Power Consumption", integer, readonly},
    {"1.3.6.1.4.1.171.12.24.2.1.1.3", "Power Remained", integer, readonly},
    {"1.3.6.1.4.1.171.12.24.2.1.1.4", "Power Limit", integer, readonly},
    {"1.3.6.1.4.1.171.12.24.2.1.1.5", "Power Disconnect Method", integer, readonly,
     &DenyNextPortDenyLowPriorityPortOptions},
    {"1.3.6.1.4.1.171.12.24.2.1.1.7", "Legacy PD", integer, readonly, &EnabledDisabledOptions},
    {},
};

// Power Limit takes its labels from Class0ToUserDefinedOptions, and User Defined is a separate
// plain integer column beside it.
constinit const KvSNMPVarDef PoePortSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.24.3.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.24.3.1.1.2", "State", integer, readwrite, &OtherEnableDisableOptions},
    {"1.3.6.1.4.1.171.12.24.3.1.1.3", "Priority", integer, readwrite, &CriticalHighLowOptions},
    {"1.3.6.1.4.1.171.12.24.3.1.1.4", "Power Limit", integer, readwrite, &Class0ToUserDefinedOptions},
    {"1.3.6.1.4.1.171.12.24.3.1.1.5", "User Defined", integer, readwrite},
    {"1.3.6.1.4.1.171.12.24.3.1.1.6", "Time Range Name", displaystr, readwrite},
    {},
};

constinit const KvSNMPVarDef PoePortInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.24.4.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.24.4.1.1.2", "Class", integer, readonly},
    {"1.3.6.1.4.1.171.12.24.4.1.1.3", "Power", integer, readonly},
    {"1.3.6.1.4.1.171.12.24.4.1.1.4", "Voltage", integer, readonly},
    {"1.3.6.1.4.1.171.12.24.4.1.1.5", "Current", integer, readonly},
    {"1.3.6.1.4.1.171.12.24.4.1.1.6", "State", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.24.4.1.1.7", "Led State", integer, readonly, &OnOffErrorOptions},
    {},
};

constinit const KvSNMPVarDef PoeSystemStackingControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.24.1.11.1.1", "Unit ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.24.1.11.1.2", "Power Limit", integer, readwrite},
    {"1.3.6.1.4.1.171.12.24.1.11.1.3", "Power Disconnect Method", integer, readwrite,
     &DenyNextPortDenyLowPriorityPortOptions},
    {"1.3.6.1.4.1.171.12.24.1.11.1.5", "Led Mode", integer, readwrite, &NormalPoeOptions},
    {},
};

// Repeats only the Led Mode row of the stacking table, with the same OID and option list.
constinit const KvSNMPVarDef LedModeVarDefs[] = {
    {"1.3.6.1.4.1.171.12.24.1.11.1.5", "Led Mode", integer, readwrite, &NormalPoeOptions},
    {},
};

// Uses OID 1.3.6.1.4.1.171.12.24.1.4, the same object that the Led Mode row of
// PoeSystemSettingsVarDefs points at, labelled PoE Mode here.
constinit const KvSNMPVarDef PoeModeSettingVarDefs[] = {
    {"1.3.6.1.4.1.171.12.24.1.4", "PoE Mode", integer, readwrite, &NormalPoeOptions},
    {},
};
