#include "mibdefs/Oid_igmpv3.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList InetAddressTypeOptions;
constinit KvOptionList EnabledDisabledCreateDestroyOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList IncludeExcludeOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList Ipv4Ipv6Options;

} // namespace

constinit const KvOptionListSlot Igmpv3OptionLists[] = {
    {&InetAddressTypeOptions, Vocabulary::InetAddressTypeOptions, KvOptionList::vtInteger},
    {&EnabledDisabledCreateDestroyOptions, Vocabulary::EnabledDisabledCreateDestroyOptions,
     KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&IncludeExcludeOptions, Vocabulary::IncludeExcludeOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&Ipv4Ipv6Options, Vocabulary::Ipv4Ipv6Options, KvOptionList::vtInteger},
    {},
};

void InitIgmpv3OptionLists() {
    ConstructOptionLists(Igmpv3OptionLists);
}

void FreeIgmpv3OptionLists() {
    DestroyOptionLists(Igmpv3OptionLists);
}
