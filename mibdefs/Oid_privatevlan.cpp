/*
 * Describes the private-VLAN table and its secondary-VLAN table, both with a row-status column
 * labelled by RowStatusOptions. The secondary table also uses IsolatedCommunityOptions for its
 * VLAN type. Both lists are built and freed through PrivateVlanOptionLists.
 */
#include "mibdefs/Oid_privatevlan.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList RowStatusOptions;
constinit KvOptionList IsolatedCommunityOptions;

} // namespace

constinit const KvOptionListSlot PrivateVlanOptionLists[] = {
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {&IsolatedCommunityOptions, Vocabulary::IsolatedCommunityOptions, KvOptionList::vtInteger},
    {},
};

void InitPrivateVlanOptionLists() {
    ConstructOptionLists(PrivateVlanOptionLists);
}

void FreePrivateVlanOptionLists() {
    DestroyOptionLists(PrivateVlanOptionLists);
}

// Port sets use the bitlist type rather than integers, for both promiscuous and trunk ports.
constinit const KvSNMPVarDef PrivateVLANVarDefs[] = {
    {"1.3.6.1.4.1.171.12.69.3.1.1.1", "VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.69.3.1.1.2", "VLAN Name", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.69.3.1.1.3", "Promiscuous Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.69.3.1.1.4", "Trunk Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.69.3.1.1.5", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

// The Private VLAN ID index has a blank OID, so each secondary row is keyed first by the primary
// VLAN and then by the notaccess secondary VLAN ID.
constinit const KvSNMPVarDef SecondaryVlanVarDefs[] = {
    {" ", "Private VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.69.3.2.1.1", "Secondary VLAN ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.69.3.2.1.2", "VLAN Type", integer, readwrite, &IsolatedCommunityOptions},
    {"1.3.6.1.4.1.171.12.69.3.2.1.3", "VLAN Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.69.3.2.1.4", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};
