#pragma once
// IP-MAC-port binding.
#include "mibdefs/ModuleOptionLists.h"

void InitIpMacBindOptionLists();
void FreeIpMacBindOptionLists();
extern const KvOptionListSlot IpMacBindOptionLists[];
