/*
 * Defines the Kerbis engine's two variable tables and three module-private option lists.
 * InitKerbisOptionLists passes KerbisOptionLists to ConstructOptionLists, and
 * FreeKerbisOptionLists passes it to DestroyOptionLists. Table rows reach the lists by address.
 */
#include "mibdefs/Oid_kerbis.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList OtherDisabledEnabledOptions;
constinit KvOptionList StrictFuzzyOptions;
constinit KvOptionList NormalExhaustedOptions;

} // namespace

constinit const KvOptionListSlot KerbisOptionLists[] = {
    {&OtherDisabledEnabledOptions, Vocabulary::OtherDisabledEnabledOptions, KvOptionList::vtInteger},
    {&StrictFuzzyOptions, Vocabulary::StrictFuzzyOptions, KvOptionList::vtInteger},
    {&NormalExhaustedOptions, Vocabulary::NormalExhaustedOptions, KvOptionList::vtInteger},
    {},
};

void InitKerbisOptionLists() {
    ConstructOptionLists(KerbisOptionLists);
}

void FreeKerbisOptionLists() {
    DestroyOptionLists(KerbisOptionLists);
}

// A one-entry table holding only the administration state, followed by the empty terminator.
constinit const KvSNMPVarDef KerbisEngineGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.19.1.1", "Kerbis Administration State", integer, readwrite,
     &OtherDisabledEnabledOptions},
    {},
};

// Both thresholds are plain integers. OtherDisabledEnabledOptions is shared with the global table,
// and Current Status is the only readonly column.
constinit const KvSNMPVarDef KerbisCtrlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.19.2.1", "Rising Threshold", integer, readwrite},
    {"1.3.6.1.4.1.171.12.19.2.2", "Falling Threshold", integer, readwrite},
    {"1.3.6.1.4.1.171.12.19.2.3", "mode", integer, readwrite, &StrictFuzzyOptions},
    {"1.3.6.1.4.1.171.12.19.2.4", "Alarm Administration State", integer, readwrite,
     &OtherDisabledEnabledOptions},
    {"1.3.6.1.4.1.171.12.19.2.5", "Current Status", integer, readonly, &NormalExhaustedOptions},
    {},
};
