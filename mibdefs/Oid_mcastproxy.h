#pragma once
// IGMP and MLD proxy.
#include "mibdefs/ModuleOptionLists.h"

void InitMcastProxyOptionLists();
void FreeMcastProxyOptionLists();
extern const KvOptionListSlot McastProxyOptionLists[];
