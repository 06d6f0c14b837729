#pragma once
// MLD snooping (enterprise group); no table of it is used.
#include "mibdefs/ModuleOptionLists.h"

void InitMldSnoopingOptionLists();
void FreeMldSnoopingOptionLists();
extern const KvOptionListSlot MldSnoopingOptionLists[];
