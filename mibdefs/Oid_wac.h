#pragma once
// Web-based access control.
#include "mibdefs/ModuleOptionLists.h"

void InitWacOptionLists();
void FreeWacOptionLists();
extern const KvOptionListSlot WacOptionLists[];
