/*
 * Exposes the IGMPv3 and MLD router variable-definition tables, the option-list slot table, and
 * the Init and Free functions that work on that slot table. Every array is declared without a
 * bound, so includers cannot size any of them with sizeof.
 */
#pragma once
// IGMPv3 and MLD router (MGMD).
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitIgmpv3OptionLists();
void FreeIgmpv3OptionLists();
extern const KvOptionListSlot Igmpv3OptionLists[];

extern const KvSNMPVarDef Igmpv3InterfaceVarDefs[];
extern const KvSNMPVarDef Igmpv3CacheVarDefs[];
extern const KvSNMPVarDef Igmpv3SourceListVarDefs[];
extern const KvSNMPVarDef Igmpv3CheckSubscriberSourceVarDefs[];
extern const KvSNMPVarDef Igmpv3StaticGroupVarDefs[];
extern const KvSNMPVarDef MldRouterInterfaceVarDefs[];
extern const KvSNMPVarDef MldRouterCacheVarDefs[];
extern const KvSNMPVarDef MldInverseRouterCacheVarDefs[];
extern const KvSNMPVarDef MldRouterSourceListVarDefs[];
