/*
 * Defines the LLDP variable tables: base tables under 1.0.8802.1.1.2.1, and Dot1, Dot3 and MED
 * tables under its 5.32962, 5.4623 and 5.4795 branches. It also defines the fifteen module-private
 * option lists that the enumerated columns point at. LldpOptionLists ties each list to its
 * vocabulary and the integer value type. InitLldpOptionLists passes that table to
 * ConstructOptionLists, and FreeLldpOptionLists passes it to DestroyOptionLists. Many extension
 * tables begin with key entries whose OID is a single space; these entries repeat a port number or
 * the key names of LLDPRemoteVarDefs without an OID. Every table ends with an empty entry.
 */
#include "mibdefs/Oid_lldp.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// As in the other modules, these lists have internal linkage and constant addresses usable by the
// constinit tables below. TruthValueOptions is the most widely shared, serving transmit switches
// and supported/enabled flags across the Dot1, Dot3 and MED tables.
constinit KvOptionList TruthValueOptions;
constinit KvOptionList PClassPSEPClassPDOptions;
constinit KvOptionList TxOnlyToDisabledOptions;
constinit KvOptionList ChassisComponentToLocalOptions;
constinit KvOptionList InterfaceAliasToLocalOptions;
constinit KvOptionList AddressFamilyOptions;
constinit KvOptionList UnknownIfIndexSystemPortNumberOptions;
// AddressFamilyXtpIpv4Options is a separate list from AddressFamilyOptions. The local
// management-address table uses AddressFamilyOptions, and the remote one uses
// AddressFamilyXtpIpv4Options.
constinit KvOptionList AddressFamilyXtpIpv4Options;
constinit KvOptionList NotDefinedToNetworkConnectivityOptions;
constinit KvOptionList StreamingVideoToVoiceOptions;
constinit KvOptionList UnknownToElinOptions;
constinit KvOptionList UnknownToNoneOptions;
constinit KvOptionList UnknownPrimaryBackupOptions;
constinit KvOptionList UnknownToLowOptions;
constinit KvOptionList UnknownToLocalAndPSEOptions;

} // namespace

// There are fifteen slots, all vtInteger, and every list declared above appears exactly once. An
// empty slot closes the table.
constinit const KvOptionListSlot LldpOptionLists[] = {
    {&TruthValueOptions, Vocabulary::TruthValueOptions, KvOptionList::vtInteger},
    {&PClassPSEPClassPDOptions, Vocabulary::PClassPSEPClassPDOptions, KvOptionList::vtInteger},
    {&TxOnlyToDisabledOptions, Vocabulary::TxOnlyToDisabledOptions, KvOptionList::vtInteger},
    {&ChassisComponentToLocalOptions, Vocabulary::ChassisComponentToLocalOptions, KvOptionList::vtInteger},
    {&InterfaceAliasToLocalOptions, Vocabulary::InterfaceAliasToLocalOptions, KvOptionList::vtInteger},
    {&AddressFamilyOptions, Vocabulary::AddressFamilyOptions, KvOptionList::vtInteger},
    {&UnknownIfIndexSystemPortNumberOptions, Vocabulary::UnknownIfIndexSystemPortNumberOptions,
     KvOptionList::vtInteger},
    {&AddressFamilyXtpIpv4Options, Vocabulary::AddressFamilyXtpIpv4Options, KvOptionList::vtInteger},
    {&NotDefinedToNetworkConnectivityOptions, Vocabulary::NotDefinedToNetworkConnectivityOptions,
     KvOptionList::vtInteger},
    {&StreamingVideoToVoiceOptions, Vocabulary::StreamingVideoToVoiceOptions, KvOptionList::vtInteger},
    {&UnknownToElinOptions, Vocabulary::UnknownToElinOptions, KvOptionList::vtInteger},
    {&UnknownToNoneOptions, Vocabulary::UnknownToNoneOptions, KvOptionList::vtInteger},
    {&UnknownPrimaryBackupOptions, Vocabulary::UnknownPrimaryBackupOptions, KvOptionList::vtInteger},
    {&UnknownToLowOptions, Vocabulary::UnknownToLowOptions, KvOptionList::vtInteger},
    {&UnknownToLocalAndPSEOptions, Vocabulary::UnknownToLocalAndPSEOptions, KvOptionList::vtInteger},
    {},
};

// Covers all fifteen lists with one call to ConstructOptionLists.
void InitLldpOptionLists() {
    ConstructOptionLists(LldpOptionLists);
}

