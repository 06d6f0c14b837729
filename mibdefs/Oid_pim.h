/*
 * Declares the PIM var-def tables together with the option list slot table and its init and free
 * calls. Each array is declared with no bound, so its empty final entry marks where it ends.
 */
#pragma once
// PIM.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitPimOptionLists();
void FreePimOptionLists();
extern const KvOptionListSlot PimOptionLists[];

// The name PIMmgmtInformVarDefs below is capitalized differently from the other Pim names, so
// including files must spell it exactly.
extern const KvSNMPVarDef PimGlobalStateSettingsVarDefs[];
extern const KvSNMPVarDef PIMmgmtInformVarDefs[];
extern const KvSNMPVarDef PimInformationVarDefs[];
extern const KvSNMPVarDef PimCBsrInformationManagementVarDefs[];
extern const KvSNMPVarDef PimCBsrVarDefs[];
extern const KvSNMPVarDef PimCandidateRpManagementVarDefs[];
extern const KvSNMPVarDef PimCandidateRpVarDefs[];
extern const KvSNMPVarDef PimNeighborVarDefs[];
extern const KvSNMPVarDef PimSptSettingsVarDefs[];
extern const KvSNMPVarDef PimRegisterChecksumIncludingDataInformationVarDefs[];
extern const KvSNMPVarDef PimStaticRpVarDefs[];
extern const KvSNMPVarDef PimRpBootStrapRouterInformationVarDefs[];
extern const KvSNMPVarDef PimSmRpSetVarDefs[];
extern const KvSNMPVarDef PimMulticastRouteSettingsMulticastRouteVarDefs[];
// PimSsmGlobalStateSettingsVarDefs and PimSsmManagementInformationSettingsVarDefs both describe
// the object at OID 1.3.6.1.4.1.171.12.52.4.1.
extern const KvSNMPVarDef PimSsmGlobalStateSettingsVarDefs[];
extern const KvSNMPVarDef PimSsmRangeVarDefs[];
extern const KvSNMPVarDef PimSsmManagementInformationSettingsVarDefs[];
