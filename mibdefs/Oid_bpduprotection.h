#pragma once
// BPDU protection.
#include "mibdefs/ModuleOptionLists.h"

void InitBpduProtectionOptionLists();
void FreeBpduProtectionOptionLists();
extern const KvOptionListSlot BpduProtectionOptionLists[];
