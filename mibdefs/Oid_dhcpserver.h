/*
 * Exports the DHCP server option-list setup pair, its slot table and the var-def tables, declared
 * without bounds so users must stop at each table's empty entry.
 */
#pragma once
// DHCP server.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitDhcpServerOptionLists();
void FreeDhcpServerOptionLists();
extern const KvOptionListSlot DhcpServerOptionLists[];

extern const KvSNMPVarDef DhcpServerGlobalSettingsVarDefs[];
extern const KvSNMPVarDef DhcpServerExcludedAddressVarDefs[];
extern const KvSNMPVarDef DhcpServerPoolVarDefs[];
extern const KvSNMPVarDef DhcpServerDnsServerAddressVarDefs[];
extern const KvSNMPVarDef DhcpServerNetbiosNameServerVarDefs[];
extern const KvSNMPVarDef DhcpServerDefaultRouterVarDefs[];
extern const KvSNMPVarDef DhcpServerManualBindingVarDefs[];
extern const KvSNMPVarDef DhcpServerDynamicBindingVarDefs[];
extern const KvSNMPVarDef DhcpSeverConflictIpVarDefs[];
extern const KvSNMPVarDef FilterDHCPPermitVarDefs[];
extern const KvSNMPVarDef DhcpServerScreeningPortVarDefs[];
extern const KvSNMPVarDef DhcpServerScreeningGlobalSettingsVarDefs[];
extern const KvSNMPVarDef IgmpSnoopingFilterLayer3ControlPacketsVarDefs[];

// Names some feature windows use for the same tables.
inline constexpr const KvSNMPVarDef* DhcpScreenPermitDefs = FilterDHCPPermitVarDefs;
