/*
 * Exports the DDM option-list setup pair, its slot table and four var-def tables, declared without
 * bounds so callers must stop at each table's empty entry.
 */
#pragma once
// Digital diagnostic monitoring of transceivers.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitDdmOptionLists();
void FreeDdmOptionLists();
extern const KvOptionListSlot DdmOptionLists[];

extern const KvSNMPVarDef DdmInformationSettingsVarDefs[];
extern const KvSNMPVarDef DdmStatusVarDefs[];
extern const KvSNMPVarDef DdmThresholdManagementVarDefs[];
extern const KvSNMPVarDef DdmPortManagementVarDefs[];
