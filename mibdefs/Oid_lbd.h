#pragma once
// Loopback detection.
#include "mibdefs/ModuleOptionLists.h"

void InitLbdOptionLists();
void FreeLbdOptionLists();
extern const KvOptionListSlot LbdOptionLists[];
