#pragma once
// Remote ping and trace route (DISMAN-PING-MIB, DISMAN-TRACEROUTE-MIB).
#include "mibdefs/ModuleOptionLists.h"

void InitPingTraceOptionLists();
void FreePingTraceOptionLists();
extern const KvOptionListSlot PingTraceOptionLists[];
