/*
 * Exports the option-list setup pair, the Dot3OptionLists slot table and five unbounded var-def
 * tables that each end in an empty entry.
 */
#pragma once
// Ethernet-like interfaces (EtherLike-MIB).
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitDot3OptionLists();
void FreeDot3OptionLists();
extern const KvOptionListSlot Dot3OptionLists[];

extern const KvSNMPVarDef Dot3ControlIndexVarDefs[];
extern const KvSNMPVarDef Dot3ControlReceivedUnknownOpcodeVarDefs[];
extern const KvSNMPVarDef Dot3PauseIndexVarDefs[];
extern const KvSNMPVarDef Dot3PauseInPauseFramesVarDefs[];
extern const KvSNMPVarDef Dot3StatisticsVarDefs[];
