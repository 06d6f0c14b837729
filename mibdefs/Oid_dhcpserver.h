#pragma once
// DHCP server.
#include "mibdefs/ModuleOptionLists.h"

void InitDhcpServerOptionLists();
void FreeDhcpServerOptionLists();
extern const KvOptionListSlot DhcpServerOptionLists[];
