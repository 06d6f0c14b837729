/*
 * Has no option lists: Init and Free pass a slot table that holds only its empty closing entry.
 */
#include "mibdefs/Oid_vlantrunk.h"

constinit const KvOptionListSlot VlanTrunkOptionLists[] = {
    {},
};

void InitVlanTrunkOptionLists() {
    ConstructOptionLists(VlanTrunkOptionLists);
}

void FreeVlanTrunkOptionLists() {
    DestroyOptionLists(VlanTrunkOptionLists);
}
