#include "mibdefs/Oid_pingtrace.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList Ipv4ToDnsOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList ShortRowStatusOptions;
constinit KvOptionList Ipv4Ipv6DnsUpperOptions;
constinit KvOptionList Ipv4Ipv6DnsOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList UnknownIpv4Ipv6DnsUpperOptions;

} // namespace

constinit const KvOptionListSlot PingTraceOptionLists[] = {
    {&Ipv4ToDnsOptions, Vocabulary::Ipv4ToDnsOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {&Ipv4Ipv6DnsUpperOptions, Vocabulary::Ipv4Ipv6DnsUpperOptions, KvOptionList::vtInteger},
    {&Ipv4Ipv6DnsOptions, Vocabulary::Ipv4Ipv6DnsOptions, KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&UnknownIpv4Ipv6DnsUpperOptions, Vocabulary::UnknownIpv4Ipv6DnsUpperOptions, KvOptionList::vtInteger},
    {},
};

void InitPingTraceOptionLists() {
    ConstructOptionLists(PingTraceOptionLists);
}

void FreePingTraceOptionLists() {
    DestroyOptionLists(PingTraceOptionLists);
}
