/*
 * Declares the ACL module's SNMP interface: two functions that set up and release its option
 * lists, a table of option-list slots, and one constant KvSNMPVarDef array for each MIB group. The
 * arrays are declared extern with no bound, so their storage and length come from another
 * translation unit and sizeof cannot be applied to them here.
 */
#pragma once
// ACL profiles and rules, CPU ACL (access profiles, rules, counters).
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

// Takes no arguments and returns void, so a failed setup cannot be reported through this
// declaration.
void InitAclOptionLists();
void FreeAclOptionLists();
// Unbounded extern array, so its element count cannot be read through this header.
extern const KvOptionListSlot AclOptionLists[];

// Each table below is const, so callers can read the variable definitions but not change them.
extern const KvSNMPVarDef EthernetProfileVarDefs[];
extern const KvSNMPVarDef EthernetProfileRuleVarDefs[];
extern const KvSNMPVarDef IPProfileVarDefs[];
extern const KvSNMPVarDef IPProfileRuleVarDefs[];
extern const KvSNMPVarDef PktContentProfileVarDefs[];
extern const KvSNMPVarDef AclPacketContentMaskVarDefs[];
extern const KvSNMPVarDef PktContentRuleVarDefs[];
extern const KvSNMPVarDef IPv6ProfileVarDefs[];
extern const KvSNMPVarDef Ipv6RuleVarDefs[];
extern const KvSNMPVarDef CpuAclGlobalSettingsVarDefs[];
extern const KvSNMPVarDef CpuAclEthernetProfileVarDefs[];
extern const KvSNMPVarDef CPUFilterEthernetRuleVarDefs[];
extern const KvSNMPVarDef CpuAclIpv4ProfileVarDefs[];
extern const KvSNMPVarDef CPUFilterIPRuleVarDefs[];
extern const KvSNMPVarDef CpuAclPacketContentProfileVarDefs[];
extern const KvSNMPVarDef CPUFilterPktCntRuleVarDefs[];
extern const KvSNMPVarDef CpuAclIpv6ProfileVarDefs[];
extern const KvSNMPVarDef CPUFilterIPV6RuleVarDefs[];
extern const KvSNMPVarDef AclDeleteAllMasksSettingsVarDefs[];
extern const KvSNMPVarDef CpuAclDeleteAllMaskSettingsVarDefs[];
extern const KvSNMPVarDef AclGlobalInformationVarDefs[];
extern const KvSNMPVarDef AclCounterVarDefs[];
extern const KvSNMPVarDef AclFlowMeterVarDefs[];
extern const KvSNMPVarDef AclRateVarDefs[];
extern const KvSNMPVarDef AclFlowMeterInformationVarDefs[];
extern const KvSNMPVarDef ACLCounterFormVarDefs[];
extern const KvSNMPVarDef IBPACLEtherMaskVarDefs[];
extern const KvSNMPVarDef IBPIPMaskVarDefs[];
extern const KvSNMPVarDef IBPEtherRuleVarDefs[];
extern const KvSNMPVarDef IBPIPRuleVarDefs[];
extern const KvSNMPVarDef PerimoraVarDefs[];
