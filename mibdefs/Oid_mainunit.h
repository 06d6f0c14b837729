#pragma once
// The tables of most general main-menu windows: spanning tree, ring protection, DHCP relay, system, files,
// FDB, ports, link aggregation, IP, TCP, UDP, MAU, PTP, entity.
#include "mibdefs/ModuleOptionLists.h"

void InitMainUnitOptionLists();
void FreeMainUnitOptionLists();
extern const KvOptionListSlot MainUnitOptionLists[];
