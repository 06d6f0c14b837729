/*
 * Defines the loopback-detection global and per-port variable tables plus four module-private
 * option lists. InitLbdOptionLists passes LbdOptionLists to ConstructOptionLists, and
 * FreeLbdOptionLists passes it to DestroyOptionLists. Rows point at the lists by address, and each
 * table ends with an empty entry.
 */
#include "mibdefs/Oid_lbd.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Internal linkage separates this EnabledDisabledOptions from same-named lists in other modules.
// Both tables below use this one.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList VlanBasedPortBasedOptions;
constinit KvOptionList LoopTrapModeOptions;
constinit KvOptionList NormalToNoneOptions;

} // namespace

constinit const KvOptionListSlot LbdOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&VlanBasedPortBasedOptions, Vocabulary::VlanBasedPortBasedOptions, KvOptionList::vtInteger},
    {&LoopTrapModeOptions, Vocabulary::LoopTrapModeOptions, KvOptionList::vtInteger},
    {&NormalToNoneOptions, Vocabulary::NormalToNoneOptions, KvOptionList::vtInteger},
    {},
};

void InitLbdOptionLists() {
    ConstructOptionLists(LbdOptionLists);
}

void FreeLbdOptionLists() {
    DestroyOptionLists(LbdOptionLists);
}

// Interval and Recover Timer are plain integers with no option list.
constinit const KvSNMPVarDef LoopbackDetectionGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.41.1.1", "Administration State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.41.1.2", "Interval", integer, readwrite},
    {"1.3.6.1.4.1.171.12.41.1.3", "Recover Timer", integer, readwrite},
    {"1.3.6.1.4.1.171.12.41.1.4", "Mode", integer, readwrite, &VlanBasedPortBasedOptions},
    {"1.3.6.1.4.1.171.12.41.1.5", "Trap Mode", integer, readwrite, &LoopTrapModeOptions},
    {},
};

// Rows are keyed by port Index. Loop VLAN is readonly text, and Loop State reports through
// NormalToNoneOptions.
constinit const KvSNMPVarDef LoopbackDetectionPortManagementVarDefs[] = {
    {"1.3.6.1.4.1.171.12.41.3.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.41.3.1.1.2", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.41.3.1.1.3", "Loop VLAN", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.41.3.1.1.4", "Loop State", integer, readonly, &NormalToNoneOptions},
    {},
};
