/*
 * Tests a map, built from a row table, from an LED state byte to a colour. Rows are read up to the
 * {0, -1} row, which is not counted, and each value keeps only its low byte. A lookup returns the
 * first row with that exact byte, and here a byte with no row gets clBlack whatever the off or
 * absent colour. AppendRows adds rows, Construct replaces the rows and masks, and Destroy empties
 * the map.
 */
#include <gtest/gtest.h>

#include "kvsnmp/KvSNMPLedColorMapList.h"
#include "vcl/Graphics.h"

namespace {

// Value 1 appears twice to show that the first row wins, and 0x105 to show that the high bits are
// dropped.
constexpr KvSNMPLedColorDef Rows[] = {{0, clBlack}, {1, clLime}, {0x105, clRed}, {1, clBlue}, {0, -1}};

} // namespace

TEST(KvSNMPLedColorMapList, EmptyMapAndNullRows) {
    EXPECT_EQ(KvSNMPLedColorMapList::CountRows(nullptr), 0);
    KvSNMPLedColorMapList map(nullptr, 7, 0, clBlack, clBlack);
    EXPECT_EQ(map.Count, 0);
    EXPECT_EQ(map.IndexOfValue(0), -1);
    EXPECT_EQ(map.ColorOf(0), clBlack);
}

TEST(KvSNMPLedColorMapList, LooksUpTheLowByteFirstMatchWins) {
    KvSNMPLedColorMapList map(Rows, 7, 2, clNavy, -1);
    EXPECT_EQ(map.ValueMask, 7);
    EXPECT_EQ(map.BlinkMask, 2);
    EXPECT_EQ(map.OffColor, clNavy);
    EXPECT_EQ(map.AbsentColor, -1);
    ASSERT_EQ(map.Count, 4);
    EXPECT_EQ(map.Items[2].Value, 5); // 0x105 keeps only its low byte

    struct Case {
        uint8_t Value;
        int Index;
        TColor Color;
    };
    const Case cases[] = {
        {0, 0, clBlack}, {1, 1, clLime}, {5, 2, clRed}, {4, -1, clBlack}, {0x05 | 0x80, -1, clBlack}};
    for (const Case& c : cases) {
        EXPECT_EQ(map.IndexOfValue(c.Value), c.Index) << int(c.Value);
        EXPECT_EQ(map.ColorOf(c.Value), c.Color) << int(c.Value);
    }
}

TEST(KvSNMPLedColorMapList, AppendAddsAndConstructReplaces) {
    KvSNMPLedColorMapList map(Rows, 7, 0, clBlack, clBlack);
    const KvSNMPLedColorDef more[] = {{6, clYellow}, {0, -1}};
    map.AppendRows(more);
    ASSERT_EQ(map.Count, 5);
    EXPECT_EQ(map.ColorOf(6), clYellow);
    EXPECT_EQ(map.ColorOf(1), clLime);

    map.Construct(more, 3, 1, clWhite, clGray);
    EXPECT_EQ(map.Count, 1);
    EXPECT_EQ(map.ColorOf(1), clBlack);
    EXPECT_EQ(map.ValueMask, 3);
    EXPECT_EQ(map.AbsentColor, clGray);

    map.Destroy();
    EXPECT_EQ(map.Count, 0);
    EXPECT_EQ(map.Items, nullptr);
}

// A global map starts empty without running any code.
constinit KvSNMPLedColorMapList GlobalMap;

TEST(KvSNMPLedColorMapList, ConstantEmptyState) {
    EXPECT_EQ(GlobalMap.Count, 0);
    GlobalMap.Construct(Rows, 7, 7, clBlack, clBlack);
    EXPECT_EQ(GlobalMap.Count, 4);
    GlobalMap.Destroy();
    EXPECT_EQ(GlobalMap.Count, 0);
}
