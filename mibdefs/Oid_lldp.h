#pragma once
// LLDP with its 802.1, 802.3 and MED extensions.
#include "mibdefs/ModuleOptionLists.h"

void InitLldpOptionLists();
void FreeLldpOptionLists();
extern const KvOptionListSlot LldpOptionLists[];
