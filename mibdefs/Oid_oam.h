/*
 * Declares the var-def tables for Ethernet OAM and the local loopback port test, together with the
 * module's option list slot table and the calls that initialize and free those lists.
 */
#pragma once
// Ethernet OAM (DOT3-OAM-MIB) and local loopback port test.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitOamOptionLists();
void FreeOamOptionLists();
extern const KvOptionListSlot OamOptionLists[];

extern const KvSNMPVarDef Dot3OamInformationVarDefs[];
extern const KvSNMPVarDef Dot3OamPeerVarDefs[];
extern const KvSNMPVarDef Dot3OamLoopbackVarDefs[];
extern const KvSNMPVarDef Dot3OamStatisticsVarDefs[];
extern const KvSNMPVarDef Dot3OamEventConfigurationVarDefs[];
extern const KvSNMPVarDef Dot3OamEventLogVarDefs[];
extern const KvSNMPVarDef LocalLoopbackConfigurationVarDefs[];
extern const KvSNMPVarDef LocalLoopbackResultVarDefs[];