// Passes the same table, so the lists released are exactly those Init passed.
void FreeLldpOptionLists() {
    DestroyOptionLists(LldpOptionLists);
}

// Dot1 per-port VLAN transmit setting. The single-space entry is the port-number key, which has no
// OID in this table, and TX Enabled is the one writable column.
constinit const KvSNMPVarDef LldpDot1PortVlanStatusVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.1.1.1.1", "TX Enabled", integer, readwrite, &TruthValueOptions},
    {},
};

// Two single-space key entries, port and then VLAN ID, come before the only writable column.
constinit const KvSNMPVarDef LLDPConfigVLANNameVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {" ", "VLAN ID", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.1.2.1.1", "VLAN Name TX", integer, readwrite, &TruthValueOptions},
    {},
};

// Same shape as LLDPConfigVLANNameVarDefs, for protocol VLANs under branch 1.1.3.
constinit const KvSNMPVarDef LLDPConfigProtocolVLANVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {" ", "VLAN ID", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.1.3.1.1", "Protocol VLAN TX", integer, readwrite, &TruthValueOptions},
    {},
};

// Keyed by port and Protocol Index, and again neither key part has an OID.
constinit const KvSNMPVarDef LLDPConfigProtocolVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {" ", "Protocol Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.1.4.1.1", "Protocol TX", integer, readwrite, &TruthValueOptions},
    {},
};

// Local Dot1 data: the port key plus a single readonly Port VLAN ID.
constinit const KvSNMPVarDef LldpDot1LocalDataVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.1.1.1", "Port VLAN ID", integer, readonly},
    {},
};

// Here VLAN ID is a key part with its own OID (column 1), unlike the single-space port key before
// it. Supported and Enabled are both TruthValue flags.
constinit const KvSNMPVarDef LldpDot1LocalProtocolVlanVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.1", "VLAN ID", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.2", "Supported", integer, readonly, &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.3", "Enabled", integer, readonly, &TruthValueOptions},
    {},
};

// Local VLAN names, keyed by port and VLAN ID; VLAN ID again carries its own OID.
constinit const KvSNMPVarDef LldpDot1LocalVlanNameVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.3.1.1", "VLAN ID", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.3.1.2", "VLAN Name", displaystr, readonly},
    {},
};

// Protocol ID is typed octetstr, not integer.
constinit const KvSNMPVarDef LldpDot1LocalProtocolVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.4.1.1", "Protocol Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.2.4.1.2", "Protocol ID", octetstr, readonly},
    {},
};

// Remote Dot1 tables begin with three key entries, Time Mark, Local Port Number and Index. These
// match the names and types of the notaccess columns of LLDPRemoteVarDefs but have no OIDs here.
constinit const KvSNMPVarDef LldpDot1RemoteDataVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.1.1.1", "Port VLAN ID", integer, readonly},
    {},
};

// After the three remote keys, VLAN ID is a fourth key part with its own OID. The two flags use
// TruthValueOptions.
constinit const KvSNMPVarDef LldpDot1RemoteProtocolVlanVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.1", "VLAN ID", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.2", "VLAN Supported", integer, readonly, &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.3", "VLAN Enabled", integer, readonly, &TruthValueOptions},
    {},
};

// Uses the same four-part key as LldpDot1RemoteProtocolVlanVarDefs, with VLAN Name as the only
// data column.
constinit const KvSNMPVarDef LldpDot1RemoteVlanNameVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.3.1.1", "VLAN ID", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.3.1.2", "VLAN Name", displaystr, readonly},
    {},
};

// The four-part key ends in Protocol Index, and Protocol ID is an octetstr, as in the local
// protocol table.
constinit const KvSNMPVarDef LldpDot1RemoteProtocolVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.4.1.1", "Protocol Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.32962.1.3.4.1.2", "Protocol ID", octetstr, readonly},
    {},
};

// In this Dot3 per-port config, TLVs TX Enable is an octetstr, unlike the integer TruthValue
// switches of the Dot1 config tables.
constinit const KvSNMPVarDef LLDPDot3PortConfigVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4623.1.1.1.1.1", "TLVs TX Enable", octetstr, readwrite},
    {},
};

