#pragma once
// QoS: bandwidth, scheduling, 802.1p and DSCP.
#include "mibdefs/ModuleOptionLists.h"

void InitQosOptionLists();
void FreeQosOptionLists();
extern const KvOptionListSlot QosOptionLists[];
