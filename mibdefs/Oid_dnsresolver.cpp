#include "mibdefs/Oid_dnsresolver.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList PrimarySecondaryOptions;
constinit KvOptionList OtherStartOptions;

} // namespace

constinit const KvOptionListSlot DnsResolverOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&PrimarySecondaryOptions, Vocabulary::PrimarySecondaryOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {},
};

void InitDnsResolverOptionLists() {
    ConstructOptionLists(DnsResolverOptionLists);
}

void FreeDnsResolverOptionLists() {
    DestroyOptionLists(DnsResolverOptionLists);
}
