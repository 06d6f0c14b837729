/*
 * Defines the MAC-based VLAN column table and the two option lists that its Type and Row Status
 * columns point to. Init and Free both hand the same slot table to the shared helpers.
 */
#include "mibdefs/Oid_macvlan.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

// Internal linkage keeps these lists apart from same-named lists in other files. The entries below
// point at this file's own copies.
constinit KvOptionList StaticToJwacOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot MacVlanOptionLists[] = {
    {&StaticToJwacOptions, Vocabulary::StaticToJwacOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitMacVlanOptionLists() {
    ConstructOptionLists(MacVlanOptionLists);
}

void FreeMacVlanOptionLists() {
    DestroyOptionLists(MacVlanOptionLists);
}

// Keyed by MAC Address, then VLAN ID, both notaccess. Type is readonly, and Row Status is the only
// writable column.
constinit const KvSNMPVarDef StaticMacBasedVlanVarDefs[] = {
    {"1.3.6.1.4.1.171.12.56.3.2.1.1", "MAC Address", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.56.3.2.1.2", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.56.3.2.1.3", "Type", integer, readonly, &StaticToJwacOptions},
    {"1.3.6.1.4.1.171.12.56.3.2.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};
