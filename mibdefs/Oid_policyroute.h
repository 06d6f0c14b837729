/*
 * Declares the policy-route table together with its option-list slot array and Init/Free pair.
 */
#pragma once
// Policy routes.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitPolicyRouteOptionLists();
void FreePolicyRouteOptionLists();
extern const KvOptionListSlot PolicyRouteOptionLists[];

extern const KvSNMPVarDef PolicyRouteVarDefs[];
