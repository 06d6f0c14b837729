/*
 * Describes stacking and chassis objects as variable tables: power, temperature, fans, units,
 * stack topology, external alarms, MIB-II SNMP counters and front-panel LED status. It owns the
 * nine integer option lists those tables reference and fourteen LED colour maps. Each colour map
 * is built from a state-to-colour row table listed in LedColorMaps, which InitStackingOptionLists
 * walks after constructing the option lists. FreeStackingOptionLists undoes this in exact reverse:
 * colour maps from the last slot to the first, then the option lists. The colour maps have
 * external linkage, so other translation units can reference them.
 */
#include "mibdefs/Oid_stacking.h"

#include <iterator>

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"
#include "vcl/Graphics.h"

namespace {

// File-local lists; each is set up from the Vocabulary entry of the same name when
// InitStackingOptionLists runs.
constinit KvOptionList OtherToDisconnectOptions;
constinit KvOptionList EnabledDisabledOptions;
constinit KvOptionList OtherToBackupMasterOptions;
constinit KvOptionList OtherAutoUserOptions;
constinit KvOptionList ExistNoExistOptions;
constinit KvOptionList Box1ToAutoOptions;
constinit KvOptionList StandAloneToUnstableOptions;
constinit KvOptionList OtherToSpeedHighOptions;
constinit KvOptionList OtherToCpuOptions;

} // namespace

// Ties the nine lists to their vocabularies as integer lists; the empty last slot ends the table.
constinit const KvOptionListSlot StackingOptionLists[] = {
    {&OtherToDisconnectOptions, Vocabulary::OtherToDisconnectOptions, KvOptionList::vtInteger},
    {&EnabledDisabledOptions, Vocabulary::EnabledDisabledOptions, KvOptionList::vtInteger},
    {&OtherToBackupMasterOptions, Vocabulary::OtherToBackupMasterOptions, KvOptionList::vtInteger},
    {&OtherAutoUserOptions, Vocabulary::OtherAutoUserOptions, KvOptionList::vtInteger},
    {&ExistNoExistOptions, Vocabulary::ExistNoExistOptions, KvOptionList::vtInteger},
    {&Box1ToAutoOptions, Vocabulary::Box1ToAutoOptions, KvOptionList::vtInteger},
    {&StandAloneToUnstableOptions, Vocabulary::StandAloneToUnstableOptions, KvOptionList::vtInteger},
    {&OtherToSpeedHighOptions, Vocabulary::OtherToSpeedHighOptions, KvOptionList::vtInteger},
    {&OtherToCpuOptions, Vocabulary::OtherToCpuOptions, KvOptionList::vtInteger},
    {},
};

