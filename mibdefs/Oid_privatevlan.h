/*
 * Declares the private-VLAN and secondary-VLAN tables and the option-list Init/Free pair.
 */
#pragma once
// Private VLAN.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitPrivateVlanOptionLists();
void FreePrivateVlanOptionLists();
extern const KvOptionListSlot PrivateVlanOptionLists[];

extern const KvSNMPVarDef PrivateVLANVarDefs[];
extern const KvSNMPVarDef SecondaryVlanVarDefs[];
