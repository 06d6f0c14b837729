#pragma once
// IGMP and MLD snooping, multicast filter profiles.
#include "mibdefs/ModuleOptionLists.h"

void InitIgmpSnoopingOptionLists();
void FreeIgmpSnoopingOptionLists();
extern const KvOptionListSlot IgmpSnoopingOptionLists[];
