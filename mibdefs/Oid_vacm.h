#pragma once
// SNMP view-based access control model.
#include "mibdefs/ModuleOptionLists.h"

void InitVacmOptionLists();
void FreeVacmOptionLists();
extern const KvOptionListSlot VacmOptionLists[];
