/*
 * Declares the port-security tables along with the slot array and the Init/Free pair that build
 * and release the option lists those tables point to.
 */
#pragma once
// Port security.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitPortSecurityOptionLists();
void FreePortSecurityOptionLists();
extern const KvOptionListSlot PortSecurityOptionLists[];

extern const KvSNMPVarDef PortSecurityGlobalSettingsVarDefs[];
extern const KvSNMPVarDef PortSecurityPortVarDefs[];
extern const KvSNMPVarDef PortSecurityVLANTableVarDefs[];
extern const KvSNMPVarDef PortSecurityVLANOnPortVarDefs[];
extern const KvSNMPVarDef PortSecurityVlanOnPortClearControlVarDefs[];
extern const KvSNMPVarDef PortSecurityManagementVarDefs[];
