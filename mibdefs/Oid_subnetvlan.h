/*
 * Declares the subnet VLAN option-list setup pair, its slot table and the three var-def tables
 * from the matching source.
 */
#pragma once
// Subnet VLAN.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitSubnetVlanOptionLists();
void FreeSubnetVlanOptionLists();
extern const KvOptionListSlot SubnetVlanOptionLists[];

extern const KvSNMPVarDef SubnetVlanIpv4VarDefs[];
extern const KvSNMPVarDef SubnetPrecedenceVarDefs[];
extern const KvSNMPVarDef SubnetVlanIpv6VarDefs[];
