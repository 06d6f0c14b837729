/*
 * The MLD snooping slot table holds only the terminating empty slot, so Init and Free pass it no
 * list.
 */
#include "mibdefs/Oid_mldsnooping.h"

constinit const KvOptionListSlot MldSnoopingOptionLists[] = {
    {},
};

void InitMldSnoopingOptionLists() {
    ConstructOptionLists(MldSnoopingOptionLists);
}

void FreeMldSnoopingOptionLists() {
    DestroyOptionLists(MldSnoopingOptionLists);
}
