/*
 * Describes port-security SNMP objects: global scalars, a per-port table, a per-VLAN table, a
 * table keyed by port and VLAN, a clear-control scalar group and a MAC management table. Four
 * file-local option lists supply the enumerated labels. PortSecurityOptionLists hands them to
 * ConstructOptionLists and DestroyOptionLists through the Init/Free pair, and the tables refer to
 * the lists by address only.
 */
#include "mibdefs/Oid_portsecurity.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList PermanentToDeleteOnResetOptions;
constinit KvOptionList OtherStartOptions;
constinit KvOptionList OtherAddOptions;

} // namespace

constinit const KvOptionListSlot PortSecurityOptionLists[] = {
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&PermanentToDeleteOnResetOptions, Vocabulary::PermanentToDeleteOnResetOptions, KvOptionList::vtInteger},
    {&OtherStartOptions, Vocabulary::OtherStartOptions, KvOptionList::vtInteger},
    {&OtherAddOptions, Vocabulary::OtherAddOptions, KvOptionList::vtInteger},
    {},
};

void InitPortSecurityOptionLists() {
    ConstructOptionLists(PortSecurityOptionLists);
}

void FreePortSecurityOptionLists() {
    DestroyOptionLists(PortSecurityOptionLists);
}

constinit const KvSNMPVarDef PortSecurityGlobalSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.63.1.1", "Trap Log State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.63.1.2", "System Max. Learn Address", integer, readwrite},
    {},
};

// The table is indexed by port. Clear Control uses OtherStartOptions, the same list as the clear
// and delete controls further down.
constinit const KvSNMPVarDef PortSecurityPortVarDefs[] = {
    {"1.3.6.1.4.1.171.12.63.3.1.1.1.1", "Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.63.3.1.1.1.2", "Max. Learn Address", integer, readwrite},
    {"1.3.6.1.4.1.171.12.63.3.1.1.1.3", "Lock Address Mode", integer, readwrite,
     &PermanentToDeleteOnResetOptions},
    {"1.3.6.1.4.1.171.12.63.3.1.1.1.4", "Admin State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.63.3.1.1.1.5", "Clear Control", integer, readwrite, &OtherStartOptions},
    {},
};

constinit const KvSNMPVarDef PortSecurityVLANTableVarDefs[] = {
    {"1.3.6.1.4.1.171.12.63.3.2.1.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.63.3.2.1.1.2", "Max. Learn Address", integer, readwrite},
    {"1.3.6.1.4.1.171.12.63.3.2.1.1.3", "Clear Control", integer, readwrite, &OtherStartOptions},
    {},
};

// The first two rows have a blank OID because Port Index and VLAN ID are index values with no
// column object of their own in this table, so only the last two rows name real OIDs.
constinit const KvSNMPVarDef PortSecurityVLANOnPortVarDefs[] = {
    {" ", "Port Index", integer, notaccess},
    {" ", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.63.3.3.1.1.1", "Max. Learn Address", integer, readwrite},
    {"1.3.6.1.4.1.171.12.63.3.3.1.1.2", "Add Control", integer, readwrite, &OtherAddOptions},
    {},
};

// Unlike the tables, every row here is readwrite. Port and VLAN ID are settable scalars here
// rather than notaccess indexes.
constinit const KvSNMPVarDef PortSecurityVlanOnPortClearControlVarDefs[] = {
    {"1.3.6.1.4.1.171.12.63.3.3.2.1", "Port", integer, readwrite},
    {"1.3.6.1.4.1.171.12.63.3.3.2.2", "VLAN ID", integer, readwrite},
    {"1.3.6.1.4.1.171.12.63.3.3.2.3", "Action", integer, readwrite, &OtherStartOptions},
    {},
};

// Rows are keyed by MAC address and VLAN ID, and Port is readonly. Delete Control shares
// OtherStartOptions with the clear controls.
constinit const KvSNMPVarDef PortSecurityManagementVarDefs[] = {
    {"1.3.6.1.4.1.171.12.63.3.4.1.1", "MAC", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.63.3.4.1.2", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.63.3.4.1.3", "Port", integer, readonly},
    {"1.3.6.1.4.1.171.12.63.3.4.1.4", "Delete Control", integer, readwrite, &OtherStartOptions},
    {},
};
