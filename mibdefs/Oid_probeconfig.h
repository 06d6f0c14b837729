/*
 * Declares the RMON probe tables along with the slot array and the Init/Free pair for the
 * reset-control and row-status option lists.
 */
#pragma once
// RMON probe configuration.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitProbeConfigOptionLists();
void FreeProbeConfigOptionLists();
extern const KvOptionListSlot ProbeConfigOptionLists[];

extern const KvSNMPVarDef ProbeBasicInformationVarDefs[];
extern const KvSNMPVarDef RmonProbeNetConfigurationVarDefs[];
extern const KvSNMPVarDef RmonProbeNetDefaultGatewaySettingsVarDefs[];
