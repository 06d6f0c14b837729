/*
 * Maps voice VLAN settings onto SNMP: global scalars, member port bit lists, learned voice
 * devices, OUI entries, per-port mode and LLDP-MED devices. Five file-local lists are registered
 * in VoiceVlanOptionLists. InitVoiceVlanOptionLists and FreeVoiceVlanOptionLists pass that single
 * slot table to ConstructOptionLists and DestroyOptionLists, so the two always cover the same
 * lists. Columns hold only list addresses, and several columns in different tables share one list
 * object.
 */
#include "mibdefs/Oid_voicevlan.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Shared by Global State, Log State and the port State column, so all three show the same two
// words.
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList RowStatusOptions;
constinit KvOptionList AutoManualOptions;
constinit KvOptionList ChassisComponentToLocalOptions;
constinit KvOptionList InterfaceAliasToLocalOptions;

} // namespace

constinit const KvOptionListSlot VoiceVlanOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&AutoManualOptions, Vocabulary::AutoManualOptions, KvOptionList::vtInteger},
    {&ChassisComponentToLocalOptions, Vocabulary::ChassisComponentToLocalOptions, KvOptionList::vtInteger},
    {&InterfaceAliasToLocalOptions, Vocabulary::InterfaceAliasToLocalOptions, KvOptionList::vtInteger},
    {},
};

void InitVoiceVlanOptionLists() {
    ConstructOptionLists(VoiceVlanOptionLists);
}

void FreeVoiceVlanOptionLists() {
    DestroyOptionLists(VoiceVlanOptionLists);
}

// The global scalars .74.1.1 to .74.1.5 are split across this table and the next one, so a scalar
// moved between them changes which group it appears in.
constinit const KvSNMPVarDef VoiceVLANGlobalVlanIdVarDefs[] = {
    {"1.3.6.1.4.1.171.12.74.1.1", "VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.74.1.2", "Global State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

constinit const KvSNMPVarDef VoiceVLANGlobalPriorityVarDefs[] = {
    {"1.3.6.1.4.1.171.12.74.1.3", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.74.1.4", "Aging Time", integer, readwrite},
    {"1.3.6.1.4.1.171.12.74.1.5", "Log State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Both columns are bit lists under .74.2, read-only and unlabelled.
constinit const KvSNMPVarDef VoiceVLANGlobalMemberPortListVarDefs[] = {
    {"1.3.6.1.4.1.171.12.74.2.1", "Member Port list", bitlist, readonly},
    {"1.3.6.1.4.1.171.12.74.2.2", "Dynamic Port list", bitlist, readonly},
    {},
};

// Port and MAC Address key each learned device. The two datetime columns are read-only.
constinit const KvSNMPVarDef VoiceVlanDeviceVarDefs[] = {
    {"1.3.6.1.4.1.171.12.74.2.3.1.1", "Port", integer, notaccess},
    {"1.3.6.1.4.1.171.12.74.2.3.1.2", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.74.2.3.1.3", "Start Time", datetime, readonly},
    {"1.3.6.1.4.1.171.12.74.2.3.1.4", "Active Time", datetime, readonly},
    {},
};

// Address and Mask are both MAC values, and only Address is a key. The Description label includes
// a trailing space as part of its string.
constinit const KvSNMPVarDef VoiceVlanOuiVarDefs[] = {
    {"1.3.6.1.4.1.171.12.74.3.1.1.1", "Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.74.3.1.1.2", "Mask", macaddress, readwrite},
    {"1.3.6.1.4.1.171.12.74.3.1.1.3", "Description ", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.74.3.1.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// Number keys the row. Mode reads 1 as auto and 2 as manual.
constinit const KvSNMPVarDef VoiceVlanPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.74.3.2.1.1", "Number", integer, notaccess},
    {"1.3.6.1.4.1.171.12.74.3.2.1.2", "State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.74.3.2.1.3", "Mode", integer, readwrite, &AutoManualOptions},
    {},
};

// Both subtype columns use seven values, but the same number can mean different things: 2 is
// interfaceAlias in ChassisComponentToLocalOptions and portComponent in
// InterfaceAliasToLocalOptions. Index is the only not-accessible column.
constinit const KvSNMPVarDef VoiceVlanLldpMedDeviceVarDefs[] = {
    {"1.3.6.1.4.1.171.12.74.2.4.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.74.2.4.1.2", "Local Port", integer, readonly},
    {"1.3.6.1.4.1.171.12.74.2.4.1.3", "Chassis ID Subtype", integer, readonly,
     &ChassisComponentToLocalOptions},
    {"1.3.6.1.4.1.171.12.74.2.4.1.4", "Chassis ID", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.74.2.4.1.5", "Port ID Subtype", integer, readonly, &InterfaceAliasToLocalOptions},
    {"1.3.6.1.4.1.171.12.74.2.4.1.6", "Device Port ID", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.74.2.4.1.7", "Create Time", datetime, readonly},
    {"1.3.6.1.4.1.171.12.74.2.4.1.8", "Remain Time", integer, readonly},
    {},
};
