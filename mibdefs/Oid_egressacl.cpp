#include "mibdefs/Oid_egressacl.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList NoneStartOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherToDstSrcMacAddrOptions;
constinit KvOptionList DenyPermitOptions;
constinit KvOptionList OtherToDstSrcIpAddrOptions;
constinit KvOptionList NoneToProtocolIdOptions;
constinit KvOptionList NoneToTypeCodeOptions;
constinit KvOptionList OtherToDstSrcAddrOptions;
constinit KvOptionList OtherToDstSrcIpv6AddrOptions;
constinit KvOptionList NoneToIcmpOptions;
constinit KvOptionList OtherTrTcmSrTcmOptions;
constinit KvOptionList ColorBlindColorAwareOptions;
constinit KvOptionList OtherPermitReplaceDscpOptions;
constinit KvOptionList OtherToDropOptions;
constinit KvOptionList OtherDropPacketRemarkDscpOptions;

} // namespace

constinit const KvOptionListSlot EgressAclOptionLists[] = {
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherToDstSrcMacAddrOptions, Vocabulary::OtherToDstSrcMacAddrOptions, KvOptionList::vtInteger},
    {&DenyPermitOptions, Vocabulary::DenyPermitOptions, KvOptionList::vtInteger},
    {&OtherToDstSrcIpAddrOptions, Vocabulary::OtherToDstSrcIpAddrOptions, KvOptionList::vtInteger},
    {&NoneToProtocolIdOptions, Vocabulary::NoneToProtocolIdOptions, KvOptionList::vtInteger},
    {&NoneToTypeCodeOptions, Vocabulary::NoneToTypeCodeOptions, KvOptionList::vtInteger},
    {&OtherToDstSrcAddrOptions, Vocabulary::OtherToDstSrcAddrOptions, KvOptionList::vtInteger},
    {&OtherToDstSrcIpv6AddrOptions, Vocabulary::OtherToDstSrcIpv6AddrOptions, KvOptionList::vtInteger},
    {&NoneToIcmpOptions, Vocabulary::NoneToIcmpOptions, KvOptionList::vtInteger},
    {&OtherTrTcmSrTcmOptions, Vocabulary::OtherTrTcmSrTcmOptions, KvOptionList::vtInteger},
    {&ColorBlindColorAwareOptions, Vocabulary::ColorBlindColorAwareOptions, KvOptionList::vtInteger},
    {&OtherPermitReplaceDscpOptions, Vocabulary::OtherPermitReplaceDscpOptions, KvOptionList::vtInteger},
    {&OtherToDropOptions, Vocabulary::OtherToDropOptions, KvOptionList::vtInteger},
    {&OtherDropPacketRemarkDscpOptions, Vocabulary::OtherDropPacketRemarkDscpOptions,
     KvOptionList::vtInteger},
    {},
};

void InitEgressAclOptionLists() {
    ConstructOptionLists(EgressAclOptionLists);
}

void FreeEgressAclOptionLists() {
    DestroyOptionLists(EgressAclOptionLists);
}
