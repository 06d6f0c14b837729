#pragma once
// ARP spoofing prevention.
#include "mibdefs/ModuleOptionLists.h"

void InitArpSpoofingPreventOptionLists();
void FreeArpSpoofingPreventOptionLists();
extern const KvOptionListSlot ArpSpoofingPreventOptionLists[];