// Local Dot3 port data, keyed by a Local Port Number with no OID. The advertised capability is an
// octetstr, and the MAU type is a plain integer.
constinit const KvSNMPVarDef LldpDot3LocalPortVarDefs[] = {
    {" ", "Local Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.1", "Port Auto-negotiation Supported", integer, readonly,
     &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.2", "Port Auto-negotiation Enabled", integer, readonly,
     &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.3", "Port Auto-negotiation Advertised Capability", octetstr, readonly},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.4", "Port Operational MAU Type", integer, readonly},
    {},
};

// Link Aggregation State is an octetstr, while the aggregation port ID is an integer.
constinit const KvSNMPVarDef LLDPDot3LinkAggVarDefs[] = {
    {" ", "Local Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4623.1.2.3.1.1", "Link Aggregation State", octetstr, readonly},
    {"1.0.8802.1.1.2.1.5.4623.1.2.3.1.2", "Link Aggregation Port ID", integer, readonly},
    {},
};

// A one-column table holding the local maximum frame size.
constinit const KvSNMPVarDef LldpDot3LocalMaxFrameSizeVarDefs[] = {
    {" ", "Local Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4623.1.2.4.1.1", "Max. Frame Size", integer, readonly},
    {},
};

// Remote mirror of LldpDot3LocalPortVarDefs: the same four data columns under branch 1.3.1, with
// the three remote key entries in front.
constinit const KvSNMPVarDef LldpDot3RemotePortVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.1", "Port Auto-negotiation Supported", integer, readonly,
     &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.2", "Port Auto-negotiation Enabled", integer, readonly,
     &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.3", "Port Auto-negotiation Advertised Capability", octetstr, readonly},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.4", "Port Operational MAU Type", integer, readonly},
    {},
};

// Remote power data after the three remote keys. Power Port Class has its own list, the three
// flags share TruthValueOptions, and Power Pairs and Power Class are plain integers.
constinit const KvSNMPVarDef LldpDot3RemotePowerVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.1", "Power Port Class", integer, readonly, &PClassPSEPClassPDOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.2", "Power MDI Supported", integer, readonly, &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.3", "Power MDI Enabled", integer, readonly, &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.4", "Power Pair Controlable", integer, readonly, &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.5", "Power Pairs", integer, readonly},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.6", "Power Class", integer, readonly},
    {},
};

// Remote counterpart of LLDPDot3LinkAggVarDefs under branch 1.3.3, with the same column types.
constinit const KvSNMPVarDef LldpDot3RemoteLinkAggregationVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4623.1.3.3.1.1", "Link Aggregation State", octetstr, readonly},
    {"1.0.8802.1.1.2.1.5.4623.1.3.3.1.2", "Link Aggregation Port ID", integer, readonly},
    {},
};

// Remote counterpart of LldpDot3LocalMaxFrameSizeVarDefs under branch 1.3.4.
constinit const KvSNMPVarDef LldpDot3RemoteMaxFrameSizeVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4623.1.3.4.1.1", "Remote Max. Frame Size", integer, readonly},
    {},
};

// Base LLDP timers and counts: five writable integers with no key and no option list.
constinit const KvSNMPVarDef LldpBasicInformationSettingsVarDefs[] = {
    {"1.0.8802.1.1.2.1.1.1", "Message TX Interval", integer, readwrite},
    {"1.0.8802.1.1.2.1.1.2", "Message TX Hold Multiplier", integer, readwrite},
    {"1.0.8802.1.1.2.1.1.3", "Re-Initialization Delay", integer, readwrite},
    {"1.0.8802.1.1.2.1.1.4", "TX Delay", integer, readwrite},
    {"1.0.8802.1.1.2.1.1.5", "Notification Interval", integer, readwrite},
    {},
};

