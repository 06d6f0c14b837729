/*
 * Exports the DHCPv6 server option-list setup pair, its slot table and seven unbounded var-def
 * tables that each end in an empty entry.
 */
#pragma once
// DHCPv6 server.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitDhcpv6ServerOptionLists();
void FreeDhcpv6ServerOptionLists();
extern const KvOptionListSlot Dhcpv6ServerOptionLists[];

extern const KvSNMPVarDef Dhcpv6ServerGlobalSettingsVarDefs[];
extern const KvSNMPVarDef Dhcpv6ServerControlVarDefs[];
extern const KvSNMPVarDef Dhcpv6ServerPoolVarDefs[];
extern const KvSNMPVarDef Dhcpv6ServerDnsServerAddressVarDefs[];
extern const KvSNMPVarDef Dhcpv6ServerManualBindingVarDefs[];
extern const KvSNMPVarDef Dhcpv6ServerExcludedAddressVarDefs[];
extern const KvSNMPVarDef Dhcpv6ServerBindingVarDefs[];
