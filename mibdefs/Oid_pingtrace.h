/*
 * Declares the ping and trace-route var-def tables, along with the option-list slot array and the
 * Init/Free pair that build and release the lists those tables point to.
 */
#pragma once
// Remote ping and trace route (DISMAN-PING-MIB, DISMAN-TRACEROUTE-MIB).
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitPingTraceOptionLists();
void FreePingTraceOptionLists();
extern const KvOptionListSlot PingTraceOptionLists[];

extern const KvSNMPVarDef PingMaxConcurrentRequestsVarDefs[];
extern const KvSNMPVarDef PingControlVarDefs[];
extern const KvSNMPVarDef PingResultsVarDefs[];
extern const KvSNMPVarDef TraceRouteMaxConcurrentRequestsVarDefs[];
extern const KvSNMPVarDef TraceRouteControlVarDefs[];
extern const KvSNMPVarDef TraceRouteResultsVarDefs[];
extern const KvSNMPVarDef TraceRouteHopsVarDefs[];
