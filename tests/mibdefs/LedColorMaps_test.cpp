/*
 * Checks the LED colour maps that the stacking module fills. For each map it checks the colour and
 * flicker a user would see for every value 0 to 7, with and without bit 0x80 set. The fixture
 * builds the stacking lists before each test and frees them after it, while the lifetime test
 * manages them itself so it can see the empty state.
 */
#include <gtest/gtest.h>

#include <string>

#include "mibdefs/Oid_stacking.h"
#include "vcl/Graphics.h"

namespace {

constexpr TColor Orange = 0x004080FF;
constexpr TColor DarkGrey = 0x004B4B4B;

// What one LED shows for a byte, as the user sees it.
struct Shown {
    TColor Color;
    bool Flickers;
    bool operator==(const Shown&) const = default;
};

// Shorthands for the case tables: upper case is steady and lower case flickers. K is black, G
// lime, R red, B blue, O orange and D dark grey.
constexpr Shown K{clBlack, false};
constexpr Shown G{clLime, false};
constexpr Shown R{clRed, false};
constexpr Shown B{clBlue, false};
constexpr Shown g{clLime, true};
constexpr Shown r{clRed, true};
constexpr Shown b{clBlue, true};
constexpr Shown o{Orange, true};
constexpr Shown O{Orange, false};
constexpr Shown D{DarkGrey, false};

// The colour comes from the byte masked with ValueMask, and flicker comes from any BlinkMask bit.
// For example, with mask 7, byte 0x85 picks colour 5 and flickers only if it shares a bit with
// BlinkMask and colour 5 is not OffColor.
Shown Show(const KvSNMPLedColorMapList& map, uint8_t byte) {
    const TColor color = map.ColorOf(byte & map.ValueMask);
    // A blinking LED whose colour is the off colour stays dark.
    return {color, (byte & map.BlinkMask) != 0 && color != map.OffColor};
}

void PrintTo(const Shown& s, std::ostream* os) {
    *os << std::hex << s.Color << (s.Flickers ? " flickering" : "");
}

struct MapCase {
    const char* Name;
    const KvSNMPLedColorMapList* Map;
    // High repeats the values of Low with bit 0x80 set, to show whether that bit alone turns on
    // flicker.
    Shown Low[8];  // byte values 0..7
    Shown High[8]; // the same values with bit 0x80 set
};

class LedColorMaps : public ::testing::Test {
protected:
    void SetUp() override { InitStackingOptionLists(); }
    void TearDown() override { FreeStackingOptionLists(); }
};

} // namespace

// Every map must use three value bits and black for both off and absent. SpareUplink is the only
// case whose High row differs from its Low row, so only there does bit 0x80 switch on flicker.
TEST_F(LedColorMaps, EveryValueShowsTheDocumentedColour) {
    const MapCase cases[] = {
        {"Power", &PowerLedColors, {K, G, K, K, K, K, K, K}, {K, G, K, K, K, K, K, K}},
        {"Rps", &RpsLedColors, {K, K, K, K, G, K, K, K}, {K, K, K, K, G, K, K, K}},
        {"Console", &ConsoleLedColors, {K, K, G, K, K, K, K, K}, {K, K, G, K, K, K, K, K}},
        {"SdCard", &SdCardLedColors, {K, K, G, G, R, K, K, K}, {K, K, G, G, R, K, K, K}},
        {"PoeMode", &PoeModeLedColors, {K, K, K, G, B, R, K, K}, {K, K, K, G, B, R, K, K}},
        {"Mgmt", &MgmtLedColors, {K, g, g, g, g, r, K, K}, {K, g, g, g, g, r, K, K}},
        {"CopperPort", &CopperPortLedColors, {D, o, o, g, K, K, K, K}, {D, o, o, g, K, K, K, K}},
        {"UplinkPort", &UplinkPortLedColors, {K, o, o, o, g, r, K, K}, {K, o, o, o, g, r, K, K}},
        {"FirstStackPort", &FirstStackPortLedColors, {K, K, g, g, b, r, K, K}, {K, K, g, g, b, r, K, K}},
        {"SecondStackPort", &SecondStackPortLedColors, {K, g, K, g, b, r, K, K}, {K, g, K, g, b, r, K, K}},
        {"PoePort", &PoePortLedColors, {K, o, g, K, K, K, K, K}, {K, o, g, K, K, K, K, K}},
        // Bound by no view; their blink flag comes from one bit only.
        {"SpareStackPort", &SpareStackPortLedColors, {K, K, g, g, b, r, K, K}, {K, K, g, g, b, r, K, K}},
        {"AlarmRed", &AlarmRedLedColors, {K, K, r, K, K, K, K, K}, {K, K, r, K, K, K, K, K}},
        {"SpareUplink", &SpareUplinkLedColors, {K, O, O, G, G, R, K, K}, {K, o, o, g, g, r, K, K}},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Map->ValueMask, 7);
        EXPECT_EQ(c.Map->OffColor, clBlack);
        EXPECT_EQ(c.Map->AbsentColor, clBlack);
        for (int v = 0; v < 8; ++v) {
            EXPECT_EQ(Show(*c.Map, static_cast<uint8_t>(v)), c.Low[v]) << "value " << v;
            EXPECT_EQ(Show(*c.Map, static_cast<uint8_t>(v | 0x80)), c.High[v]) << "value " << v << " | 0x80";
        }
    }
}

// Not a fixture test, so it can see the maps empty before the stacking init fills them. After the
// free, the count is back to 0 and Items is null.
TEST(LedColorMapsLifetime, BuiltByTheStackingModuleAndFreedByIt) {
    EXPECT_EQ(PowerLedColors.Count, 0);
    InitStackingOptionLists();
    EXPECT_EQ(PowerLedColors.Count, 5);
    EXPECT_EQ(AlarmRedLedColors.Count, 4);
    EXPECT_EQ(CopperPortLedColors.Count, 6);
    FreeStackingOptionLists();
    EXPECT_EQ(PowerLedColors.Count, 0);
    EXPECT_EQ(PowerLedColors.Items, nullptr);
}
