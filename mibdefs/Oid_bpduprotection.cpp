/*
 * Holds the BPDU protection variable tables, a global scalar table and a per-port table, plus the
 * four option lists their enumerated columns point at. The slot table pairs each list with its
 * vocabulary and the integer value type. InitBpduProtectionOptionLists and
 * FreeBpduProtectionOptionLists each pass the whole slot table to the shared helpers.
 */
#include "mibdefs/Oid_bpduprotection.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList AttackTrapModeOptions;
constinit KvOptionList DropBlockShutdownOptions;
constinit KvOptionList NormalUnderAttackOptions;

} // namespace

constinit const KvOptionListSlot BpduProtectionOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&AttackTrapModeOptions, Vocabulary::AttackTrapModeOptions, KvOptionList::vtInteger},
    {&DropBlockShutdownOptions, Vocabulary::DropBlockShutdownOptions, KvOptionList::vtInteger},
    {&NormalUnderAttackOptions, Vocabulary::NormalUnderAttackOptions, KvOptionList::vtInteger},
    {},
};

void InitBpduProtectionOptionLists() {
    ConstructOptionLists(BpduProtectionOptionLists);
}

void FreeBpduProtectionOptionLists() {
    DestroyOptionLists(BpduProtectionOptionLists);
}

// Trap Mode and Log Mode point at the same AttackTrapModeOptions object, so they always offer
// identical choices.
constinit const KvSNMPVarDef BpduProtectionGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.76.1.1", "Administration State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.76.1.2", "Recovery Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.76.1.3", "Trap Mode", integer, readwrite, &AttackTrapModeOptions},
    {"1.3.6.1.4.1.171.12.76.1.4", "Log Mode", integer, readwrite, &AttackTrapModeOptions},
    {},
};

// Index is the notaccess key. The two State labels differ only in trailing spaces, so they are
// distinct strings.
constinit const KvSNMPVarDef BpduProtectionPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.76.3.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.76.3.1.1.2", "State ", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.76.3.1.1.3", "Mode ", integer, readwrite, &DropBlockShutdownOptions},
    {"1.3.6.1.4.1.171.12.76.3.1.1.4", "State  ", integer, readonly, &NormalUnderAttackOptions},
    {},
};
