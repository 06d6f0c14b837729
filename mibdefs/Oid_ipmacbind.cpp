#include "mibdefs/Oid_ipmacbind.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList OtherEnableDisableOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherStartOptions;
constinit KvOptionList NormalStopOptions;
constinit KvOptionList DisabledStrictLooseOptions;
constinit KvOptionList AllIpv4Ipv6Options;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList DhcpSnoopingStaticOptions;
constinit KvOptionList InactiveActiveOptions;
constinit KvOptionList ActiveDestroyOptions;
constinit KvOptionList StaticDhcpSnoopingNdSnoopingOptions;

} // namespace

constinit const KvOptionListSlot IpMacBindOptionLists[] = {
    {&OtherEnableDisableOptions, Vocabulary::OtherEnableDisableOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&NormalStopOptions, Vocabulary::NormalStopOptions, KvOptionList::vtInteger},
    {&DisabledStrictLooseOptions, Vocabulary::DisabledStrictLooseOptions, KvOptionList::vtInteger},
    {&AllIpv4Ipv6Options, Vocabulary::AllIpv4Ipv6Options, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&DhcpSnoopingStaticOptions, Vocabulary::DhcpSnoopingStaticOptions, KvOptionList::vtInteger},
    {&InactiveActiveOptions, Vocabulary::InactiveActiveOptions, KvOptionList::vtInteger},
    {&ActiveDestroyOptions, Vocabulary::ActiveDestroyOptions, KvOptionList::vtInteger},
    {&StaticDhcpSnoopingNdSnoopingOptions, Vocabulary::StaticDhcpSnoopingNdSnoopingOptions,
     KvOptionList::vtInteger},
    {},
};

void InitIpMacBindOptionLists() {
    ConstructOptionLists(IpMacBindOptionLists);
}

void FreeIpMacBindOptionLists() {
    DestroyOptionLists(IpMacBindOptionLists);
}
