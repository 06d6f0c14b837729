/*
 * Defines variable tables under the 1.3.6.1.2.1.17 arc and nine option lists for their enumerated
 * or bit-named columns. Each row holds an OID string, a label, a value type, an access mode and
 * optionally the address of one list. The slot table links each list to its vocabulary so
 * InitBridgeOptionLists and FreeBridgeOptionLists can pass it whole to the shared helpers. Tables
 * and slots end with an empty entry, and several tables borrow another table's OID for their
 * leading key row.
 */
#include "mibdefs/Oid_bridge.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// These lists have internal linkage, so each is a separate object from any same-named list in
// other mibdefs files, even one built from the same vocabulary.
constinit KvOptionList AcceptableFrameTypesIngressFilteringOptions;
constinit KvOptionList TruthValueOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherPermanentDynamicGvrpOptions;
// Only VlanStaticVlanIdVarDefs uses this list. The filter tables take their Row Status choices
// from OtherToDeleteOnTimeoutOptions instead.
constinit KvOptionList CapitalRowStatusOptions;
constinit KvOptionList AdmitAllAdmitOnlyVLANTaggedOptions;
constinit KvOptionList IndependentSharedOptions;
constinit KvOptionList OtherToDeleteOnTimeoutOptions;
constinit KvOptionList OtherToMgmtOptions;

} // namespace

// Every slot uses vtInteger. constinit makes the table constant-initialized, so it holds its
// values before any dynamic initialization in other files runs.
constinit const KvOptionListSlot BridgeOptionLists[] = {
    {&AcceptableFrameTypesIngressFilteringOptions, Vocabulary::AcceptableFrameTypesIngressFilteringOptions,
     KvOptionList::vtInteger},
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherPermanentDynamicGvrpOptions, Vocabulary::OtherPermanentDynamicGvrpOptions,
     KvOptionList::vtInteger},
    {&CapitalRowStatusOptions, Vocabulary::CapitalRowStatusOptions, KvOptionList::vtInteger},
    {&AdmitAllAdmitOnlyVLANTaggedOptions, Vocabulary::AdmitAllAdmitOnlyVLANTaggedOptions,
     KvOptionList::vtInteger},
    {&IndependentSharedOptions, Vocabulary::IndependentSharedOptions, KvOptionList::vtInteger},
    {&OtherToDeleteOnTimeoutOptions, Vocabulary::OtherToDeleteOnTimeoutOptions, KvOptionList::vtInteger},
    {&OtherToMgmtOptions, Vocabulary::OtherToMgmtOptions, KvOptionList::vtInteger},
    {},
};

// Hands the whole slot table to ConstructOptionLists. The variable tables see the result only
// through the list addresses they hold.
void InitBridgeOptionLists() {
    ConstructOptionLists(BridgeOptionLists);
}

void FreeBridgeOptionLists() {
    DestroyOptionLists(BridgeOptionLists);
}

// Both high-capacity tables start with the same row: OID 1.3.6.1.2.1.17.4.4.1.1, labelled " Port
// Index" with a leading space. That row is readonly rather than notaccess.
constinit const KvSNMPVarDef HighCapacityPortVarDefs[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", " Port Index", integer, readonly},
    {"1.3.6.1.2.1.17.4.5.1.1", "HC Port In Frames", integer, readonly},
    {"1.3.6.1.2.1.17.4.5.1.2", "HC Port Out Frames", integer, readonly},
    {"1.3.6.1.2.1.17.4.5.1.3", "HC Port In Discards", integer, readonly},
    {},
};

// This table has the same leading row as HighCapacityPortVarDefs. Its three overflow columns are
// typed counter, while the frame columns there are typed integer.
constinit const KvSNMPVarDef HighCapacityPortOverflowVarDefs[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", " Port Index", integer, readonly},
    {"1.3.6.1.2.1.17.4.6.1.1", "In Overflow Frames", counter, readonly},
    {"1.3.6.1.2.1.17.4.6.1.2", "Out Overflow Frames", counter, readonly},
    {"1.3.6.1.2.1.17.4.6.1.3", "In Overflow Discards", counter, readonly},
    {},
};

// This is the only bitstr row in this file, and it carries an option list. The bitlist rows carry
// none.
constinit const KvSNMPVarDef PortCapabilities8021dVarDefs[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Capabilities", bitstr, readonly,
     &AcceptableFrameTypesIngressFilteringOptions},
    {},
};