namespace {

// Raw TColor values keep red in the low byte: 0x004080FF is red FF, green 80, blue 40, and
// 0x004B4B4B has equal red, green and blue.
constexpr TColor LedOrange = 0x004080FF;
constexpr TColor LedDarkGrey = 0x004B4B4B;

// Each row pairs a state number with a colour, and the {0, -1} row ends a table; in the power rows
// only state 1 is lit, in lime.
constexpr KvSNMPLedColorDef PowerLedColorsRows[] = {{0, clBlack}, {1, clLime},  {2, clBlack},
                                                    {3, clBlack}, {4, clBlack}, {0, -1}};
// Same shape as the power rows, but only state 4 is lime.
constexpr KvSNMPLedColorDef RpsLedColorsRows[] = {{0, clBlack}, {1, clBlack}, {2, clBlack},
                                                  {3, clBlack}, {4, clLime},  {0, -1}};
// Only state 2 is lime.
constexpr KvSNMPLedColorDef ConsoleLedColorsRows[] = {{0, clBlack}, {1, clBlack}, {2, clLime},
                                                      {3, clBlack}, {4, clBlack}, {0, -1}};
// Four states plus the terminator; only state 2 is red, and LedColorMaps builds this map with
// blink mask 2.
constexpr KvSNMPLedColorDef AlarmRedLedColorsRows[] = {
    {0, clBlack}, {1, clBlack}, {2, clRed}, {3, clBlack}, {0, -1}};
// Six states: 1 and 3 lime, 4 blue, 5 red.
constexpr KvSNMPLedColorDef SecondStackPortLedColorsRows[] = {
    {0, clBlack}, {1, clLime}, {2, clBlack}, {3, clLime}, {4, clBlue}, {5, clRed}, {0, -1}};
constexpr KvSNMPLedColorDef PoeModeLedColorsRows[] = {{0, clBlack}, {1, clBlack}, {2, clBlack}, {3, clLime},
                                                      {4, clBlue},  {5, clRed},   {0, -1}};
// Rows identical to SpareStackPortLedColorsRows, so both maps give each state the same colour.
constexpr KvSNMPLedColorDef FirstStackPortLedColorsRows[] = {
    {0, clBlack}, {1, clBlack}, {2, clLime}, {3, clLime}, {4, clBlue}, {5, clRed}, {0, -1}};
constexpr KvSNMPLedColorDef SpareStackPortLedColorsRows[] = {
    {0, clBlack}, {1, clBlack}, {2, clLime}, {3, clLime}, {4, clBlue}, {5, clRed}, {0, -1}};
// The only table whose state 0 is dark grey rather than black; states 1 and 2 share the custom
// orange.
constexpr KvSNMPLedColorDef CopperPortLedColorsRows[] = {
    {0, LedDarkGrey}, {1, LedOrange}, {2, LedOrange}, {3, clLime}, {4, clBlack}, {5, clBlack}, {0, -1}};
// Differs from the uplink rows at state 3, which is lime here and orange there; the map is built
// with blink mask 0x80, unlike the 7 used for the uplink map.
constexpr KvSNMPLedColorDef SpareUplinkLedColorsRows[] = {
    {0, clBlack}, {1, LedOrange}, {2, LedOrange}, {3, clLime}, {4, clLime}, {5, clRed}, {0, -1}};
constexpr KvSNMPLedColorDef UplinkPortLedColorsRows[] = {
    {0, clBlack}, {1, LedOrange}, {2, LedOrange}, {3, LedOrange}, {4, clLime}, {5, clRed}, {0, -1}};
constexpr KvSNMPLedColorDef MgmtLedColorsRows[] = {{0, clBlack}, {1, clLime}, {2, clLime}, {3, clLime},
                                                   {4, clLime},  {5, clRed},  {0, -1}};
constexpr KvSNMPLedColorDef SdCardLedColorsRows[] = {{0, clBlack}, {1, clBlack}, {2, clLime}, {3, clLime},
                                                     {4, clRed},   {5, clBlack}, {0, -1}};
// Five states; state 1 is orange and state 2 lime.
constexpr KvSNMPLedColorDef PoePortLedColorsRows[] = {{0, clBlack}, {1, LedOrange}, {2, clLime},
                                                      {3, clBlack}, {4, clBlack},   {0, -1}};

// Binds a colour map object to the rows it is built from and the blink mask passed to its
// Construct call.
struct LedColorMapSlot {
    // Points at one of the static map objects defined below; the slot does not own it.
    KvSNMPLedColorMapList* Map;
    const KvSNMPLedColorDef* Rows;
    // Passed unchanged as the third argument of Construct; the values used here are 0, 2, 7 and
    // 0x80.
    uint8_t BlinkMask;
};

// Construction runs in this order, and FreeStackingOptionLists walks the table backwards, so maps
// are destroyed in the reverse of their construction order.
constexpr LedColorMapSlot LedColorMaps[] = {
    {&PowerLedColors, PowerLedColorsRows, 0},
    {&RpsLedColors, RpsLedColorsRows, 0},
    {&ConsoleLedColors, ConsoleLedColorsRows, 0},
    {&AlarmRedLedColors, AlarmRedLedColorsRows, 2},
    {&SecondStackPortLedColors, SecondStackPortLedColorsRows, 7},
    {&PoeModeLedColors, PoeModeLedColorsRows, 0},
    {&FirstStackPortLedColors, FirstStackPortLedColorsRows, 7},
    {&SpareStackPortLedColors, SpareStackPortLedColorsRows, 7},
    {&CopperPortLedColors, CopperPortLedColorsRows, 7},
    {&SpareUplinkLedColors, SpareUplinkLedColorsRows, 0x80},
    {&UplinkPortLedColors, UplinkPortLedColorsRows, 7},
    {&MgmtLedColors, MgmtLedColorsRows, 7},
    {&SdCardLedColors, SdCardLedColorsRows, 0},
    {&PoePortLedColors, PoePortLedColorsRows, 7},
};

} // namespace

