#include "mibdefs/Oid_mcastproxy.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList ActiveInactiveOptions;

} // namespace

constinit const KvOptionListSlot McastProxyOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&ActiveInactiveOptions, Vocabulary::ActiveInactiveOptions, KvOptionList::vtInteger},
    {},
};

void InitMcastProxyOptionLists() {
    ConstructOptionLists(McastProxyOptionLists);
}

void FreeMcastProxyOptionLists() {
    DestroyOptionLists(McastProxyOptionLists);
}
