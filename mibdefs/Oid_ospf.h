/*
 * Declares the OSPF var-def tables and the module's option list slot table with its init and free
 * calls. The arrays have no declared bound, so each one is ended by its empty last entry.
 */
#pragma once
// OSPF (OSPF-MIB).
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitOspfOptionLists();
void FreeOspfOptionLists();
extern const KvOptionListSlot OspfOptionLists[];

extern const KvSNMPVarDef OspfAreaSettingsStubAreaVarDefs[];
extern const KvSNMPVarDef OspfAreaSettingsAreaAggregateVarDefs[];
extern const KvSNMPVarDef OspfInterfaceMetricVarDefs[];
extern const KvSNMPVarDef OspfLinkStateDatabaseInformationExtendedMessageVarDefs[];
extern const KvSNMPVarDef OspfNeighborInformationNeighborVarDefs[];
extern const KvSNMPVarDef OspfNeighborInformationVirtualNeighborVarDefs[];
extern const KvSNMPVarDef OspfGlobalSettingsVarDefs[];
