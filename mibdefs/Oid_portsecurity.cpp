#include "mibdefs/Oid_portsecurity.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList PermanentToDeleteOnResetOptions;
constinit KvOptionList OtherStartOptions;
constinit KvOptionList OtherAddOptions;

} // namespace

constinit const KvOptionListSlot PortSecurityOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&PermanentToDeleteOnResetOptions, Vocabulary::PermanentToDeleteOnResetOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&OtherAddOptions, Vocabulary::OtherAddOptions, KvOptionList::vtInteger},
    {},
};

void InitPortSecurityOptionLists() {
    ConstructOptionLists(PortSecurityOptionLists);
}

void FreePortSecurityOptionLists() {
    DestroyOptionLists(PortSecurityOptionLists);
}
