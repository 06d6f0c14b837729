#include "mibdefs/Oid_dhcpv6server.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList NoneStartOptions;

} // namespace

constinit const KvOptionListSlot Dhcpv6ServerOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {},
};

void InitDhcpv6ServerOptionLists() {
    ConstructOptionLists(Dhcpv6ServerOptionLists);
}

void FreeDhcpv6ServerOptionLists() {
    DestroyOptionLists(Dhcpv6ServerOptionLists);
}
