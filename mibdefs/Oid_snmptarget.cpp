#include "mibdefs/Oid_snmptarget.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList StorageTypeOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList NoAuthNoPrivAuthNoPrivAuthPrivOptions;
constinit KvOptionList TrapInformOptions;
constinit KvOptionList IncludedExcludedOptions;

} // namespace

constinit const KvOptionListSlot SnmpTargetOptionLists[] = {
    {&StorageTypeOptions, Vocabulary::StorageTypeOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&NoAuthNoPrivAuthNoPrivAuthPrivOptions, Vocabulary::NoAuthNoPrivAuthNoPrivAuthPrivOptions,
     KvOptionList::vtInteger},
    {&TrapInformOptions, Vocabulary::TrapInformOptions, KvOptionList::vtInteger},
    {&IncludedExcludedOptions, Vocabulary::IncludedExcludedOptions, KvOptionList::vtInteger},
    {},
};

void InitSnmpTargetOptionLists() {
    ConstructOptionLists(SnmpTargetOptionLists);
}

void FreeSnmpTargetOptionLists() {
    DestroyOptionLists(SnmpTargetOptionLists);
}
