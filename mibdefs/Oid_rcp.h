#pragma once
// RCP file system and server, NLB multicast forwarding.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitRcpOptionLists();
void FreeRcpOptionLists();
extern const KvOptionListSlot RcpOptionLists[];

extern const KvSNMPVarDef RcpFileSystemVarDefs[];
extern const KvSNMPVarDef RcpServerConfigurationVarDefs[];
extern const KvSNMPVarDef NLBMulticastFDBVarDefs[];
