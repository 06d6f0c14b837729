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
