/*
 * Tests KvNumList, which parses delimited number text, and its lookups and range checks; also the
 * byte buffer KvBinaryString, which owns its bytes, and the checked integer power IntPower. Each
 * parse case checks the count and the values. It also checks that CountNumbers agrees with the
 * count without storing anything, and that an empty parse leaves Values null. Range cases use
 * unsigned lists, so a value too large for 32 bits must set Overflow instead of wrapping into the
 * range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "kvsnmp/KvNumList.h"
#include "platform/SysUtils.h"

namespace {

// Copies Count values starting at Values. With Count 0 and a null Values the result is an empty
// vector.
template <typename T> std::vector<T> Numbers(const KvNumList<T>& list) {
    return std::vector<T>(list.Values, list.Values + list.Count);
}

struct ParseCase {
    char delimiter;
    const char* text;
    std::vector<int> numbers;
};

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsNumbers) {
    const ParseCase& c = GetParam();
    KvNumList<int> list;
    list.Delimiter = c.delimiter;
    list.Parse(c.text);
    EXPECT_EQ(list.Count, int32_t(c.numbers.size()));
    EXPECT_EQ(Numbers(list), c.numbers);
    EXPECT_EQ(list.CountNumbers(c.text), list.Count);
    if (c.numbers.empty()) {
        EXPECT_EQ(list.Values, nullptr);
    }
}

// An empty field reads as 0, so "1,,2" gives 1, 0, 2, and a trailing delimiter adds a final 0. A
// field stops at its first non-digit, so "10.9" gives 10 and "2.5.7" gives 2. A leading zero is
// ignored, so "09" reads as 9.
INSTANTIATE_TEST_SUITE_P(Cases, ParseTest,
                         testing::Values(ParseCase{',', "1,3,4", {1, 3, 4}}, ParseCase{',', "", {}},
                                         ParseCase{',', "7", {7}}, ParseCase{',', "1,,2", {1, 0, 2}},
                                         ParseCase{',', "5,", {5, 0}}, ParseCase{',', ",5", {0, 5}},
                                         ParseCase{',', "10.9,3", {10, 3}}, ParseCase{',', "2.5.7,1", {2, 1}},
                                         ParseCase{'.', "1.3.6", {1, 3, 6}}, ParseCase{'-', "4-09", {4, 9}},
                                         ParseCase{',', "2147483647", {2147483647}}));

// The default delimiter is '.'. A later parse replaces the earlier list instead of appending to
// it, and parsing an empty std::string frees the list, leaving Values null.
TEST(NumList, NullTextAndReparse) {
    KvNumList<int> list;
    EXPECT_EQ(list.Delimiter, '.');
    list.Parse(nullptr);
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.CountNumbers(nullptr), 0);
    list.Delimiter = ',';
    list.Parse("1,2,3,4,5");
    list.Parse("9");
    EXPECT_EQ(Numbers(list), std::vector<int>{9});
    list.Parse(std::string());
    EXPECT_EQ(list.Count, 0);
    EXPECT_EQ(list.Values, nullptr);
}

// 3 sits at indexes 1 and 3, and the first one wins. A value that is not in the list gives -1.
TEST(NumList, IndexOfFindsFirst) {
    KvNumList<int> list;
    list.Delimiter = ',';
    list.Parse("1,3,4,3");
    EXPECT_EQ(list.IndexOf(3), 1);
    EXPECT_EQ(list.IndexOf(1), 0);
    EXPECT_EQ(list.IndexOf(2), -1);
}

struct RangeCase {
    const char* text;
    uint32_t minimum, maximum;
    bool inRange;
};

class RangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, ChecksEveryNumber) {
    KvNumList<unsigned int> list;
    list.Delimiter = ',';
    list.Parse(GetParam().text);
    EXPECT_EQ(list.AllInRange(GetParam().minimum, GetParam().maximum), GetParam().inRange) << GetParam().text;
}

// An empty list is in range for any bounds. 4294967297 is 2^32 + 1 and would wrap to 1. The
// overflow flag makes AllInRange false even for bounds 0..10, which would accept that wrapped 1.
INSTANTIATE_TEST_SUITE_P(Cases, RangeTest,
                         testing::Values(RangeCase{"1,4094", 1, 4094, true}, RangeCase{"0,5", 1, 4094, false},
                                         RangeCase{"1,5000", 0, 4094, false}, RangeCase{"", 1, 4094, true},
                                         RangeCase{"4294967295", 0, 4294967295u, true},
                                         // Too large for 32 bits: must not wrap into the range.
                                         RangeCase{"4294967297", 0, 4294967295u, false},
                                         RangeCase{"4294967297", 0, 10, false},
                                         RangeCase{"1,99999999999999999999999", 0, 4294967295u, false}));

// The value that is too large is stored clamped to 4294967295 and sets Overflow. The next parse
// clears the flag, so the new list checks normally.
TEST(NumList, OverflowClearsOnReparse) {
    KvNumList<unsigned int> list;
    list.Delimiter = ',';
    list.Parse("4294967296");
    EXPECT_TRUE(list.Overflow);
    EXPECT_EQ(list.Values[0], 4294967295u);
    list.Parse("5");
    EXPECT_FALSE(list.Overflow);
    EXPECT_TRUE(list.AllInRange(5, 5));
}

// The constructor copies the caller's bytes, so changing data afterwards does not reach a. Copy
// construction and assignment are deep, and self-assignment keeps the bytes. Assign with null and
// a negative length leaves Length 0 and Bytes null.
TEST(BinaryString, OwnsItsBytes) {
    KvBinaryString empty;
    EXPECT_EQ(empty.Length, 0);
    EXPECT_EQ(empty.Bytes, nullptr);

    uint8_t data[] = {1, 2, 3};
    KvBinaryString a(data, 3);
    data[0] = 9;
    KvBinaryString b = a;
    a.Bytes[1] = 7;
    EXPECT_EQ(std::vector<uint8_t>(b.Bytes, b.Bytes + b.Length), (std::vector<uint8_t>{1, 2, 3}));
    b = a;
    EXPECT_EQ(b.Bytes[1], 7);
    b = b;
    EXPECT_EQ(b.Length, 3);
    b.Assign(nullptr, -4);
    EXPECT_EQ(b.Length, 0);
    EXPECT_EQ(b.Bytes, nullptr);
    a.Clear();
    EXPECT_EQ(a.Length, 0);
}

struct PowerCase {
    int32_t base;
    uint32_t exponent;
    int32_t result;
};

class IntPowerTest : public testing::TestWithParam<PowerCase> {};

TEST_P(IntPowerTest, Computes) {
    EXPECT_EQ(IntPower(GetParam().base, GetParam().exponent), GetParam().result);
}

// Exponent 0 gives 1, even for base 0. Bases 1 and -1 settle huge exponents by their parity. -2 to
// the 31 is exactly INT32_MIN, so it fits.
INSTANTIATE_TEST_SUITE_P(Cases, IntPowerTest,
                         testing::Values(PowerCase{2, 0, 1}, PowerCase{2, 7, 128}, PowerCase{2, 30, 1 << 30},
                                         PowerCase{-2, 31, INT32_MIN}, PowerCase{-2, 3, -8},
                                         PowerCase{0, 0, 1}, PowerCase{0, 5, 0}, PowerCase{1, 4000000000u, 1},
                                         PowerCase{-1, 4000000001u, -1}, PowerCase{-1, 4000000000u, 1},
                                         PowerCase{10, 9, 1000000000}));

// Each pair is outside int32 range, so IntPower must throw an Exception with HelpContext -12.
// Reaching ADD_FAILURE means nothing was thrown.
TEST(IntPower, OverflowRaisesInsteadOfWrapping) {
    for (auto [base, exponent] :
         {std::pair{2, 31u}, std::pair{10, 10u}, std::pair{-2, 32u}, std::pair{3, 100u}}) {
        try {
            IntPower(base, exponent);
            ADD_FAILURE() << base << "^" << exponent;
        } catch (const Exception& e) {
            EXPECT_EQ(e.HelpContext, -12);
        }
    }
}

} // namespace