// Defined after LedColorMaps, which can already take their addresses because their declarations
// are visible; constinit guarantees static initialisation, so those addresses are fixed before any
// code runs.
constinit KvSNMPLedColorMapList PowerLedColors;
constinit KvSNMPLedColorMapList RpsLedColors;
constinit KvSNMPLedColorMapList ConsoleLedColors;
constinit KvSNMPLedColorMapList AlarmRedLedColors;
constinit KvSNMPLedColorMapList SecondStackPortLedColors;
constinit KvSNMPLedColorMapList PoeModeLedColors;
constinit KvSNMPLedColorMapList FirstStackPortLedColors;
constinit KvSNMPLedColorMapList SpareStackPortLedColors;
constinit KvSNMPLedColorMapList CopperPortLedColors;
constinit KvSNMPLedColorMapList SpareUplinkLedColors;
constinit KvSNMPLedColorMapList UplinkPortLedColors;
constinit KvSNMPLedColorMapList MgmtLedColors;
constinit KvSNMPLedColorMapList SdCardLedColors;
constinit KvSNMPLedColorMapList PoePortLedColors;

// Builds the option lists first, then each colour map in LedColorMaps order; every map gets the
// same 7 and the same two clBlack arguments, with only rows and blink mask varying.
void InitStackingOptionLists() {
    ConstructOptionLists(StackingOptionLists);
    for (const LedColorMapSlot& s : LedColorMaps)
        s.Map->Construct(s.Rows, 7, s.BlinkMask, clBlack, clBlack);
}

// Reverses InitStackingOptionLists: maps are destroyed from the last slot to the first, and only
// then are the option lists released.
void FreeStackingOptionLists() {
    // std::rbegin and std::rend work directly on the built-in array, which is why <iterator> is
    // included.
    for (auto s = std::rbegin(LedColorMaps); s != std::rend(LedColorMaps); ++s)
        s->Map->Destroy();
    DestroyOptionLists(StackingOptionLists);
}

// Power supply rows; Unit Index and ID are readonly here rather than notaccess, and State decodes
// through the other-to-disconnect list.
constinit const KvSNMPVarDef PowerVarDefs[] = {
    {"1.3.6.1.4.1.171.12.11.1.6.1.1", "Unit Index", integer, readonly},
    {"1.3.6.1.4.1.171.12.11.1.6.1.2", "ID", integer, readonly},
    {"1.3.6.1.4.1.171.12.11.1.6.1.3", "State", integer, readonly, &OtherToDisconnectOptions},
    {},
};

// Two scalar switches, both decoded through the enabled/disabled list.
constinit const KvSNMPVarDef PowerSavingSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.11.1.11.1", "Power Saving State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.11.1.11.2", "Length Detection State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Per-unit temperature rows keyed by Unit Index; the two thresholds are writable, but the current
// reading is not.
constinit const KvSNMPVarDef TemperatureVarDefs[] = {
    {"1.3.6.1.4.1.171.12.11.1.8.1.1", "Unit Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.11.1.8.1.2", "Current Temperature (Celsius)", integer, readonly},
    {"1.3.6.1.4.1.171.12.11.1.8.1.3", "High Warning Temperature Threshold (Celsius)", integer, readwrite},
    {"1.3.6.1.4.1.171.12.11.1.8.1.4", "Low Warning Temperature Threshold (Celsius)", integer, readwrite},
    {},
};

