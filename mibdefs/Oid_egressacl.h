#pragma once
// Egress ACL.
#include "mibdefs/ModuleOptionLists.h"

void InitEgressAclOptionLists();
void FreeEgressAclOptionLists();
extern const KvOptionListSlot EgressAclOptionLists[];
