/*
 * Declares the access-authentication module's option-list hooks, its slot array and its SNMP
 * variable tables, plus alias pointers to five of those tables.
 */
#pragma once
// Access authentication control (TACACS, RADIUS, login methods, server groups).
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

// The tables' option pointers refer to lists that only InitAacOptionLists builds;
// FreeAacOptionLists empties them again in reverse order.
void InitAacOptionLists();
void FreeAacOptionLists();
extern const KvOptionListSlot AacOptionLists[];

extern const KvSNMPVarDef AacGlobalSettingsVarDefs[];
extern const KvSNMPVarDef GlobalInformationVarDefs[];
extern const KvSNMPVarDef LoginMethodListLoginMethodListNameVarDefs[];
extern const KvSNMPVarDef AacApplicationAuthenticationSettingsVarDefs[];
extern const KvSNMPVarDef ServerGroupVarDefs[];
extern const KvSNMPVarDef LoginMethodListEnableMethodListNameVarDefs[];
extern const KvSNMPVarDef ServerInformationVarDefs[];
extern const KvSNMPVarDef AAASrvCtrlVarDefs[];
extern const KvSNMPVarDef RadiusServerVarDefs[];
extern const KvSNMPVarDef AacEnableAdministratorSettingsVarDefs[];

// Names some feature windows use for the same tables.
inline constexpr const KvSNMPVarDef* AacLoginMethodListDefs = LoginMethodListLoginMethodListNameVarDefs;
// Each alias points at an array's first element and so carries no length. Callers walk to the
// closing empty entry, and any alias reaches the same entries as its table.
inline constexpr const KvSNMPVarDef* AacServerGroupDefs = ServerGroupVarDefs;
inline constexpr const KvSNMPVarDef* AacEnableMethodListDefs = LoginMethodListEnableMethodListNameVarDefs;
inline constexpr const KvSNMPVarDef* AacServerHostDefs = ServerInformationVarDefs;
inline constexpr const KvSNMPVarDef* AacServerGroupMemberDefs = AAASrvCtrlVarDefs;
