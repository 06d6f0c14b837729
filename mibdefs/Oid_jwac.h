#pragma once
// JWAC web authentication.
#include "mibdefs/ModuleOptionLists.h"

void InitJwacOptionLists();
void FreeJwacOptionLists();
extern const KvOptionListSlot JwacOptionLists[];
