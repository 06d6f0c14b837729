/*
 * Describes the egress access-control tables as arrays of KvSNMPVarDef entries, each giving a
 * dotted OID, a text label, a value type, an access mode and, for enumerated integers, the address
 * of one of the file-local KvOptionList objects. The lists start as constant-initialized objects.
 * InitEgressAclOptionLists passes the slot table, which pairs each list with its Vocabulary entry,
 * to ConstructOptionLists, and FreeEgressAclOptionLists passes the same table to
 * DestroyOptionLists. The var-def tables hold only the lists' addresses, so they are complete at
 * compile time and see whatever the Init and Free calls do to those objects. Every array ends with
 * an empty entry.
 */
#include "mibdefs/Oid_egressacl.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// The anonymous namespace gives each list internal linkage, so the same names in the other
// option-list files are separate objects. constinit forces constant initialization, so no list
// depends on dynamic initialization order relative to the tables that take its address.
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

// Holds one slot per list declared above, in the same order. Each slot pairs the list's address
// with the Vocabulary entry of the same name and the vtInteger value type, which matches every var
// def below that carries a list, since all of them are integer-typed. The header declares this
// array with no bound, so the empty last entry is the only end mark other files can see. A list
// added above but left out here is never passed to ConstructOptionLists or DestroyOptionLists.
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

// Passes the whole slot table in one call, so all sixteen lists go through ConstructOptionLists
// together. The slots point at the same objects the var-def tables point at.
void InitEgressAclOptionLists() {
    ConstructOptionLists(EgressAclOptionLists);
}

// Gives DestroyOptionLists the same table that Init used, so the pair covers exactly the same
// sixteen lists. The var-def arrays are const and are not changed by either call.
void FreeEgressAclOptionLists() {
    DestroyOptionLists(EgressAclOptionLists);
}

// At namespace scope, const alone would give these arrays internal linkage; the extern
// declarations in the included header give them external linkage so other files can use them.
// Every table from here on sits under 1.3.6.1.4.1.171.12.89 except the port-group table at the
// end, which sits under .88. The two entries here are readonly integers with no option list.
constinit const KvSNMPVarDef EgressAclInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.89.1.1", "Used Rule Entries", integer, readonly},
    {"1.3.6.1.4.1.171.12.89.1.2", "Unused Rule Entries", integer, readonly},
    {},
};

// Its only entry is the one user of NoneStartOptions in this file. It sits at 89.2.4, after the
// three profile tables at 89.2.1 to 89.2.3.
constinit const KvSNMPVarDef EgressAclDeleteAllMaskSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.89.2.4", "Delete All State", integer, readwrite, &NoneStartOptions},
    {},
};

// This is the Ethernet profile table at 89.2.1.1. Column 1 is the notaccess Profile ID, and
// columns 2 to 11 follow in order. VLAN, 802.1p and Ethernet Type share EnabledDisabledOptions,
// while the MAC mask state has its own list. The mask values use octetstr and macaddress types.
// The last column is readonly and has the same label as the second entry of
// EgressAclInformationVarDefs.
constinit const KvSNMPVarDef EgrssEthernetProfileRuleProfileNameVarDefs[] = {
    {"1.3.6.1.4.1.171.12.89.2.1.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.2.1.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.89.2.1.1.3", "Profile Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.1.1.4", "VLAN", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.2.1.1.5", "VLAN Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.1.1.6", "802.1p", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.2.1.1.7", "Ethernet Type", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.2.1.1.8", "MAC Address Mask State", integer, readwrite,
     &OtherToDstSrcMacAddrOptions},
    {"1.3.6.1.4.1.171.12.89.2.1.1.9", "Source MAC Address Mask", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.1.1.10", "Destination MAC Address Mask", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.1.1.11", "Unused Rule Entries", integer, readonly},
    {},
};

constinit const KvSNMPVarDef EgrssEthernetProfileRuleAccessIdVarDefs[] = {
    {"1.3.6.1.4.1.171.12.89.3.1.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.3.1.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.3.1.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.89.3.1.1.4", "VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.1.1.5", "VLAN Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.1.1.6", "Source MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.1.1.7", "Mask Source MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.1.1.8", "Destination MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.1.1.9", "Mask Destination MAC Address", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.1.1.10", "802.1p", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.1.1.11", "Ether Type", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.1.1.12", "VLAN-based ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.1.1.13", "Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.1.1.14", "Port Group", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.1.1.15", "Permit", integer, readwrite, &DenyPermitOptions},
    {"1.3.6.1.4.1.171.12.89.3.1.1.16", "Enable Replace Priority", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.3.1.1.17", "Replace Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.1.1.18", "Enable Replace DSCP", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.3.1.1.19", "Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.1.1.20", "Time Range Name", displaystr, readwrite},
    {},
};

