/*
 * Exports the DNS resolver option-list setup pair, its slot table and five var-def tables, each
 * read up to its empty terminating entry.
 */
#pragma once
// DNS resolver.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitDnsResolverOptionLists();
void FreeDnsResolverOptionLists();
extern const KvOptionListSlot DnsResolverOptionLists[];

extern const KvSNMPVarDef DnsResolverGlobalSettingsVarDefs[];
extern const KvSNMPVarDef DnsResolverStaticNameServerVarDefs[];
extern const KvSNMPVarDef DnsResolverDynamicNameServerVarDefs[];
extern const KvSNMPVarDef DnsResolverStaticHostVarDefs[];
extern const KvSNMPVarDef DnsResolverDynamicHostVarDefs[];
