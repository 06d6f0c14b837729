#pragma once
// RADIUS authentication client (RADIUS-AUTH-CLIENT-MIB), RADIUS command, PAE authenticator.
#include "mibdefs/ModuleOptionLists.h"

void InitRadiusAuthOptionLists();
void FreeRadiusAuthOptionLists();
extern const KvOptionListSlot RadiusAuthOptionLists[];
