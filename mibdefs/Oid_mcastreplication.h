#pragma once
// IP multicast VLAN replication.
#include "mibdefs/ModuleOptionLists.h"

void InitMcastReplicationOptionLists();
void FreeMcastReplicationOptionLists();
extern const KvOptionListSlot McastReplicationOptionLists[];