// Keyed by a Port Number column that has its own OID, unlike the single-space port keys of the
// extension tables. Administration State uses TxOnlyToDisabledOptions, and TLVs TX Enable is an
// octetstr.
constinit const KvSNMPVarDef LLDPPortConfigVarDefs[] = {
    {"1.0.8802.1.1.2.1.1.6.1.1", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.1.6.1.2", "Administration State", integer, readwrite, &TxOnlyToDisabledOptions},
    {"1.0.8802.1.1.2.1.1.6.1.3", "Notification Enable", integer, readwrite, &TruthValueOptions},
    {"1.0.8802.1.1.2.1.1.6.1.4", "TLVs TX Enable", octetstr, readwrite},
    {},
};

// Keyed by two single-space entries, the subtype and then an inetaddress. The only column is a
// writable bitlist.
constinit const KvSNMPVarDef LLDPManagementAddressFormVarDefs[] = {
    {" ", "Management Address Subtype", integer, notaccess},
    {" ", "Management Address", inetaddress, notaccess},
    {"1.0.8802.1.1.2.1.1.7.1.1", "Configuration Management Address Ports TX Enable", bitlist, readwrite},
    {},
};

// Last Change Time is timeticks, and the four table counts use the guage type.
constinit const KvSNMPVarDef LldpStatisticsInformationVarDefs[] = {
    {"1.0.8802.1.1.2.1.2.1", "Last Change Time", timeticks, readonly},
    {"1.0.8802.1.1.2.1.2.2", "Inserts", guage, readonly},
    {"1.0.8802.1.1.2.1.2.3", "Deletes", guage, readonly},
    {"1.0.8802.1.1.2.1.2.4", "Drops", guage, readonly},
    {"1.0.8802.1.1.2.1.2.5", "Ageouts", guage, readonly},
    {},
};

// Per-port transmit count keyed by Port Number; Total Frames uses the counter type.
constinit const KvSNMPVarDef LldpTxPortVarDefs[] = {
    {"1.0.8802.1.1.2.1.2.6.1.1", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.2.6.1.2", "Total Frames", counter, readonly},
    {},
};

// Per-port receive statistics keyed by Number. Every column uses counter except Port Ageouts
// Total, which uses guage.
constinit const KvSNMPVarDef LldpRxPortVarDefs[] = {
    {"1.0.8802.1.1.2.1.2.7.1.1", "Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.2.7.1.2", "Frames Discarded Total", counter, readonly},
    {"1.0.8802.1.1.2.1.2.7.1.3", "Frames Errors", counter, readonly},
    {"1.0.8802.1.1.2.1.2.7.1.4", "Frames Total", counter, readonly},
    {"1.0.8802.1.1.2.1.2.7.1.5", "TLVs Discarded Total", counter, readonly},
    {"1.0.8802.1.1.2.1.2.7.1.6", "Port TLVs Unrecognized Total", counter, readonly},
    {"1.0.8802.1.1.2.1.2.7.1.7", "Port Ageouts Total", guage, readonly},
    {},
};

// Chassis ID is typed macaddress here, while LLDPRemoteVarDefs types the remote Chassis ID as
// octetstr.
constinit const KvSNMPVarDef LLDPLocSysDataVarDefs[] = {
    {"1.0.8802.1.1.2.1.3.1", "Chassis ID Subtype", integer, readonly, &ChassisComponentToLocalOptions},
    {"1.0.8802.1.1.2.1.3.2", "Chassis ID", macaddress, readonly},
    {"1.0.8802.1.1.2.1.3.3", "System Name", displaystr, readonly},
    {"1.0.8802.1.1.2.1.3.4", "System Description", displaystr, readonly},
    {"1.0.8802.1.1.2.1.3.5", "System Capabilities Supported", octetstr, readonly},
    {"1.0.8802.1.1.2.1.3.6", "System Capabilities Enabled", octetstr, readonly},
    {},
};

// Local port table keyed by Number. ID Subtype uses InterfaceAliasToLocalOptions, the same list as
// the remote Port ID Subtype.
constinit const KvSNMPVarDef LldpPortVarDefs[] = {
    {"1.0.8802.1.1.2.1.3.7.1.1", "Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.3.7.1.2", "ID Subtype", integer, readonly, &InterfaceAliasToLocalOptions},
    {"1.0.8802.1.1.2.1.3.7.1.3", "ID", octetstr, readonly},
    {"1.0.8802.1.1.2.1.3.7.1.4", "Description", displaystr, readonly},
    {},
};

// Keyed by Subtype and an inetaddress Address. Subtype carries AddressFamilyOptions even though it
// is a key column.
constinit const KvSNMPVarDef LldpManagementAddressVarDefs[] = {
    {"1.0.8802.1.1.2.1.3.8.1.1", "Subtype", integer, notaccess, &AddressFamilyOptions},
    {"1.0.8802.1.1.2.1.3.8.1.2", "Address", inetaddress, notaccess},
    {"1.0.8802.1.1.2.1.3.8.1.3", "Length", integer, readonly},
    {"1.0.8802.1.1.2.1.3.8.1.4", "IF Subtype", integer, readonly, &UnknownIfIndexSystemPortNumberOptions},
    {"1.0.8802.1.1.2.1.3.8.1.5", "IF ID", integer, readonly},
    {"1.0.8802.1.1.2.1.3.8.1.6", "OID", objectid, readonly},
    {},
};

// The remote-system table. Its three notaccess key columns (Time Mark, Local Port Number, Index)
// reappear without OIDs at the top of every remote extension table in this file.
constinit const KvSNMPVarDef LLDPRemoteVarDefs[] = {
    {"1.0.8802.1.1.2.1.4.1.1.1", "Time Mark", timeticks, notaccess},
    {"1.0.8802.1.1.2.1.4.1.1.2", "Local Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.4.1.1.3", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.4.1.1.4", "Chassis ID Subtype", integer, readonly, &ChassisComponentToLocalOptions},
    {"1.0.8802.1.1.2.1.4.1.1.5", "Chassis ID", octetstr, readonly},
    {"1.0.8802.1.1.2.1.4.1.1.6", "Port ID Subtype", integer, readonly, &InterfaceAliasToLocalOptions},
    {"1.0.8802.1.1.2.1.4.1.1.7", "Port ID", displaystr, readonly},
    {"1.0.8802.1.1.2.1.4.1.1.8", "Port Description", displaystr, readonly},
    {"1.0.8802.1.1.2.1.4.1.1.9", "System Name", displaystr, readonly},
    {"1.0.8802.1.1.2.1.4.1.1.10", "System Description", displaystr, readonly},
    {"1.0.8802.1.1.2.1.4.1.1.11", "System Capabilities Supported", octetstr, readonly},
    {"1.0.8802.1.1.2.1.4.1.1.12", "System Capabilities Enabled", octetstr, readonly},
    {},
};

// The three remote keys are followed by Subtype and Address, which do have OIDs. Subtype uses
// AddressFamilyXtpIpv4Options, and Address is an octetstr here rather than an inetaddress.
constinit const KvSNMPVarDef LldpRemoteManagementAddressVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.4.2.1.1", "Subtype", integer, notaccess, &AddressFamilyXtpIpv4Options},
    {"1.0.8802.1.1.2.1.4.2.1.2", "Address", octetstr, notaccess},
    {"1.0.8802.1.1.2.1.4.2.1.3", "IF Subtype", integer, readonly, &UnknownIfIndexSystemPortNumberOptions},
    {"1.0.8802.1.1.2.1.4.2.1.4", "IF ID", integer, readonly},
    {"1.0.8802.1.1.2.1.4.2.1.5", "OID", objectid, readonly},
    {},
};

// Unknown TLVs are keyed by the remote keys plus Type, and Information is an octetstr.
constinit const KvSNMPVarDef LldpRemoteUnknownTlvVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.4.3.1.1", "Type", integer, notaccess},
    {"1.0.8802.1.1.2.1.4.3.1.2", "Information", octetstr, readonly},
    {},
};

// MED per-port config keyed by the single-space port entry. The capability and TX-enable sets are
// octetstrs and only TX-enable is writable. Notification Enabled is a TruthValue switch.
constinit const KvSNMPVarDef LldpMedPortConfigurationVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4795.1.1.2.1.1", "Capability Supported", octetstr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.1.2.1.2", "TLVs TX Enabled", octetstr, readwrite},
    {"1.0.8802.1.1.2.1.5.4795.1.1.2.1.3", "Notification Enabled", integer, readwrite, &TruthValueOptions},
    {},
};

