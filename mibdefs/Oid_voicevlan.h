#pragma once
// Voice VLAN.
#include "mibdefs/ModuleOptionLists.h"

void InitVoiceVlanOptionLists();
void FreeVoiceVlanOptionLists();
extern const KvOptionListSlot VoiceVlanOptionLists[];
