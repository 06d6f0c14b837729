#pragma once
// SNMP user-based security model.
#include "mibdefs/ModuleOptionLists.h"

void InitUsmOptionLists();
void FreeUsmOptionLists();
extern const KvOptionListSlot UsmOptionLists[];