// Draws on two branches: Device Class and Fast Start Repeat Count come from 4795.1.1, and the
// inventory strings from 4795.1.2. Fast Start Repeat Count is the only writable entry.
constinit const KvSNMPVarDef LldpMedSystemSettingsVarDefs[] = {
    {"1.0.8802.1.1.2.1.5.4795.1.1.1", "Device Class", integer, readonly,
     &NotDefinedToNetworkConnectivityOptions},
    {"1.0.8802.1.1.2.1.5.4795.1.1.3", "Fast Start Repeat Count", guage, readwrite},
    {"1.0.8802.1.1.2.1.5.4795.1.2.2", "Hardware Revision", displaystr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.2.3", "Firmware Revision", displaystr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.2.4", "Software Revision", displaystr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.2.5", "Serial Number", displaystr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.2.6", "Manufacturer Name", displaystr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.2.7", "Model Name", displaystr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.2.8", "Asset ID", displaystr, readonly},
    {},
};

// Keyed by port and Application Type, a key column that carries StreamingVideoToVoiceOptions. The
// policy fields are readonly integers, with Unknown and Tagged as TruthValue flags.
constinit const KvSNMPVarDef LldpMedLocalDataMediaPolicyVarDefs[] = {
    {" ", "Port Number", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.1", "Application Type", integer, notaccess,
     &StreamingVideoToVoiceOptions},
    {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.2", "VLAN ID", integer, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.3", "Priority", integer, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.4", "Differentiated Service Code Point", integer, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.5", "Unknown", integer, readonly, &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4795.1.2.1.1.6", "Tagged", integer, readonly, &TruthValueOptions},
    {},
};

// Remote MED capabilities after the three remote keys. Device Class shares
// NotDefinedToNetworkConnectivityOptions with LldpMedSystemSettingsVarDefs.
constinit const KvSNMPVarDef LldpMedRemoteDataCapabilitiesVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4795.1.3.1.1.1", "Capability Supported", octetstr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.3.1.1.2", "Capability Current", octetstr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.3.1.1.3", "Device Class", integer, readonly,
     &NotDefinedToNetworkConnectivityOptions},
    {},
};

