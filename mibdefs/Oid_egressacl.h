/*
 * Declares what other files use from the egress ACL definitions: the Init and Free pair that
 * builds and releases the file-local option lists through the shared slot table, and the var-def
 * arrays. All arrays are declared without a bound, so users find each end by its empty final
 * entry.
 */
#pragma once
// Egress ACL.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitEgressAclOptionLists();
void FreeEgressAclOptionLists();
extern const KvOptionListSlot EgressAclOptionLists[];

extern const KvSNMPVarDef EgressAclInformationVarDefs[];
extern const KvSNMPVarDef EgressAclDeleteAllMaskSettingsVarDefs[];
extern const KvSNMPVarDef EgrssEthernetProfileRuleProfileNameVarDefs[];
extern const KvSNMPVarDef EgrssEthernetProfileRuleAccessIdVarDefs[];
extern const KvSNMPVarDef EgressIPv4ProfileVarDefs[];
extern const KvSNMPVarDef EgressIPv4RuleVarDefs[];
extern const KvSNMPVarDef EgressIPv6ProfileVarDefs[];
extern const KvSNMPVarDef EgressIPv6RuleVarDefs[];
extern const KvSNMPVarDef EgressACLCounterVarDefs[];
extern const KvSNMPVarDef EgressAclFlowMeterVarDefs[];
extern const KvSNMPVarDef EgressAclRateVarDefs[];
extern const KvSNMPVarDef EgressACLPortGroupVarDefs[];
