#pragma once
// Connectivity fault management (IEEE 802.1ag) and its enterprise extension.
#include "mibdefs/ModuleOptionLists.h"

void InitCfmOptionLists();
void FreeCfmOptionLists();
extern const KvOptionListSlot CfmOptionLists[];
