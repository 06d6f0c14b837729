/*
 * Declares the voice VLAN option-list Init/Free pair and slot table, and seven column tables. The
 * arrays have no declared bound, so sizeof cannot be applied to them where only this header is
 * seen.
 */
#pragma once
// Voice VLAN.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitVoiceVlanOptionLists();
void FreeVoiceVlanOptionLists();
extern const KvOptionListSlot VoiceVlanOptionLists[];

extern const KvSNMPVarDef VoiceVLANGlobalVlanIdVarDefs[];
extern const KvSNMPVarDef VoiceVLANGlobalPriorityVarDefs[];
extern const KvSNMPVarDef VoiceVLANGlobalMemberPortListVarDefs[];
extern const KvSNMPVarDef VoiceVlanDeviceVarDefs[];
extern const KvSNMPVarDef VoiceVlanOuiVarDefs[];
extern const KvSNMPVarDef VoiceVlanPortVarDefs[];
extern const KvSNMPVarDef VoiceVlanLldpMedDeviceVarDefs[];
