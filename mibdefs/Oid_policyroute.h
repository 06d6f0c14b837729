#pragma once
// Policy routes.
#include "mibdefs/ModuleOptionLists.h"

void InitPolicyRouteOptionLists();
void FreePolicyRouteOptionLists();
extern const KvOptionListSlot PolicyRouteOptionLists[];
