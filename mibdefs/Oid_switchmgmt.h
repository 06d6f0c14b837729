#pragma once
// Switch management: file system, configuration files, out of band port, trap and community settings, FTP,
// dual image.
#include "mibdefs/ModuleOptionLists.h"

void InitSwitchMgmtOptionLists();
void FreeSwitchMgmtOptionLists();
extern const KvOptionListSlot SwitchMgmtOptionLists[];
