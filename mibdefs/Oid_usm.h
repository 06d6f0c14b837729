/*
 * Declares the USM option-list Init/Free pair, its slot table and two column tables of open bound.
 */
#pragma once
// SNMP user-based security model.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitUsmOptionLists();
void FreeUsmOptionLists();
extern const KvOptionListSlot UsmOptionLists[];

extern const KvSNMPVarDef Snmpv3UserBasedSecurityModelStatisticsInformationVarDefs[];
extern const KvSNMPVarDef Snmpv3UserBasedSecurityModelUserVarDefs[];
