#pragma once
// Ethernet-like interfaces (EtherLike-MIB).
#include "mibdefs/ModuleOptionLists.h"

void InitDot3OptionLists();
void FreeDot3OptionLists();
extern const KvOptionListSlot Dot3OptionLists[];
