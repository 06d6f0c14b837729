#pragma once
// SSH.
#include "mibdefs/ModuleOptionLists.h"

void InitSshOptionLists();
void FreeSshOptionLists();
extern const KvOptionListSlot SshOptionLists[];
