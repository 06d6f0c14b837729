#pragma once
// Ethernet OAM (DOT3-OAM-MIB) and local loopback port test.
#include "mibdefs/ModuleOptionLists.h"

void InitOamOptionLists();
void FreeOamOptionLists();
extern const KvOptionListSlot OamOptionLists[];
