#pragma once
// RADIUS accounting client (RADIUS-ACC-CLIENT-MIB) and its enterprise settings.
#include "mibdefs/ModuleOptionLists.h"

void InitRadiusAcctOptionLists();
void FreeRadiusAcctOptionLists();
extern const KvOptionListSlot RadiusAcctOptionLists[];
