#pragma once
// Single IP management (stack of managed switches under one address).
#include "mibdefs/ModuleOptionLists.h"

void InitSingleIpOptionLists();
void FreeSingleIpOptionLists();
extern const KvOptionListSlot SingleIpOptionLists[];
