#pragma once
// 802.1X port access control (IEEE8021-PAE-MIB) and its enterprise extension, guest VLAN.
#include "mibdefs/ModuleOptionLists.h"

void InitDot1xOptionLists();
void FreeDot1xOptionLists();
extern const KvOptionListSlot Dot1xOptionLists[];
