#include "mibdefs/Oid_igmpsnooping.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList RowStatusOptions;
constinit KvOptionList PermitDenyOptions;
constinit KvOptionList DropReplaceOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherClearOptions;
constinit KvOptionList QuerierNonQuerierOptions;
constinit KvOptionList Version1Version2Version3Options;
constinit KvOptionList Version1Version2Options;
constinit KvOptionList UnknownIpv4Options;
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList UnknownIpv6Options;
constinit KvOptionList UnknownIpv4Ipv6DnsOptions;

} // namespace

constinit const KvOptionListSlot IgmpSnoopingOptionLists[] = {
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&PermitDenyOptions, Vocabulary::PermitDenyOptions, KvOptionList::vtInteger},
    {&DropReplaceOptions, Vocabulary::DropReplaceOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherClearOptions, Vocabulary::OtherClearOptions, KvOptionList::vtInteger},
    {&QuerierNonQuerierOptions, Vocabulary::QuerierNonQuerierOptions, KvOptionList::vtInteger},
    {&Version1Version2Version3Options, Vocabulary::Version1Version2Version3Options, KvOptionList::vtInteger},
    {&Version1Version2Options, Vocabulary::Version1Version2Options, KvOptionList::vtInteger},
    {&UnknownIpv4Options, Vocabulary::UnknownIpv4Options, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&UnknownIpv6Options, Vocabulary::UnknownIpv6Options, KvOptionList::vtInteger},
    {&UnknownIpv4Ipv6DnsOptions, Vocabulary::UnknownIpv4Ipv6DnsOptions, KvOptionList::vtInteger},
    {},
};

void InitIgmpSnoopingOptionLists() {
    ConstructOptionLists(IgmpSnoopingOptionLists);
}

void FreeIgmpSnoopingOptionLists() {
    DestroyOptionLists(IgmpSnoopingOptionLists);
}
