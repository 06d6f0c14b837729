#include "mibdefs/Oid_acl.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherToDstSrcMacAddrOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList AnyToBpduTunnelOptions;
constinit KvOptionList DenyPermitMirrorOptions;
constinit KvOptionList OtherToDstSrcIpAddrOptions;
constinit KvOptionList NoneToProtocolIdUpperOptions;
constinit KvOptionList NoneToTypeCodeOptions;
constinit KvOptionList OtherToDstSrcAddrOptions;
constinit KvOptionList DashOptions;
constinit KvOptionList NoneToProtocolIdOptions;
constinit KvOptionList AnyToExtNetbiosOptions;
constinit KvOptionList EnableDisableOptions;
constinit KvOptionList OtherToDstSrcIpv6AddrOptions;
constinit KvOptionList NoneToIcmpOptions;
constinit KvOptionList DenyPermitOptions;
constinit KvOptionList NoneStartOptions;
constinit KvOptionList OtherTrTcmSrTcmOptions;
constinit KvOptionList ColorBlindColorAwareOptions;
constinit KvOptionList OtherPermitReplaceDscpOptions;
constinit KvOptionList OtherToDropOptions;
constinit KvOptionList ColorBlindColorAwareUnderscoreOptions;
constinit KvOptionList OtherDropPacketRemarkDscpOptions;

} // namespace

constinit const KvOptionListSlot AclOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherToDstSrcMacAddrOptions, Vocabulary::OtherToDstSrcMacAddrOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&AnyToBpduTunnelOptions, Vocabulary::AnyToBpduTunnelOptions, KvOptionList::vtInteger},
    {&DenyPermitMirrorOptions, Vocabulary::DenyPermitMirrorOptions, KvOptionList::vtInteger},
    {&OtherToDstSrcIpAddrOptions, Vocabulary::OtherToDstSrcIpAddrOptions, KvOptionList::vtInteger},
    {&NoneToProtocolIdUpperOptions, Vocabulary::NoneToProtocolIdUpperOptions, KvOptionList::vtInteger},
    {&NoneToTypeCodeOptions, Vocabulary::NoneToTypeCodeOptions, KvOptionList::vtInteger},
    {&OtherToDstSrcAddrOptions, Vocabulary::OtherToDstSrcAddrOptions, KvOptionList::vtInteger},
    {&DashOptions, Vocabulary::DashOptions, KvOptionList::vtInteger},
    {&NoneToProtocolIdOptions, Vocabulary::NoneToProtocolIdOptions, KvOptionList::vtInteger},
    {&AnyToExtNetbiosOptions, Vocabulary::AnyToExtNetbiosOptions, KvOptionList::vtInteger},
    {&EnableDisableOptions, Vocabulary::EnableDisableOptions, KvOptionList::vtInteger},
    {&OtherToDstSrcIpv6AddrOptions, Vocabulary::OtherToDstSrcIpv6AddrOptions, KvOptionList::vtInteger},
    {&NoneToIcmpOptions, Vocabulary::NoneToIcmpOptions, KvOptionList::vtInteger},
    {&DenyPermitOptions, Vocabulary::DenyPermitOptions, KvOptionList::vtInteger},
    {&NoneStartOptions, Vocabulary::NoneStartOptions, KvOptionList::vtInteger},
    {&OtherTrTcmSrTcmOptions, Vocabulary::OtherTrTcmSrTcmOptions, KvOptionList::vtInteger},
    {&ColorBlindColorAwareOptions, Vocabulary::ColorBlindColorAwareOptions, KvOptionList::vtInteger},
    {&OtherPermitReplaceDscpOptions, Vocabulary::OtherPermitReplaceDscpOptions, KvOptionList::vtInteger},
    {&OtherToDropOptions, Vocabulary::OtherToDropOptions, KvOptionList::vtInteger},
    {&ColorBlindColorAwareUnderscoreOptions, Vocabulary::ColorBlindColorAwareUnderscoreOptions,
     KvOptionList::vtInteger},
    {&OtherDropPacketRemarkDscpOptions, Vocabulary::OtherDropPacketRemarkDscpOptions,
     KvOptionList::vtInteger},
    {},
};

void InitAclOptionLists() {
    ConstructOptionLists(AclOptionLists);
}

void FreeAclOptionLists() {
    DestroyOptionLists(AclOptionLists);
}
