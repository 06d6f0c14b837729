/*
 * Declares the QoS and SRED var-def tables together with the QosOptionLists slot array and the
 * Init/Free pair. The tables point at option lists that InitQosOptionLists builds and
 * FreeQosOptionLists releases.
 */
#pragma once
// QoS: bandwidth, scheduling, 802.1p and DSCP.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

// Call this before reading any option list through these tables, and call FreeQosOptionLists after
// the last such read.
void InitQosOptionLists();
void FreeQosOptionLists();
extern const KvOptionListSlot QosOptionLists[];

extern const KvSNMPVarDef QosBandwidthControlVarDefs[];
extern const KvSNMPVarDef QosSchedulingVarDefs[];
extern const KvSNMPVarDef Qos8021pDefaultPriorityVarDefs[];
extern const KvSNMPVarDef QosHolPreventionSettingsVarDefs[];
extern const KvSNMPVarDef QosDscpTrustPortControlVarDefs[];
extern const KvSNMPVarDef Qos8021pUserPriorityVarDefs[];
extern const KvSNMPVarDef CoSBrandwidthctrlVarDefs[];
extern const KvSNMPVarDef QosScheduleProfileVarDefs[];
extern const KvSNMPVarDef QosGroupVarDefs[];
extern const KvSNMPVarDef QosDscpMapGlobalControlVarDefs[];
extern const KvSNMPVarDef SredGlobalSettingsVarDefs[];
extern const KvSNMPVarDef SredDropCounterVarDefs[];
extern const KvSNMPVarDef SredControlVarDefs[];
extern const KvSNMPVarDef Ieee8021pMapSettingsVarDefs[];
extern const KvSNMPVarDef DscpTrustedPortControlVarDefs[];
extern const KvSNMPVarDef SredDscpMapControlVarDefs[];
