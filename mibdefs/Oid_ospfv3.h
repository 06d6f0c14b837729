/*
 * Declares the OSPFv3 var-def tables, the module's option list slot table and its init and free
 * calls. Each array is declared without a bound, so including files cannot size it with sizeof,
 * and each one ends with an empty entry.
 */
#pragma once
// OSPFv3 (OSPFV3-MIB).
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitOspfv3OptionLists();
void FreeOspfv3OptionLists();
extern const KvOptionListSlot Ospfv3OptionLists[];

extern const KvSNMPVarDef Ospfv3GlobalSettingsVarDefs[];
extern const KvSNMPVarDef Ospfv3AreaVarDefs[];
extern const KvSNMPVarDef Ospfv3AsLsdbVarDefs[];
extern const KvSNMPVarDef Ospfv3AreaLsdbVarDefs[];
extern const KvSNMPVarDef Ospfv3LinkLsdbVarDefs[];
extern const KvSNMPVarDef Ospfv3InterfaceVarDefs[];
extern const KvSNMPVarDef Ospfv3VirtualInterfaceVarDefs[];
extern const KvSNMPVarDef Ospfv3NeighborVarDefs[];
extern const KvSNMPVarDef Ospfv3VirtualNeighborVarDefs[];
extern const KvSNMPVarDef Ospfv3AreaAggregateVarDefs[];
extern const KvSNMPVarDef Ospfv3VirtualLinkLsdbVarDefs[];
