#pragma once
// Trusted hosts.
#include "mibdefs/ModuleOptionLists.h"

void InitTrustHostOptionLists();
void FreeTrustHostOptionLists();
extern const KvOptionListSlot TrustHostOptionLists[];
