// Number lists such as "1-3,7" against the 512-entry map and its 128-digit
// hex image, as the MSTP VLAN bitmap columns use them.
#include "gui/GUIValidators.h"
#include "platform/SysUtils.h"

#include <gtest/gtest.h>

namespace {

// Pads a leading hex part with '0' up to the full 128 digits, four bits each, so 512 entries in
// all. Image("") is the all-clear image, and Image("E2") sets bits only in the first byte.
std::string Image(const std::string& leadingHex) {
    return leadingHex + std::string(128 - leadingHex.size(), '0');
}

struct ListCase {
    const char* list;
    std::string image; // empty: the text stays as it was
};

class ListToHex : public testing::TestWithParam<ListCase> {};

TEST_P(ListToHex, GivesTheImageOfTheMap) {
    std::string text = GetParam().list;
    PortListToHex(text);
    // A case with an empty image expects PortListToHex to leave the text untouched, as for the
    // descending "7-3". Every other case expects the text to be replaced by the whole 128-digit
    // image.
    EXPECT_EQ(text, GetParam().image.empty() ? GetParam().list : GetParam().image) << GetParam().list;
}

// Entries map to bits most significant first: "1-3,7" sets 1110 0010, which is E2. Numbers past
// 512 fold back, so 513 lands on entry 1, 1024 on entry 512, and 2147483647 on entry 511, the 02
// of the last byte. A range that crosses 512, as 510-514, sets 510 to 512 (07 at the end) and 1 to
// 2 (C0 at the start). Empty items and 0 set nothing, and "1-3-9" gives the same image as "1-3".
INSTANTIATE_TEST_SUITE_P(
    Lists, ListToHex,
    testing::Values(ListCase{"1-3,7", Image("E2")}, ListCase{"513-515,519", Image("E2")},
                    ListCase{",1,,2,", Image("C0")}, ListCase{"1-2", Image("C0")}, ListCase{"7-3", ""},
                    ListCase{"", Image("")}, ListCase{"0", Image("")}, ListCase{"0-3", Image("E0")},
                    ListCase{"512", Image(std::string(126, '0') + "01")},
                    ListCase{"1024", Image(std::string(126, '0') + "01")}, ListCase{"1-3-9", Image("E0")},
                    ListCase{"1-512", std::string(128, 'F')}, ListCase{"1-2147483647", std::string(128, 'F')},
                    ListCase{"2147483647", Image(std::string(126, '0') + "02")},
                    ListCase{"510-514", "C0" + std::string(124, '0') + "07"}));

TEST(ListToHex, LongListsHaveNoLengthLimit) {
    std::string text;
    int last = 0;
    // Counts upward until the text is at least 200 characters long, so last ends as the highest
    // number written.
    while (text.size() < 200)
        text += (text.empty() ? "" : ",") + std::to_string(++last);
    ASSERT_GE(text.size(), 200u);
    PortListToHex(text);
    // Every number from 1 to last was set, so the map reads back as one single range.
    EXPECT_EQ(HexToPortList(text, 0, false), "1-" + std::to_string(last));
}

// Items that are no number are refused instead of being read as far as they
// go, and so are numbers beyond what the integer conversion takes (a range
// ending at the largest 64-bit number once never returned); the caller sees
// the conversion error.
TEST(ListToHex, NonNumericItemsRaiseTheConversionError) {
    for (const char* list : {"-1", "1,-3", "a", "1,x", "3-", "1 ", "+2", "0x10", "99999999999999999999999",
                             "2147483648", "1-2147483648", "1-4294967295", "1-18446744073709551615",
                             "18446744073709551615-18446744073709551615", "18446744073709551616"}) {
        std::string text = list;
        EXPECT_THROW(PortListToHex(text), EConvertError) << list;
        // A refused list leaves the caller's text exactly as it was.
        EXPECT_EQ(text, list);
    }
}

TEST(ListToHex, DescendingRangeKeepsEarlierItemsInTheMap) {
    // Entries 1 and 2 stay set after the descending 9-4 fails, and 5 after it is never reached.
    // Index 0 of the map holds entry 1.
    EXPECT_FALSE(ParsePortListText("1,2,9-4,5"));
    EXPECT_EQ(PortListMap[0], 1);
    EXPECT_EQ(PortListMap[1], 1);
    EXPECT_EQ(PortListMap[4], 0);
    // A successful parse starts from a cleared map, so entry 1 left over from the failed parse is
    // gone.
    EXPECT_TRUE(ParsePortListText("5"));
    EXPECT_EQ(PortListMap[0], 0);
    EXPECT_EQ(PortListMap[4], 1);
}

struct HexCase {
    std::string hex;
    // Which 512-entry block the image numbers: block 1 starts at 513, and block 7 at 3585 (7 × 512
    // + 1).
    int block;
    // When true, the result ends with the hex text itself in brackets.
    bool bracket;
    std::string list;
};

class HexToList : public testing::TestWithParam<HexCase> {};

TEST_P(HexToList, NumbersTheSetBitsWithinTheBlock) {
    const HexCase& c = GetParam();
    EXPECT_EQ(HexToPortList(c.hex, c.block, c.bracket), c.list);
}

// An all-clear image reads back as "0", and hex digits may be lower case. A trailing single digit
// is ignored ("E2F"). An unreadable pair counts as no entries but still takes its eight places, so
// 80 after "zz" gives 9.
INSTANTIATE_TEST_SUITE_P(Lists, HexToList,
                         testing::Values(HexCase{Image(""), 0, false, "0"},
                                         HexCase{Image("03"), 0, false, "7-8"},
                                         HexCase{Image("01"), 0, false, "8"},
                                         HexCase{"80" + std::string(124, '0') + "01", 0, false, "1,512"},
                                         HexCase{Image("E2"), 1, false, "513-515,519"},
                                         HexCase{Image("E2"), 7, false, "3585-3587,3591"},
                                         HexCase{"E2", 0, true, "1-3,7[E2]"},
                                         HexCase{"e2", 0, false, "1-3,7"}, HexCase{"E2F", 0, false, "1-3,7"},
                                         HexCase{"zz80", 0, false, "9"}, HexCase{"", 0, true, "0[]"}));

TEST(HexToList, ReadsBackWhatTheListBecame) {
    for (const char* list : {"1-3,7", "1,512", "2,4,6-100,300-301", "0"}) {
        std::string text = list;
        PortListToHex(text);
        // Each list is already in the compact form HexToPortList writes, with ranges joined by '-'
        // and items by ','. That is why it round-trips unchanged.
        EXPECT_EQ(HexToPortList(text, 0, false), list);
    }
}

TEST(PortBits, OnlyEntriesOfOneCount) {
    const int32_t entries[8] = {1, 0, 2, 0, -1, 0, 0, 1};
    // Only entries equal to 1 count, and the first entry is the highest bit. A 1 at positions 0
    // and 7 gives 0x81, while 2 and -1 set nothing.
    EXPECT_EQ(PortBitsToByte(entries), 0x81);
}

} // namespace
