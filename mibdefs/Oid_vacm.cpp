#include "mibdefs/Oid_vacm.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList StorageTypeOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList NoAuthNoPrivAuthNoPrivAuthPrivOptions;
constinit KvOptionList ExactPrefixOptions;
constinit KvOptionList IncludedExcludedOptions;

} // namespace

constinit const KvOptionListSlot VacmOptionLists[] = {
    {&StorageTypeOptions, Vocabulary::StorageTypeOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&NoAuthNoPrivAuthNoPrivAuthPrivOptions, Vocabulary::NoAuthNoPrivAuthNoPrivAuthPrivOptions,
     KvOptionList::vtInteger},
    {&ExactPrefixOptions, Vocabulary::ExactPrefixOptions, KvOptionList::vtInteger},
    {&IncludedExcludedOptions, Vocabulary::IncludedExcludedOptions, KvOptionList::vtInteger},
    {},
};

void InitVacmOptionLists() {
    ConstructOptionLists(VacmOptionLists);
}

void FreeVacmOptionLists() {
    DestroyOptionLists(VacmOptionLists);
}
