#include "mibdefs/Oid_usm.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList UsmAuthProtocolOptions;
constinit KvOptionList UsmPrivProtocolOptions;
constinit KvOptionList StorageTypeOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot UsmOptionLists[] = {
    {&UsmAuthProtocolOptions, Vocabulary::UsmAuthProtocolOptions, KvOptionList::vtText},
    {&UsmPrivProtocolOptions, Vocabulary::UsmPrivProtocolOptions, KvOptionList::vtText},
    {&StorageTypeOptions, Vocabulary::StorageTypeOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitUsmOptionLists() {
    ConstructOptionLists(UsmOptionLists);
}

void FreeUsmOptionLists() {
    DestroyOptionLists(UsmOptionLists);
}
