/*
 * Declares the option-list setup and teardown, the slot table and the variable table for ARP
 * spoofing prevention.
 */
#pragma once
// ARP spoofing prevention.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitArpSpoofingPreventOptionLists();
void FreeArpSpoofingPreventOptionLists();
extern const KvOptionListSlot ArpSpoofingPreventOptionLists[];

extern const KvSNMPVarDef ARPSpoofingPreventMgmtVarDefs[];
