// The shared number readers: one table of cases each, run once in the C
// locale and once more under a locale whose decimal point is a comma.
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <string>

namespace {

// Shorthand for the widest limit, used by rows that test no range.
constexpr uint64_t U64Max = UINT64_MAX;

// One row for TryTextToUInt or TryHexToUInt: the text, the largest value allowed, whether reading
// succeeds and the value it must store.
struct UIntCase {
    const char* text;
    uint64_t max;
    bool ok;
    uint64_t value;
};

// Decimal text must be digits only: signs, blanks, separators and prefixes all fail, and leading
// zeros still read. One past max fails, as 4294967296 against a limit of 4294967295 shows.
const UIntCase DecimalCases[] = {
    {"0", U64Max, true, 0},
    {"161", U64Max, true, 161},
    {"007", U64Max, true, 7},
    {"18446744073709551615", U64Max, true, U64Max},
    {"18446744073709551616", U64Max, false, 0},
    {"4294967295", 4294967295u, true, 4294967295u},
    {"4294967296", 4294967295u, false, 0},
    {"", U64Max, false, 0},
    {"+1", U64Max, false, 0},
    {"-1", U64Max, false, 0},
    {" 1", U64Max, false, 0},
    {"1 ", U64Max, false, 0},
    {"1.5", U64Max, false, 0},
    {"1,5", U64Max, false, 0},
    {"0x10", U64Max, false, 0},
    {"12a", U64Max, false, 0},
};

// Hex digits of either case, with no 0x or $ prefix; 100 hex is 256 and so exceeds a max of 255.
const UIntCase HexCases[] = {
    {"0", U64Max, true, 0},
    {"1f", U64Max, true, 31},
    {"1F", U64Max, true, 31},
    {"FFFFFFFFFFFFFFFF", U64Max, true, U64Max},
    {"10000000000000000", U64Max, false, 0},
    {"100", 255, false, 0},
    {"", U64Max, false, 0},
    {"0x1F", U64Max, false, 0},
    {"$1F", U64Max, false, 0},
    {"-1", U64Max, false, 0},
    {"1G", U64Max, false, 0},
};

struct IntCase {
    const char* text;
    int64_t min, max;
    bool ok;
    int64_t value;
};

// Bounds are inclusive at both ends: INT64_MIN and INT32_MIN themselves read, one beyond either
// fails, and -1 fails against a minimum of 0. Only a single leading sign is allowed.
const IntCase SignedCases[] = {
    {"0", INT64_MIN, INT64_MAX, true, 0},
    {"-5", INT64_MIN, INT64_MAX, true, -5},
    {"+7", INT64_MIN, INT64_MAX, true, 7},
    {"-0", INT64_MIN, INT64_MAX, true, 0},
    {"9223372036854775807", INT64_MIN, INT64_MAX, true, INT64_MAX},
    {"-9223372036854775808", INT64_MIN, INT64_MAX, true, INT64_MIN},
    {"9223372036854775808", INT64_MIN, INT64_MAX, false, 0},
    {"-9223372036854775809", INT64_MIN, INT64_MAX, false, 0},
    {"2147483647", INT32_MIN, INT32_MAX, true, INT32_MAX},
    {"-2147483648", INT32_MIN, INT32_MAX, true, INT32_MIN},
    {"2147483648", INT32_MIN, INT32_MAX, false, 0},
    {"-2147483649", INT32_MIN, INT32_MAX, false, 0},
    {"-1", 0, 10, false, 0},
    {"", INT64_MIN, INT64_MAX, false, 0},
    {"-", INT64_MIN, INT64_MAX, false, 0},
    {"+-1", INT64_MIN, INT64_MAX, false, 0},
    {"--1", INT64_MIN, INT64_MAX, false, 0},
    {" 1", INT64_MIN, INT64_MAX, false, 0},
    {"1e3", INT64_MIN, INT64_MAX, false, 0},
};

struct RealCase {
    const char* text;
    bool ok;
    double value;
};

// TryTextToReal takes only finite decimal numbers that fill the whole text. 1e-400 underflows to 0
// and succeeds, while 1e400 overflows and fails; inf, nan, hex floats and a comma decimal are
// refused.
const RealCase RealCases[] = {
    {"1.5", true, 1.5},  {"-2.25", true, -2.25}, {"+0.5", true, 0.5},   {".5", true, 0.5},
    {"5.", true, 5},     {"1e3", true, 1000},    {"1E-3", true, 0.001}, {"40632.5", true, 40632.5},
    {"1e-400", true, 0}, {"1e400", false, 0},    {"1,5", false, 0},     {"", false, 0},
    {".", false, 0},     {"-", false, 0},        {"1e", false, 0},      {" 1.5", false, 0},
    {"1.5 ", false, 0},  {"inf", false, 0},      {"nan", false, 0},     {"0x1p3", false, 0},
    {"--1", false, 0},
};

struct ScanRealCase {
    const char* text;
    double value;
    size_t read;
};

// ScanReal reads the longest leading number after leading blanks or tabs and returns how many
// characters it used, 0 when none form a number. In 2.5e the dangling e is not taken (3 read), 0x
// reads as the 0 alone (1 read), overflow gives HUGE_VAL and hex and infinity forms are accepted.
const ScanRealCase ScanRealCases[] = {
    {"12", 12, 2},
    {"  -3.5x", -3.5, 6},
    {"abc", 0, 0},
    {"", 0, 0},
    {"1e3", 1000, 3},
    {"+.5", 0.5, 3},
    {"1,5", 1, 1},
    {"2.5e", 2.5, 3},
    {"\t7;", 7, 2},
    {"1e400", HUGE_VAL, 5},
    {"-1e400", -HUGE_VAL, 6},
    {"0.000e999", 0, 9},
    {"1e-999", 0, 6},
    {"-inf", -HUGE_VAL, 4},
    {"Infinity!", HUGE_VAL, 8},
    {"0x10", 16, 4},
    {"0x1.8p1", 3, 7},
    {"0x1p99999", HUGE_VAL, 9},
    {"0x1p-99999", 0, 10},
    {"0x", 0, 1},
    {"0xg", 0, 1},
    {"-", 0, 0},
    {".e1", 0, 0},
    {"i", 0, 0},
};

struct OidCase {
    const char* text;
    bool ok;
    std::vector<uint32_t> arcs;
};

// Arcs are unsigned 32-bit decimals between single dots. One leading dot is allowed and dropped,
// but empty arcs, a trailing dot, signs, blanks, letters and 4294967296 all fail.
const OidCase OidCases[] = {
    {"1.3.6.1", true, {1, 3, 6, 1}},
    {".1.3.6", true, {1, 3, 6}},
    {"7", true, {7}},
    {"1.4294967295", true, {1, 4294967295u}},
    {"1.4294967296", false, {}},
    {"0.9.10.99.100.999.1000.9999.10000.99999.100000.1000000.10000000.100000000.999999999.1000000000",
     true,
     {0, 9, 10, 99, 100, 999, 1000, 9999, 10000, 99999, 100000, 1000000, 10000000, 100000000, 999999999,
      1000000000}},
    {"1.99999999999", false, {}},
    {"1.3a", false, {}},

    {"", false, {}},
    {".", false, {}},
    {"1..3", false, {}},
    {"1.3.", false, {}},
    {"..1", false, {}},
    {"1.-3", false, {}},
    {"1.+3", false, {}},
    {"1. 3", false, {}},
    {"1.x", false, {}},
};

struct QuadCase {
    const char* text;
    bool ok;
    std::array<uint8_t, 4> quad;
};

// Exactly four decimal parts of 0 to 255; a leading zero, as in 010, still reads as ten.
const QuadCase QuadCases[] = {
    {"10.0.0.1", true, {10, 0, 0, 1}},
    {"255.255.255.255", true, {255, 255, 255, 255}},
    {"010.1.2.3", true, {10, 1, 2, 3}},
    {"256.1.1.1", false, {}},
    {"1.2.3", false, {}},
    {"1.2.3.4.5", false, {}},
    {"1.2.3.", false, {}},
    {"1.2..4", false, {}},
    {"1.2.3.-4", false, {}},
    {" 1.2.3.4", false, {}},
};

struct OctetsCase {
    const char* text;
    bool ok;
    std::string octets;
};

// An even count of hex digits with no separators or prefix; empty text is valid and gives no
// bytes, while abc fails for its odd length.
const OctetsCase OctetsCases[] = {
    {"", true, ""},       {"001B2c", true, std::string("\x00\x1B\x2C", 3)},
    {"FF", true, "\xFF"}, {"abc", false, ""},
    {"1b 2c", false, ""}, {"zz", false, ""},
    {"0x1B", false, ""},
};

// Each output starts at a marker value (99 or "unchanged"), so the checks show whether a failed
// read left its output untouched.
void CheckAll() {
    for (const auto& c : DecimalCases) {
        uint64_t v = 99;
        EXPECT_EQ(TryTextToUInt(c.text, c.max, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 99) << c.text;
    }
    for (const auto& c : HexCases) {
        uint64_t v = 99;
        EXPECT_EQ(TryHexToUInt(c.text, c.max, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 99) << c.text;
    }
    for (const auto& c : SignedCases) {
        int64_t v = 99;
        EXPECT_EQ(TryTextToInt(c.text, c.min, c.max, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 99) << c.text;
    }
    for (const auto& c : RealCases) {
        double v = 99;
        EXPECT_EQ(TryTextToReal(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 99) << c.text;
    }
    for (const auto& c : ScanRealCases) {
        double v = 99;
        EXPECT_EQ(ScanReal(c.text, v), c.read) << c.text;
        // Unlike the Try readers, ScanReal writes its result even when it reads nothing, storing
        // 0.
        EXPECT_EQ(v, c.value) << c.text;
    }
    double nan = 0;
    // NaN never compares equal, so it is checked outside the table: nan is taken (3 characters)
    // and +1 is left.
    EXPECT_EQ(ScanReal("nan+1", nan), 3u);
    EXPECT_TRUE(std::isnan(nan));
    for (const auto& c : OidCases) {
        std::vector<uint32_t> arcs;
        EXPECT_EQ(TryTextToOid(c.text, arcs), c.ok) << c.text;
        EXPECT_EQ(arcs, c.arcs) << c.text;
        uint32_t fixed[16] = {};
        // TextToOidArcs fills a fixed array and returns the count, 0 on any failure, so its arcs
        // must match the same table row.
        const size_t n = TextToOidArcs(c.text, fixed, 16);
        EXPECT_EQ(std::vector<uint32_t>(fixed, fixed + n), c.arcs) << c.text;
        if (c.ok) {
            std::string text = "x";
            AppendOidText(text, arcs.data(), arcs.size());
            // Writing the arcs back appends dotted text after the existing content without a
            // leading dot, so a parsed OID round-trips.
            EXPECT_EQ(text, "x" + std::string(c.text[0] == '.' ? c.text + 1 : c.text)) << c.text;
        }
    }
    uint32_t two[2];
    // Three arcs do not fit in two slots, and the read gives 0 rather than a partial count.
    EXPECT_EQ(TextToOidArcs("1.3.6", two, 2), 0u) << "more arcs than room";
    for (const auto& c : QuadCases) {
        std::array<uint8_t, 4> quad{9, 9, 9, 9};
        EXPECT_EQ(TryTextToDottedQuad(c.text, quad), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(quad, c.quad) << c.text;
        }
    }
    for (const auto& c : OctetsCases) {
        std::string octets = "unchanged";
        EXPECT_EQ(TryHexToOctets(c.text, octets), c.ok) << c.text;
        EXPECT_EQ(octets, c.ok ? c.octets : "unchanged") << c.text;
    }
}

TEST(NumberText, ReadersInTheCLocale) {
    CheckAll();
}

TEST(NumberText, ScanUIntTakesTheLeadingDigits) {
    struct Case {
        const char* text;
        size_t read;
        uint64_t value;
    };
    // ScanUInt reads leading digits only, with no sign. A value too large for 64 bits saturates at
    // U64Max while every digit still counts as read, 23 here.
    for (const Case& c : {Case{"12ab", 2, 12}, Case{"", 0, 0}, Case{"x1", 0, 0}, Case{"-1", 0, 0},
                          Case{"99999999999999999999999.", 23, U64Max}, Case{"007", 3, 7}}) {
        uint64_t v = 5;
        EXPECT_EQ(ScanUInt(c.text, v), c.read) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    EXPECT_EQ(HexDigitValue('a'), 10);
    EXPECT_EQ(HexDigitValue('F'), 15);
    EXPECT_EQ(HexDigitValue('9'), 9);
    EXPECT_EQ(HexDigitValue('g'), -1);
    // HexDigitValue gives -1 for any character that is not a hex digit, the terminator included.
    EXPECT_EQ(HexDigitValue('\0'), -1);
}

// Qt sets the process locale from the environment at start-up, so the
// program's numbers must read the same under a decimal comma. The locale
// comes from scripts/install-deps.sh.
TEST(NumberText, ReadersUnderADecimalComma) {
    // The locale name is copied before switching, since the next setlocale call may overwrite the
    // string it returns.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing: run scripts/install-deps.sh";
    // Confirms the switch took effect, so CheckAll really runs under a comma decimal point.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    CheckAll();
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