constinit const KvSNMPVarDef TemperatureControlSettingsVarDefs[] = {
    {"1.3.6.1.4.1.171.12.11.1.12.1", "Trap State", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.11.1.12.2", "Log State", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Full unit table including the writable Control Mode, Priority and Box ID columns; Control Mode
// and Current Mode share one list, so both show the same names.
constinit const KvSNMPVarDef UnitVarDefs[] = {
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.1", "Management ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.2", "MAC Address", macaddress, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.3", "Start Port", integer, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.4", "Port Range", integer, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.5", "Led Status", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.6", "Control Mode", integer, readwrite, &OtherToBackupMasterOptions},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.7", "Current Mode", integer, readonly, &OtherToBackupMasterOptions},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.8", "Version", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.9", "Module Name", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.10", "Prom Version", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.11", "Firmware Version", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.12", "Hardware Version", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.13", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.14", "User Set State", integer, readonly, &OtherAutoUserOptions},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.15", "Exist State", integer, readonly, &ExistNoExistOptions},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.16", "Box ID", integer, readwrite, &Box1ToAutoOptions},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.17", "Serial Number", displaystr, readonly},
    {},
};

// Read-only view of the same unit table: same column OIDs, column 1 labelled ID, and every
// writable column left out.
constinit const KvSNMPVarDef UnitInfoVarDefs[] = {
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.1", "ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.2", "MAC Address", macaddress, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.3", "Start Port", integer, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.4", "Port Range", integer, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.5", "Front Panel Led Status", octetstr, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.7", "Current Mode", integer, readonly, &OtherToBackupMasterOptions},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.8", "Version", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.9", "Module Name", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.4.1.15", "Exist State", integer, readonly, &ExistNoExistOptions},
    {},
};

