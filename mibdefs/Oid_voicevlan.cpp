#include "mibdefs/Oid_voicevlan.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList AutoManualOptions;
constinit KvOptionList ChassisComponentToLocalOptions;
constinit KvOptionList InterfaceAliasToLocalOptions;

} // namespace

constinit const KvOptionListSlot VoiceVlanOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&AutoManualOptions, Vocabulary::AutoManualOptions, KvOptionList::vtInteger},
    {&ChassisComponentToLocalOptions, Vocabulary::ChassisComponentToLocalOptions, KvOptionList::vtInteger},
    {&InterfaceAliasToLocalOptions, Vocabulary::InterfaceAliasToLocalOptions, KvOptionList::vtInteger},
    {},
};

void InitVoiceVlanOptionLists() {
    ConstructOptionLists(VoiceVlanOptionLists);
}

void FreeVoiceVlanOptionLists() {
    DestroyOptionLists(VoiceVlanOptionLists);
}
