/*
 * Has no option lists: Init and Free pass a slot table that holds only its empty closing entry.
 */
#include "mibdefs/Oid_vlancomm.h"

constinit const KvOptionListSlot VlanCommOptionLists[] = {
    {},
};

void InitVlanCommOptionLists() {
    ConstructOptionLists(VlanCommOptionLists);
}

void FreeVlanCommOptionLists() {
    DestroyOptionLists(VlanCommOptionLists);
}
