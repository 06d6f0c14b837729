#pragma once
// MAC-based access control.
#include "mibdefs/ModuleOptionLists.h"

void InitMbaOptionLists();
void FreeMbaOptionLists();
extern const KvOptionListSlot MbaOptionLists[];
