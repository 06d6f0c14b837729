/*
 * Declares the Single IP option-list lifecycle functions, their slot table and the seven variable
 * tables; InitSingleIpOptionLists precedes any use of a table's option list, and
 * FreeSingleIpOptionLists follows it.
 */
#pragma once
// Single IP management (stack of managed switches under one address).
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitSingleIpOptionLists();
void FreeSingleIpOptionLists();
extern const KvOptionListSlot SingleIpOptionLists[];

extern const KvSNMPVarDef SingleIpInformationVarDefs[];
extern const KvSNMPVarDef SingleIpGlobalSettingsVarDefs[];
extern const KvSNMPVarDef SingleIpMemberSwitchVarDefs[];
extern const KvSNMPVarDef SingleIpCandidateSwitchVarDefs[];
extern const KvSNMPVarDef SingleIpGroupInformationVarDefs[];
extern const KvSNMPVarDef SingleIpNeighborSwitchVarDefs[];
extern const KvSNMPVarDef MsTrapMessageVarDefs[];
