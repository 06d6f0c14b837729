#include "mibdefs/Oid_stacking.h"

#include <iterator>

#include "kvsnmp/KvOptionList.h"
#include "mibdefs/OptionVocabularies.h"

namespace {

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

constexpr TColor LedOrange = 0x004080FF;
constexpr TColor LedDarkGrey = 0x004B4B4B;

constexpr KvSNMPLedColorDef PowerLedColorsRows[] = {{0, clBlack}, {1, clLime},  {2, clBlack},
                                                    {3, clBlack}, {4, clBlack}, {0, -1}};
constexpr KvSNMPLedColorDef RpsLedColorsRows[] = {{0, clBlack}, {1, clBlack}, {2, clBlack},
                                                  {3, clBlack}, {4, clLime},  {0, -1}};
constexpr KvSNMPLedColorDef ConsoleLedColorsRows[] = {{0, clBlack}, {1, clBlack}, {2, clLime},
                                                      {3, clBlack}, {4, clBlack}, {0, -1}};
constexpr KvSNMPLedColorDef AlarmRedLedColorsRows[] = {
    {0, clBlack}, {1, clBlack}, {2, clRed}, {3, clBlack}, {0, -1}};
constexpr KvSNMPLedColorDef SecondStackPortLedColorsRows[] = {
    {0, clBlack}, {1, clLime}, {2, clBlack}, {3, clLime}, {4, clBlue}, {5, clRed}, {0, -1}};
constexpr KvSNMPLedColorDef PoeModeLedColorsRows[] = {{0, clBlack}, {1, clBlack}, {2, clBlack}, {3, clLime},
                                                      {4, clBlue},  {5, clRed},   {0, -1}};
constexpr KvSNMPLedColorDef FirstStackPortLedColorsRows[] = {
    {0, clBlack}, {1, clBlack}, {2, clLime}, {3, clLime}, {4, clBlue}, {5, clRed}, {0, -1}};
constexpr KvSNMPLedColorDef SpareStackPortLedColorsRows[] = {
    {0, clBlack}, {1, clBlack}, {2, clLime}, {3, clLime}, {4, clBlue}, {5, clRed}, {0, -1}};
constexpr KvSNMPLedColorDef CopperPortLedColorsRows[] = {
    {0, LedDarkGrey}, {1, LedOrange}, {2, LedOrange}, {3, clLime}, {4, clBlack}, {5, clBlack}, {0, -1}};
constexpr KvSNMPLedColorDef SpareUplinkLedColorsRows[] = {
    {0, clBlack}, {1, LedOrange}, {2, LedOrange}, {3, clLime}, {4, clLime}, {5, clRed}, {0, -1}};
constexpr KvSNMPLedColorDef UplinkPortLedColorsRows[] = {
    {0, clBlack}, {1, LedOrange}, {2, LedOrange}, {3, LedOrange}, {4, clLime}, {5, clRed}, {0, -1}};
constexpr KvSNMPLedColorDef MgmtLedColorsRows[] = {{0, clBlack}, {1, clLime}, {2, clLime}, {3, clLime},
                                                   {4, clLime},  {5, clRed},  {0, -1}};
constexpr KvSNMPLedColorDef SdCardLedColorsRows[] = {{0, clBlack}, {1, clBlack}, {2, clLime}, {3, clLime},
                                                     {4, clRed},   {5, clBlack}, {0, -1}};
constexpr KvSNMPLedColorDef PoePortLedColorsRows[] = {{0, clBlack}, {1, LedOrange}, {2, clLime},
                                                      {3, clBlack}, {4, clBlack},   {0, -1}};

struct LedColorMapSlot {
    KvSNMPLedColorMapList* Map;
    const KvSNMPLedColorDef* Rows;
    uint8_t BlinkMask;
};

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

void InitStackingOptionLists() {
    ConstructOptionLists(StackingOptionLists);
    for (const LedColorMapSlot& s : LedColorMaps)
        s.Map->Construct(s.Rows, 7, s.BlinkMask, clBlack, clBlack);
}

void FreeStackingOptionLists() {
    for (auto s = std::rbegin(LedColorMaps); s != std::rend(LedColorMaps); ++s)
        s->Map->Destroy();
    DestroyOptionLists(StackingOptionLists);
}
