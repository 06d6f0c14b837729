#pragma once
// Protocol VLAN (Q-BRIDGE protocol groups and ports, enterprise group priority).
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitProtocolVlanOptionLists();
void FreeProtocolVlanOptionLists();
extern const KvOptionListSlot ProtocolVlanOptionLists[];

extern const KvSNMPVarDef ProtocolVLANGroupVarDefs[];
extern const KvSNMPVarDef ProtocolVlanPortVarDefs[];
extern const KvSNMPVarDef ProtocolVlanPortGroupPriorityVarDefs[];
