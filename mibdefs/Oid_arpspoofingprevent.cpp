/*
 * Describes the SNMP columns of the ARP spoofing prevention table and owns the one option list its
 * Row Status column points at. Init and Free hand the slot table to the shared construct and
 * destroy helpers.
 */
#include "mibdefs/Oid_arpspoofingprevent.h"

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

constinit KvOptionList ShortRowStatusOptions;

} // namespace

constinit const KvOptionListSlot ArpSpoofingPreventOptionLists[] = {
    {&ShortRowStatusOptions, Vocabulary::ShortRowStatusOptions, KvOptionList::vtInteger},
    {},
};

void InitArpSpoofingPreventOptionLists() {
    ConstructOptionLists(ArpSpoofingPreventOptionLists);
}

void FreeArpSpoofingPreventOptionLists() {
    DestroyOptionLists(ArpSpoofingPreventOptionLists);
}

// The two notaccess address rows come first, and the empty entry ends the table.
constinit const KvSNMPVarDef ARPSpoofingPreventMgmtVarDefs[] = {
    {"1.3.6.1.4.1.171.12.62.3.1.1.1", "Gateway IP", ipaddress, notaccess},
    {"1.3.6.1.4.1.171.12.62.3.1.1.2", "MAC", macaddress, notaccess},
    {"1.3.6.1.4.1.171.12.62.3.1.1.3", "Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.171.12.62.3.1.1.4", "Row Status", integer, readwrite, &ShortRowStatusOptions},
    {},
};
