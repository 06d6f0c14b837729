/*
 * Declares the IGMP and MLD proxy var-def tables and the option-list slot table with its Init and
 * Free pair. The arrays have unknown bound here and are defined in the matching source file.
 */
#pragma once
// IGMP and MLD proxy.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitMcastProxyOptionLists();
void FreeMcastProxyOptionLists();
extern const KvOptionListSlot McastProxyOptionLists[];

extern const KvSNMPVarDef IgmpProxyGlobalSettingsVarDefs[];
extern const KvSNMPVarDef MldProxyGlobalSettingsVarDefs[];
extern const KvSNMPVarDef IGMPSnoopingProxyUpstreamInterfaceVarDefs[];
extern const KvSNMPVarDef IgmpProxyDownstreamInterfaceVarDefs[];
extern const KvSNMPVarDef MLDSnoopingProxyUpstreamInterfaceVarDefs[];
extern const KvSNMPVarDef MldProxyDownstreamInterfaceVarDefs[];
extern const KvSNMPVarDef McastProxyGroupStateVarDefs[];
extern const KvSNMPVarDef McastProxyGroupStatusVarDefs[];
