#pragma once
// SSL.
#include "mibdefs/ModuleOptionLists.h"

void InitSslOptionLists();
void FreeSslOptionLists();
extern const KvOptionListSlot SslOptionLists[];