// Remote mirror of LldpMedLocalDataMediaPolicyVarDefs under branch 3.2, with the three remote keys
// in place of the port key.
constinit const KvSNMPVarDef LldpMedRemoteDataMediaPolicyVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4795.1.3.2.1.1", "Application Type", integer, notaccess,
     &StreamingVideoToVoiceOptions},
    {"1.0.8802.1.1.2.1.5.4795.1.3.2.1.2", "VLAN ID", integer, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.3.2.1.3", "Priority", integer, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.3.2.1.4", "Differentiated Service Code Point", integer, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.3.2.1.5", "Unknown", integer, readonly, &TruthValueOptions},
    {"1.0.8802.1.1.2.1.5.4795.1.3.2.1.6", "Tagged", integer, readonly, &TruthValueOptions},
    {},
};

// Remote inventory strings with the same seven labels as the local inventory entries of
// LldpMedSystemSettingsVarDefs.
constinit const KvSNMPVarDef LldpMedRemoteDataInventoryVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.1", "Hardware Revision", displaystr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.2", "Firmware Revision", displaystr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.3", "Software Revision", displaystr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.4", "Serial Number", displaystr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.5", "Manufacturer Name", displaystr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.6", "Model Name", displaystr, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.3.3.1.7", "Asset ID", displaystr, readonly},
    {},
};

// Also keyed by Subtype, which carries UnknownToElinOptions. Information is a readonly displaystr.
constinit const KvSNMPVarDef LldpMedRemoteDataLocationVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4795.1.3.4.1.1", "Subtype", integer, notaccess, &UnknownToElinOptions},
    {"1.0.8802.1.1.2.1.5.4795.1.3.4.1.2", "Information", displaystr, readonly},
    {},
};

// Holds only the remote device type, which reports through UnknownToNoneOptions.
constinit const KvSNMPVarDef LldpMedRemoteDataXpoeVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4795.1.3.5.1.1", "Device Type", integer, readonly, &UnknownToNoneOptions},
    {},
};

// Power Av uses guage, and Priority shares UnknownToLowOptions with
// LldpMedRemoteDataXpoePdVarDefs.
constinit const KvSNMPVarDef LldpMedRemoteDataXpoePseVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4795.1.3.6.1.1", "Power Av", guage, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.3.6.1.2", "Power Source", integer, readonly, &UnknownPrimaryBackupOptions},
    {"1.0.8802.1.1.2.1.5.4795.1.3.6.1.3", "Priority", integer, readonly, &UnknownToLowOptions},
    {},
};

// Mirrors the PSE table, with Required in place of Power Av and UnknownToLocalAndPSEOptions for
// Source.
constinit const KvSNMPVarDef LldpMedRemoteDataXpoePdVarDefs[] = {
    {" ", "Time Mark", timeticks, notaccess},
    {" ", "Local Port Number", integer, notaccess},
    {" ", "Index", integer, notaccess},
    {"1.0.8802.1.1.2.1.5.4795.1.3.7.1.1", "Required", guage, readonly},
    {"1.0.8802.1.1.2.1.5.4795.1.3.7.1.2", "Source", integer, readonly, &UnknownToLocalAndPSEOptions},
    {"1.0.8802.1.1.2.1.5.4795.1.3.7.1.3", "Priority", integer, readonly, &UnknownToLowOptions},
    {},
};
