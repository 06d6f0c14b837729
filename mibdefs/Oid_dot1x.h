/*
 * Exports the 802.1X option-list setup pair, its slot table and ten var-def tables, declared
 * without bounds so callers walk each one up to its empty entry.
 */
#pragma once
// 802.1X port access control (IEEE8021-PAE-MIB) and its enterprise extension, guest VLAN.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

// InitDot1xOptionLists and FreeDot1xOptionLists bracket any use of the lists that the exported
// tables point at.
void InitDot1xOptionLists();
void FreeDot1xOptionLists();
extern const KvOptionListSlot Dot1xOptionLists[];

extern const KvSNMPVarDef Ieee8021xControlSettingsVarDefs[];
extern const KvSNMPVarDef Ieee8021xPortVarDefs[];
extern const KvSNMPVarDef Ieee8021xPortConfigurationVarDefs[];
extern const KvSNMPVarDef Ieee8021xPortStatisticsVarDefs[];
extern const KvSNMPVarDef Ieee8021xPortDiagnosticsVarDefs[];
extern const KvSNMPVarDef Ieee8021xPortSessionStatisticsVarDefs[];
extern const KvSNMPVarDef GuestVlanGuestVlanPortVarDefs[];
extern const KvSNMPVarDef GuestVlanGuestVlanDeleteStateVarDefs[];
extern const KvSNMPVarDef GuestVlanGuestVlanNameVarDefs[];
extern const KvSNMPVarDef MbaPaePortVarDefs[];
