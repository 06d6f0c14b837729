#pragma once
// Compound authentication.
#include "mibdefs/ModuleOptionLists.h"

void InitMultipleAuthOptionLists();
void FreeMultipleAuthOptionLists();
extern const KvOptionListSlot MultipleAuthOptionLists[];
