/*
 * Declares the stacking module's option-list setup and teardown pair, the slot table describing
 * its option lists, the LED colour maps and thirteen var-def tables, all defined elsewhere.
 */
#pragma once
// Stacking, unit information, power, fans, temperature, front-panel LEDs; also the 14 LED colour maps.
#include "kvsnmp/KvSNMPLedColorMapList.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "mibdefs/ModuleOptionLists.h"

// Pair each call with FreeStackingOptionLists, declared just below.
void InitStackingOptionLists();
void FreeStackingOptionLists();
extern const KvOptionListSlot StackingOptionLists[];

// Front-panel LED colour maps, built after the option lists.
extern KvSNMPLedColorMapList PowerLedColors;
// Unlike the var-def tables, these maps are declared non-const, since they are filled in at run
// time rather than fixed at compile time.
extern KvSNMPLedColorMapList RpsLedColors;
extern KvSNMPLedColorMapList ConsoleLedColors;
extern KvSNMPLedColorMapList AlarmRedLedColors;
extern KvSNMPLedColorMapList SecondStackPortLedColors;
extern KvSNMPLedColorMapList PoeModeLedColors;
extern KvSNMPLedColorMapList FirstStackPortLedColors;
extern KvSNMPLedColorMapList SpareStackPortLedColors;
extern KvSNMPLedColorMapList CopperPortLedColors;
extern KvSNMPLedColorMapList SpareUplinkLedColors;
extern KvSNMPLedColorMapList UplinkPortLedColors;
extern KvSNMPLedColorMapList MgmtLedColors;
extern KvSNMPLedColorMapList SdCardLedColors;
extern KvSNMPLedColorMapList PoePortLedColors;

// Declared with no bound, so callers cannot take a table's length from its type and must find each
// table's end from its contents.
extern const KvSNMPVarDef PowerVarDefs[];
extern const KvSNMPVarDef PowerSavingSettingsVarDefs[];
extern const KvSNMPVarDef TemperatureVarDefs[];
extern const KvSNMPVarDef TemperatureControlSettingsVarDefs[];
extern const KvSNMPVarDef UnitVarDefs[];
extern const KvSNMPVarDef UnitInfoVarDefs[];
extern const KvSNMPVarDef EquipmentBasicInfoVarDefs[];
extern const KvSNMPVarDef UnitInformationVarDefs[];
extern const KvSNMPVarDef StackModeVarDefs[];
extern const KvSNMPVarDef ExternalAlarmVarDefs[];
extern const KvSNMPVarDef FanVarDefs[];
extern const KvSNMPVarDef SnmpCounterInformationVarDefs[];
extern const KvSNMPVarDef FrontPanelLedVarDefs[];
