/*
 * Declares the MAC-based access control var-def tables and the option-list slot table, with an
 * Init and Free pair for that slot table. All of them are defined in the matching source file. The
 * arrays have unknown bound here, so callers cannot read their length from the type.
 */
#pragma once
// MAC-based access control.
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

void InitMbaOptionLists();
void FreeMbaOptionLists();
extern const KvOptionListSlot MbaOptionLists[];

extern const KvSNMPVarDef MBAControlStateVarDefs[];
extern const KvSNMPVarDef MBAControlMemberPortsVarDefs[];
extern const KvSNMPVarDef MBAControlDeleteStateVarDefs[];
extern const KvSNMPVarDef MBAControlVlanNameVarDefs[];
extern const KvSNMPVarDef MacPortInformationVarDefs[];
extern const KvSNMPVarDef MacAuthenticationStateVarDefs[];
extern const KvSNMPVarDef MacPortVarDefs[];
extern const KvSNMPVarDef MacDatabaseVarDefs[];
extern const KvSNMPVarDef MacInformationSettingsVarDefs[];
extern const KvSNMPVarDef MacStatisticTableVarDefs[];
extern const KvSNMPVarDef DiagnosticsInformationVarDefs[];
extern const KvSNMPVarDef MbaSessionInformationVarDefs[];
extern const KvSNMPVarDef MbaPortSettingsVarDefs[];
extern const KvSNMPVarDef MbaStateVarDefs[];
extern const KvSNMPVarDef MbaDiagnosticsVarDefs[];
extern const KvSNMPVarDef MbaSessionStatisticsVarDefs[];
extern const KvSNMPVarDef MbaStatisticsInformationVarDefs[];

// Names some feature windows use for the same tables.
inline constexpr const KvSNMPVarDef* MbaEapolStatisticsDefs = MacStatisticTableVarDefs;
// Both aliases hold the address of an existing table, so each walks the same entries as the table
// it names; any change to that table shows through the alias.
inline constexpr const KvSNMPVarDef* MbaDiagnosticsDefs = DiagnosticsInformationVarDefs;
