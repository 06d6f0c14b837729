#pragma once
// IP routing: RIPv2, BGP4, IPv6 and its tunnels and neighbours, route tables, ARP, DNS relay and others.
#include "mibdefs/ModuleOptionLists.h"

void InitRoutingOptionLists();
void FreeRoutingOptionLists();
extern const KvOptionListSlot RoutingOptionLists[];