constinit const KvSNMPVarDef PBridgeConfigDeviceCapabilitiesVarDefs[] = {
    {"1.3.6.1.2.1.17.6.1.1.1", "Device Capabilities", bitlist, readonly},
    {},
};

constinit const KvSNMPVarDef PBridgeConfigTrafficClassesEnabledVarDefs[] = {
    {"1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", integer, readonly, &TruthValueOptions},
    {},
};

constinit const KvSNMPVarDef PBridgeConfigGmrpStatusVarDefs[] = {
    {"1.3.6.1.2.1.17.6.1.1.3", "GMRP Status", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Port Number borrows OID 1.3.6.1.2.1.17.1.4.1.1 as a notaccess key row, as do the next three
// tables.
constinit const KvSNMPVarDef Ieee8021pDefaultUserPrioritiesPortVarDefs[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority", integer, readwrite},
    {"1.3.6.1.2.1.17.6.1.2.1.1.2", "Port Number Traffic Classes", integer, readonly},
    {},
};

constinit const KvSNMPVarDef RegeneratedUserPrioritiesVarDefs[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.2.2.1.1", "User Priority", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", integer, readwrite},
    {},
};

constinit const KvSNMPVarDef Ieee8021pUserPrioritiesToTrafficClassVarDefs[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.2.3.1.1", "Traffic Class Priority", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.2.3.1.2", "Mapped Traffic Class", integer, readwrite},
    {},
};

// The second key row borrows OID ...17.6.1.2.2.1.2. That OID is the writable Regenerated User
// Priority column in RegeneratedUserPrioritiesVarDefs.
constinit const KvSNMPVarDef PortOutboundAccessPrioritiesVarDefs[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.2.4.1.1", "Port Outbound Access Priority", integer, readonly},
    {},
};

// Unlike the other port-keyed tables, the Port Number row here has a single-space OID string
// instead of a borrowed OID.
constinit const KvSNMPVarDef GARPVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {"1.3.6.1.2.1.17.6.1.3.1.1.1", "Join Time", integer, readwrite},
    {"1.3.6.1.2.1.17.6.1.3.1.1.2", "Leave Time", integer, readwrite},
    {"1.3.6.1.2.1.17.6.1.3.1.1.3", "Leave All Time", integer, readwrite},
    {},
};

