#pragma once
// ACL profiles and rules, CPU ACL (access profiles, rules, counters).
#include "mibdefs/ModuleOptionLists.h"

void InitAclOptionLists();
void FreeAclOptionLists();
extern const KvOptionListSlot AclOptionLists[];
