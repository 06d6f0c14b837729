#pragma once
// DNS resolver.
#include "mibdefs/ModuleOptionLists.h"

void InitDnsResolverOptionLists();
void FreeDnsResolverOptionLists();
extern const KvOptionListSlot DnsResolverOptionLists[];