// Mixes a capacity scalar with stacking scalars; Mode here is the same OID as in StackModeVarDefs,
// and the entries are not in OID order.
constinit const KvSNMPVarDef EquipmentBasicInfoVarDefs[] = {
    {"1.3.6.1.4.1.171.12.11.1.1", "Capacity", displaystr, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.5", "Topology", integer, readonly, &StandAloneToUnstableOptions},
    {"1.3.6.1.4.1.171.12.11.1.9.7", "Force Master Role", integer, readwrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.171.12.11.1.9.6", "Mode", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// Read-only stacking counts under 9.1 to 9.3.
constinit const KvSNMPVarDef UnitInformationVarDefs[] = {
    {"1.3.6.1.4.1.171.12.11.1.9.1", "Stacking Version", integer, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.2", "Max. Supported Units", integer, readonly},
    {"1.3.6.1.4.1.171.12.11.1.9.3", "Number of Units", integer, readonly},
    {},
};

// Exposes only the stacking Mode scalar, which EquipmentBasicInfoVarDefs also lists.
constinit const KvSNMPVarDef StackModeVarDefs[] = {
    {"1.3.6.1.4.1.171.12.11.1.9.6", "Mode", integer, readwrite, &EnabledDisabledOptions},
    {},
};

// External alarm channels keyed by Channel; Message is writable, and State is read-only with no
// option list.
constinit const KvSNMPVarDef ExternalAlarmVarDefs[] = {
    {"1.3.6.1.4.1.171.12.11.1.10.1.1", "Channel", integer, notaccess},
    {"1.3.6.1.4.1.171.12.11.1.10.1.2", "Message", displaystr, readwrite},
    {"1.3.6.1.4.1.171.12.11.1.10.1.3", "State", integer, readonly},
    {},
};

// Fan rows keyed by unit index then fan ID; Status and Postion decode through their own lists.
constinit const KvSNMPVarDef FanVarDefs[] = {
    {"1.3.6.1.4.1.171.12.11.1.7.1.1", "Unit Index", integer, notaccess},
    {"1.3.6.1.4.1.171.12.11.1.7.1.2", "ID", integer, notaccess},
    {"1.3.6.1.4.1.171.12.11.1.7.1.3", "Status", integer, readonly, &OtherToSpeedHighOptions},
    {"1.3.6.1.4.1.171.12.11.1.7.1.4", "Postion", integer, readonly, &OtherToCpuOptions},
    {"1.3.6.1.4.1.171.12.11.1.7.1.5", "Number", integer, readonly},
    {"1.3.6.1.4.1.171.12.11.1.7.1.6", "Speed", integer, readonly},
    {},
};

// MIB-II snmp group counters, every one read-only and of counter type.
constinit const KvSNMPVarDef SnmpCounterInformationVarDefs[] = {
    {"1.3.6.1.2.1.11.1", "SNMP In Packets", counter, readonly},
    {"1.3.6.1.2.1.11.2", "SNMP Out Packets", counter, readonly},
    {"1.3.6.1.2.1.11.3", "SNMP In Bad Versions", counter, readonly},
    {"1.3.6.1.2.1.11.4", "SNMP In Bad Community Names", counter, readonly},
    {"1.3.6.1.2.1.11.5", "SNMP In Bad Community Uses", counter, readonly},
    {"1.3.6.1.2.1.11.6", "SNMP In ASN Parse Errors", counter, readonly},
    {"1.3.6.1.2.1.11.8", "SNMP In Too Bigs", counter, readonly},
    {"1.3.6.1.2.1.11.9", "SNMP In No Such Names", counter, readonly},
    {"1.3.6.1.2.1.11.10", "SNMP In Bad Values", counter, readonly},
    {"1.3.6.1.2.1.11.11", "SNMP In Read Onlys", counter, readonly},
    {"1.3.6.1.2.1.11.12", "SNMP In General Errors", counter, readonly},
    {"1.3.6.1.2.1.11.13", "SNMP In Total Request Vars", counter, readonly},
    {"1.3.6.1.2.1.11.14", "SNMP In Total Set Vars", counter, readonly},
    {"1.3.6.1.2.1.11.15", "SNMP In Get Requests", counter, readonly},
    {"1.3.6.1.2.1.11.16", "SNMP In Get Nexts", counter, readonly},
    {"1.3.6.1.2.1.11.17", "SNMP In Set Requests", counter, readonly},
    {"1.3.6.1.2.1.11.18", "SNMP In Get Responses", counter, readonly},
    {"1.3.6.1.2.1.11.19", "SNMP In Traps", counter, readonly},
    {"1.3.6.1.2.1.11.20", "SNMP Out Too Bigs", counter, readonly},
    {"1.3.6.1.2.1.11.21", "SNMP Out No Such Names", counter, readonly},
    {"1.3.6.1.2.1.11.22", "SNMP Out Bad Values", counter, readonly},
    {"1.3.6.1.2.1.11.24", "SNMP Out General Errors", counter, readonly},
    {"1.3.6.1.2.1.11.25", "SNMP Out Get Requests", counter, readonly},
    {"1.3.6.1.2.1.11.26", "SNMP Out Get Nexts", counter, readonly},
    {"1.3.6.1.2.1.11.27", "SNMP Out Set Requests", counter, readonly},
    {"1.3.6.1.2.1.11.28", "SNMP Out Get Responses", counter, readonly},
    {"1.3.6.1.2.1.11.29", "SNMP Out Traps", counter, readonly},
    {},
};

// Labelled with the raw MIB object name; the status is an octet string, and this table attaches no
// option list to decode it.
constinit const KvSNMPVarDef FrontPanelLedVarDefs[] = {
    {"1.3.6.1.4.1.171.11.118.5.4.1.1.1.2", "swLedInfoFrontPanelLedStatus", octetstr, readonly},
    {},
};
