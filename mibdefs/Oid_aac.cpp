#include "mibdefs/Oid_aac.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList DisabledEnabledOptions;
constinit KvOptionList AuthMethodLocalOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList TacacsToOtherOptions;
constinit KvOptionList AuthMethodLocalEnabledOptions;
constinit KvOptionList TacacsToRadiusOptions;
constinit KvOptionList AddDeleteOptions;
constinit KvOptionList SwRadiusServerIndexFirstToSwRadiusServerIndexThirdOptions;
constinit KvOptionList UnknownIpv4Ipv6DnsUpperOptions;
constinit KvOptionList OtherDisabledEnabledOptions;

} // namespace

constinit const KvOptionListSlot AacOptionLists[] = {
    {&DisabledEnabledOptions, Vocabulary::DisabledEnabledOptions, KvOptionList::vtInteger},
    {&AuthMethodLocalOptions, Vocabulary::AuthMethodLocalOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&TacacsToOtherOptions, Vocabulary::TacacsToOtherOptions, KvOptionList::vtInteger},
    {&AuthMethodLocalEnabledOptions, Vocabulary::AuthMethodLocalEnabledOptions, KvOptionList::vtInteger},
    {&TacacsToRadiusOptions, Vocabulary::TacacsToRadiusOptions, KvOptionList::vtInteger},
    {&AddDeleteOptions, Vocabulary::AddDeleteOptions, KvOptionList::vtInteger},
    {&SwRadiusServerIndexFirstToSwRadiusServerIndexThirdOptions,
     Vocabulary::SwRadiusServerIndexFirstToSwRadiusServerIndexThirdOptions, KvOptionList::vtInteger},
    {&UnknownIpv4Ipv6DnsUpperOptions, Vocabulary::UnknownIpv4Ipv6DnsUpperOptions, KvOptionList::vtInteger},
    {&OtherDisabledEnabledOptions, Vocabulary::OtherDisabledEnabledOptions, KvOptionList::vtInteger},
    {},
};

void InitAacOptionLists() {
    ConstructOptionLists(AacOptionLists);
}

void FreeAacOptionLists() {
    DestroyOptionLists(AacOptionLists);
}
