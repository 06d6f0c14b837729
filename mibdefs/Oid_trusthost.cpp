#include "mibdefs/Oid_trusthost.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList NoneStartOptions;
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList Ipv4Ipv6Options;

} // namespace

constinit const KvOptionListSlot TrustHostOptionLists[] = {
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&Ipv4Ipv6Options, Vocabulary::Ipv4Ipv6Options, KvOptionList::vtInteger},
    {},
};

void InitTrustHostOptionLists() {
    ConstructOptionLists(TrustHostOptionLists);
}

void FreeTrustHostOptionLists() {
    DestroyOptionLists(TrustHostOptionLists);
}