constinit const KvSNMPVarDef EgressIPv4ProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.89.2.2.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.2.2.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.89.2.2.1.3", "Profile Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.2.1.4", "VLAN", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.2.2.1.5", "VLAN Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.2.1.6", "Address Mask State", integer, readwrite, &OtherToDstSrcIpAddrOptions},
    {"1.3.6.1.4.1.171.12.89.2.2.1.7", "Source IP Address Mask", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.2.1.8", "Destination IP Address Mask", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.2.1.9", "DSCP", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.2.2.1.10", "Protocol Type", integer, readwrite, &NoneToProtocolIdOptions},
    {"1.3.6.1.4.1.171.12.89.2.2.1.11", "ICMP Option", integer, readwrite, &NoneToTypeCodeOptions},
    {"1.3.6.1.4.1.171.12.89.2.2.1.12", "IGMP Option", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.2.2.1.13", "TCP Optio", integer, readwrite, &OtherToDstSrcAddrOptions},
    {"1.3.6.1.4.1.171.12.89.2.2.1.14", "UDP Optio", integer, readwrite, &OtherToDstSrcAddrOptions},
    {"1.3.6.1.4.1.171.12.89.2.2.1.15", "TCP/UDP Source Port Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.2.1.16", "TCP/UDP Destination Port Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.2.1.17", "TCP Flag Bit", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.2.2.1.18", "TCP Flag Bit Mask", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.2.1.19", "Protocol ID Option", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.2.2.1.20", "Protocol ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.2.1.21", "User Define Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.2.1.22", "Unused Rule Entries", integer, readonly},
    {},
};

constinit const KvSNMPVarDef EgressIPv4RuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.89.3.2.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.3.2.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.3.2.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.89.3.2.1.4", "VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.5", "VLAN Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.6", "Source IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.7", "Mask Source IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.8", "Destination IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.9", "Mask Destination IP Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.10", "DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.11", "Protocol", integer, readwrite, &NoneToProtocolIdOptions},
    {"1.3.6.1.4.1.171.12.89.3.2.1.12", "Type", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.13", "Code", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.14", "Source Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.15", "Mask Source Port", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.16", "Destination Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.17", "Mask Destination Port", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.18", "Flag Bits", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.19", "Protocol ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.20", "User Define", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.21", "User Define Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.22", "VLAN-based ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.23", "Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.24", "Port Group", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.25", "Permit", integer, readwrite, &DenyPermitOptions},
    {"1.3.6.1.4.1.171.12.89.3.2.1.26", "Enable Replace Priority", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.3.2.1.27", "Replace Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.28", "Enable Replace DSCP", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.3.2.1.29", "Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.2.1.30", "Time Range Name", displaystr, readwrite},
    {},
};

constinit const KvSNMPVarDef EgressIPv6ProfileVarDefs[] = {
    {"1.3.6.1.4.1.171.12.89.2.3.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.2.3.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.89.2.3.1.3", "Profile Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.3.1.4", "Class", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.2.3.1.5", "IPv6 Address Mask State", integer, readwrite,
     &OtherToDstSrcIpv6AddrOptions},
    {"1.3.6.1.4.1.171.12.89.2.3.1.6", "Source IPv6 Mask", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.3.1.7", "Destination IPv6 Mask", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.3.1.8", "Protocol Type", integer, readwrite, &NoneToIcmpOptions},
    {"1.3.6.1.4.1.171.12.89.2.3.1.9", "ICMP Option", integer, readwrite, &NoneToTypeCodeOptions},
    {"1.3.6.1.4.1.171.12.89.2.3.1.10", "TCP Option", integer, readwrite, &OtherToDstSrcAddrOptions},
    {"1.3.6.1.4.1.171.12.89.2.3.1.11", "UDP Option", integer, readwrite, &OtherToDstSrcAddrOptions},
    {"1.3.6.1.4.1.171.12.89.2.3.1.12", "TCP/UDP Source Port Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.3.1.13", "TCP/UDP Destination Port Mask", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.2.3.1.14", "Unused Rule Entries", integer, readonly},
    {},
};

constinit const KvSNMPVarDef EgressIPv6RuleVarDefs[] = {
    {"1.3.6.1.4.1.171.12.89.3.3.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.3.3.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.3.3.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.89.3.3.1.4", "Class", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.5", "Source IPv6 Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.6", "Mask Source IPv6 Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.7", "Destination IPv6 Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.8", "Mask Destination IPv6 Address", ipv6address, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.9", "Protocol", integer, readwrite, &NoneToIcmpOptions},
    {"1.3.6.1.4.1.171.12.89.3.3.1.10", "Type", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.11", "Code", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.12", "Source Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.13", "Mask Source Port", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.14", "Destination Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.15", "Mask Destination Port", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.16", "VLAN-based ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.17", "Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.18", "Port Group", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.19", "Permit", integer, readwrite, &DenyPermitOptions},
    {"1.3.6.1.4.1.171.12.89.3.3.1.20", "Enable Replace Priority", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.3.3.1.21", "Replace Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.22", "Enable Replace DSCP", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.3.3.1.23", "Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.3.3.1.24", "Time Range Name", displaystr, readwrite},
    {},
};

// This is the counter table at 89.3.4.1. It opens with the same two notaccess entries as the rule
// tables but has no Row Status entry. Its only writable entry is State. The four counters are
// counter64 and readonly.
constinit const KvSNMPVarDef EgressACLCounterVarDefs[] = {
    {"1.3.6.1.4.1.171.12.89.3.4.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.3.4.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.3.4.1.3", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.3.4.1.4", "Total Counter", counter64, readonly},
    {"1.3.6.1.4.1.171.12.89.3.4.1.5", "Green Counter", counter64, readonly},
    {"1.3.6.1.4.1.171.12.89.3.4.1.6", "Yellow Counter", counter64, readonly},
    {"1.3.6.1.4.1.171.12.89.3.4.1.7", "Red Counter", counter64, readonly},
    {},
};

constinit const KvSNMPVarDef EgressAclFlowMeterVarDefs[] = {
    {"1.3.6.1.4.1.171.12.89.4.1.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.4.1.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.4.1.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.4", "Mode", integer, readwrite, &OtherTrTcmSrTcmOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.5", "trTCM CIR", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.1.1.6", "trTCM CBS", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.1.1.7", "trTCM PIR", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.1.1.8", "trTCM PBS", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.1.1.9", "trTCM Color Mode", integer, readwrite, &ColorBlindColorAwareOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.10", "trTCM Conform State", integer, readwrite,
     &OtherPermitReplaceDscpOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.11", "trTCM Conform Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.1.1.12", "trTCM Conform Counter State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.13", "trTCM Exceed State", integer, readwrite, &OtherToDropOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.14", "trTCM Exceed Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.1.1.15", "trTCM Exceed Counter State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.16", "trTCM Violate State", integer, readwrite, &OtherToDropOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.17", "trTCM Violate Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.1.1.18", "trTCM Violate Counter State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.19", "srTCM CIR", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.1.1.20", "srTCM CBS", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.1.1.21", "srTCM EBS", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.1.1.22", "srTCM Color Mode", integer, readwrite, &ColorBlindColorAwareOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.23", "srTCM Conform State", integer, readwrite,
     &OtherPermitReplaceDscpOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.24", "srTCM Conform Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.1.1.25", "srTCM Conform Counter State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.26", "srTCM Exceed State", integer, readwrite, &OtherToDropOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.27", "srTCM Exceed Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.1.1.28", "srTCM Exceed Counter State", integer, readwrite,
     &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.29", "srTCM Violate State", integer, readwrite, &OtherToDropOptions},
    {"1.3.6.1.4.1.171.12.89.4.1.1.30", "srTCM Violate Replace DSCP", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.1.1.31", "srTCM Violate Counter State", integer, readwrite,
     &EnabledDisabledOptions},
    {},
};

constinit const KvSNMPVarDef EgressAclRateVarDefs[] = {
    {"1.3.6.1.4.1.171.12.89.4.2.1.1", "Profile ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.4.2.1.2", "Access ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.89.4.2.1.3", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.89.4.2.1.4", "Rate", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.2.1.5", "Burst Size", integer, readwrite},
    {"1.3.6.1.4.1.171.12.89.4.2.1.6", "Action For Rate Exceed", integer, readwrite,
     &OtherDropPacketRemarkDscpOptions},
    {"1.3.6.1.4.1.171.12.89.4.2.1.7", "Remark DSCP", integer, readwrite},
    {},
};

// This is the only table in this file under arc 88 rather than 89. Its Port entry uses the bitlist
// type, the only one in this file.
constinit const KvSNMPVarDef EgressACLPortGroupVarDefs[] = {
    {"1.3.6.1.4.1.171.12.88.1.1.1.1", "Port Group ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.88.1.1.1.2", "Row Status", integer, readwrite, &RowStatusOptions},
    {"1.3.6.1.4.1.171.12.88.1.1.1.3", "Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.88.1.1.1.4", "Port", bitlist, readwrite},
    {},
};
