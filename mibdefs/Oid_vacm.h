/*
 * Declares the VACM option-list Init/Free pair, its slot table and three column tables of open
 * bound.
 */
#pragma once
// SNMP view-based access control model.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitVacmOptionLists();
void FreeVacmOptionLists();
extern const KvOptionListSlot VacmOptionLists[];

extern const KvSNMPVarDef Snmpv3VacmSecurityGroupVarDefs[];
extern const KvSNMPVarDef Snmpv3VacmAccessVarDefs[];
extern const KvSNMPVarDef Snmpv3VacmMibTreeFamilyVarDefs[];
