#pragma once
// DHCPv6 server.
#include "mibdefs/ModuleOptionLists.h"

void InitDhcpv6ServerOptionLists();
void FreeDhcpv6ServerOptionLists();
extern const KvOptionListSlot Dhcpv6ServerOptionLists[];