// The version and max VLAN ID are integer and the two VLAN counts are guage. GVRP State is the
// only writable scalar and the only one with an option list.
constinit const KvSNMPVarDef Ieee8021qBridgeBasicInformationSettingsVarDefs[] = {
    {"1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", integer, readonly},
    {"1.3.6.1.2.1.17.7.1.1.2", "Max. VLAN ID", integer, readonly},
    {"1.3.6.1.2.1.17.7.1.1.3", "Max. Supported VLANs", guage, readonly},
    {"1.3.6.1.2.1.17.7.1.1.4", "Current Number of VLANs", guage, readonly},
    {"1.3.6.1.2.1.17.7.1.1.5", "GVRP State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// FDB ID is a guage key here. The filter and forwarding tables below reuse the same OID typed
// integer.
constinit const KvSNMPVarDef Ieee8021qFilteringDatabaseVarDefs[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", guage, notaccess},
    {"1.3.6.1.2.1.17.7.1.2.1.1.2", "FDB Dynamic Count", counter, readonly},
    {},
};

// The VLAN key borrows OID ...17.7.1.4.2.1.2, the VLAN Index row of
// VLanCurrentTableVlanTimeMarkVarDefs, and a MAC key follows. Both port columns are octetstr
// rather than bitlist.
constinit const KvSNMPVarDef TpGroupVarDefs[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", guage, notaccess},
    {"1.3.6.1.2.1.17.7.1.2.3.1.1", "Group Address", macaddress, notaccess},
    {"1.3.6.1.2.1.17.7.1.2.3.1.2", "Egress Ports", octetstr, readonly},
    {"1.3.6.1.2.1.17.7.1.2.3.1.3", "GMRP Learnt Ports", octetstr, readonly},
    {},
};

// This table has the same borrowed VLAN key as TpGroupVarDefs. Here the port sets are bitlist, and
// the static and forbidden sets are writable.
constinit const KvSNMPVarDef MulticastForwardingInformationVarDefs[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", guage, notaccess},
    {"1.3.6.1.2.1.17.7.1.2.4.1.1", "All Ports", bitlist, readonly},
    {"1.3.6.1.2.1.17.7.1.2.4.1.2", "Static Ports", bitlist, readwrite},
    {"1.3.6.1.2.1.17.7.1.2.4.1.3", "Forbidden Ports", bitlist, readwrite},
    {},
};

// Two notaccess rows lead: a timeticks time mark, then the VLAN index. Five readonly columns
// follow.
constinit const KvSNMPVarDef VLanCurrentTableVlanTimeMarkVarDefs[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.1", "VLAN Time Mark", timeticks, notaccess},
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN Index", guage, notaccess},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "FDB ID", guage, readonly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4", "Egress Ports", bitlist, readonly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5", "Untagged Ports", bitlist, readonly},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "VLAN State", integer, readonly, &OtherPermanentDynamicGvrpOptions},
    {"1.3.6.1.2.1.17.7.1.4.2.1.7", "Creation Time", timeticks, readonly},
    {},
};

// Every column after the VLAN ID key is readwrite, and Row Status draws on
// CapitalRowStatusOptions.
constinit const KvSNMPVarDef VlanStaticVlanIdVarDefs[] = {
    {"", "VLAN ID", guage, notaccess},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN Name", displaystr, readwrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", bitlist, readwrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", bitlist, readwrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", bitlist, readwrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", integer, readwrite, &CapitalRowStatusOptions},
    {},
};

// Port Number is readonly here, whereas the same OID is notaccess in the port-priority tables.
// Three columns carry option lists.
constinit const KvSNMPVarDef VLanPortInfomationVarDefs[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", integer, readonly},
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "Port VLAN ID", guage, readwrite},
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", integer, readwrite,
     &AdmitAllAdmitOnlyVLANTaggedOptions},
    {"1.3.6.1.2.1.17.7.1.4.5.1.3", "Ingress Filtering", integer, readwrite, &TruthValueOptions},
    {"1.3.6.1.2.1.17.7.1.4.5.1.4", "GVRP State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.2.1.17.7.1.4.5.1.5", "GVRP Failed Registrations", counter, readonly},
    {"1.3.6.1.2.1.17.7.1.4.5.1.6", "GVRP Last PDU Origin", macaddress, readonly},
    {},
};

constinit const KvSNMPVarDef VLanCurrentTableVlanNumberDeletesVarDefs[] = {
    {"1.3.6.1.2.1.17.7.1.4.1", "VLAN Number Deletes", counter, readonly},
    {},
};

constinit const KvSNMPVarDef VlanStaticNextFreeLocalVlanIndexVarDefs[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", integer, readonly, &IndependentSharedOptions},
    {},
};

// Three notaccess key rows lead: the FDB index borrowed from Ieee8021qFilteringDatabaseVarDefs, a
// MAC and a receive port. The column numbers skip from .3 to .5.
constinit const KvSNMPVarDef MulticastFilterInformationVarDefs[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.17.7.1.3.2.1.1", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.2.1.17.7.1.3.2.1.2", "Receive Port", integer, notaccess},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "Egress Ports", bitlist, readwrite},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "Row Status", integer, readwrite, &OtherToDeleteOnTimeoutOptions},
    {},
};

// This table has the same three-part key layout as MulticastFilterInformationVarDefs, but sits
// under the 3.1 subtree with consecutive columns 1 to 4.
constinit const KvSNMPVarDef UnicastFilterInformationVarDefs[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.17.7.1.3.1.1.1", "Unicast Address", macaddress, notaccess},
    {"1.3.6.1.2.1.17.7.1.3.1.1.2", "Receive Port", integer, notaccess},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "Allowed Ports", bitlist, readwrite},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "Row Status", integer, readwrite, &OtherToDeleteOnTimeoutOptions},
    {},
};

// The borrowed FDB index and a MAC form the key. Both non-key columns are readonly, and State
// draws on OtherToMgmtOptions.
constinit const KvSNMPVarDef Ieee8021qUnicastForwardingVarDefs[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", integer, notaccess},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "FDB MAC Address", macaddress, notaccess},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port Number", integer, readonly},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "State", integer, readonly, &OtherToMgmtOptions},
    {},
};
