#pragma once
// SNMP target, notification and community MIBs.
#include "mibdefs/ModuleOptionLists.h"

void InitSnmpTargetOptionLists();
void FreeSnmpTargetOptionLists();
extern const KvOptionListSlot SnmpTargetOptionLists[];
