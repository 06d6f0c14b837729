/*
 * Defines the super VLAN tables: the super VLAN row, its sub-VLAN membership, and the IP ranges
 * for each sub-VLAN. The active/inactive and row-status lists are private to this unit. They are
 * listed in the slot table that the Init and Free pair passes to the shared helpers, and the
 * var-defs refer to them by address, so Init must come before they are used.
 */
#include "mibdefs/Oid_supervlan.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList ActiveInactiveOptions;
constinit KvOptionList RowStatusOptions;

} // namespace

constinit const KvOptionListSlot SuperVlanOptionLists[] = {
    {&ActiveInactiveOptions, Vocabulary::ActiveInactiveOptions, KvOptionList::vtInteger},
    {&RowStatusOptions, Vocabulary::RowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitSuperVlanOptionLists() {
    ConstructOptionLists(SuperVlanOptionLists);
}

void FreeSuperVlanOptionLists() {
    DestroyOptionLists(SuperVlanOptionLists);
}

// Membership is split across eight octet-string columns, each labelled for 64 VLANs, which
// together cover 1 to 512. Row Status sits at column 100, so the column numbers are not
// contiguous.
constinit const KvSNMPVarDef SuperVlanVarDefs[] = {
    {"1.3.6.1.4.1.171.12.91.1.1.1.1", "VLAN ID", guage, notaccess},
    {"1.3.6.1.4.1.171.12.91.1.1.1.2", "IP Address", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.91.1.1.1.3", "IP Address Mask", ipaddress, readonly},
    {"1.3.6.1.4.1.171.12.91.1.1.1.4", "Sub-VLAN List 1-64", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.91.1.1.1.5", "Sub-VLAN List 65-128", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.91.1.1.1.6", "Sub-VLAN List 129-192", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.91.1.1.1.7", "Sub-VLAN List 193-256", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.91.1.1.1.8", "Sub-VLAN List 257-320", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.91.1.1.1.9", "Sub-VLAN List 321-384", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.91.1.1.1.10", "Sub-VLAN List 385-448", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.91.1.1.1.11", "Sub-VLAN List 449-512", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.91.1.1.1.12", "State", integer, readonly, &ActiveInactiveOptions},
    {"1.3.6.1.4.1.171.12.91.1.1.1.100", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};

constinit const KvSNMPVarDef SuperVlanSubVlanVarDefs[] = {
    {"1.3.6.1.4.1.171.12.91.1.2.1.1", "Sub-VLAN ID", guage, notaccess},
    {"1.3.6.1.4.1.171.12.91.1.2.1.2", "Operation State", integer, readonly, &ActiveInactiveOptions},
    {},
};

// The first entry has a single-space string where every other entry holds an OID. The remaining
// entries are columns 1, 2 and 100 of the range table.
constinit const KvSNMPVarDef SuperVlanSubVlanIpRangeVarDefs[] = {
    {" ", "Sub-VLAN", integer, notaccess},
    {"1.3.6.1.4.1.171.12.91.1.3.1.1", "IP Address Range From", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.91.1.3.1.2", "IP Address Range To", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.91.1.3.1.100", "Row Status", integer, readwrite, &RowStatusOptions},
    {},
};
