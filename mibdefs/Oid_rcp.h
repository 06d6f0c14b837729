#pragma once
// RCP file system and server, NLB multicast forwarding.
#include "mibdefs/ModuleOptionLists.h"

void InitRcpOptionLists();
void FreeRcpOptionLists();
extern const KvOptionListSlot RcpOptionLists[];
