/*
 * Tests the toolkit-style conversions: StrToInt and StrToInt64 with their exceptions, FloatToStr's
 * general format, CStrToDouble, date serials through EncodeDateTime, DecodeDateTime,
 * FormatDateTime and TryStrToDateTime, and the text helpers SameText, AnsiSameText, Trim and case
 * mapping. Most suites are parameterized tables instantiated with INSTANTIATE_TEST_SUITE_P, one
 * test per row. A separate test switches to a comma-decimal locale to show that the conversions
 * ignore it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "platform/SysUtils.h"

namespace {

struct IntCase {
    const char* text;
    bool valid;
    int value;
};

class StrToIntTest : public testing::TestWithParam<IntCase> {};

// Valid text must read the same through StrToInt and StrToIntDef. Invalid text must throw
// EConvertError with this exact message and make StrToIntDef return its default.
TEST_P(StrToIntTest, ReadsAsTheToolkitDoes) {
    const IntCase& c = GetParam();
    if (c.valid) {
        EXPECT_EQ(StrToInt(c.text), c.value);
        EXPECT_EQ(StrToIntDef(c.text, -77), c.value);
    } else {
        try {
            StrToInt(c.text);
            ADD_FAILURE() << "accepted '" << c.text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, "'" + std::string(c.text) + "' is not a valid integer value");
        }
        EXPECT_EQ(StrToIntDef(c.text, -77), -77);
    }
}

// Leading blanks are allowed but trailing ones are not; $, 0x and X mark hex, and a sign may come
// before the $. The range is 32-bit: $7FFFFFFF reads but $80000000 fails, as do 2147483648 and
// anything larger.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrToIntTest,
    testing::Values(IntCase{"0", true, 0}, IntCase{"161", true, 161}, IntCase{"-5", true, -5},
                    IntCase{"+7", true, 7}, IntCase{"007", true, 7}, IntCase{"  12", true, 12},
                    IntCase{"$1F", true, 31}, IntCase{"0x1f", true, 31}, IntCase{"X10", true, 16},
                    IntCase{"-$10", true, -16}, IntCase{"2147483647", true, 2147483647},
                    IntCase{"-2147483648", true, INT32_MIN}, IntCase{"$7FFFFFFF", true, INT32_MAX},
                    IntCase{"", false, 0}, IntCase{" ", false, 0}, IntCase{"-", false, 0},
                    IntCase{"$", false, 0}, IntCase{"0x", false, 0}, IntCase{"12 ", false, 0},
                    IntCase{"12a", false, 0}, IntCase{"1.5", false, 0}, IntCase{"1e3", false, 0},
                    IntCase{"--1", false, 0}, IntCase{"2147483648", false, 0},
                    IntCase{"-2147483649", false, 0}, IntCase{"$80000000", false, 0},
                    IntCase{"99999999999999999999", false, 0}, IntCase{"$G", false, 0}));

TEST(StrToInt64, FullRangeAndErrors) {
    EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(StrToInt64("4294967296"), 4294967296LL);
    EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
    EXPECT_THROW(StrToInt64("-9223372036854775809"), EConvertError);
    EXPECT_THROW(StrToInt64("1 "), EConvertError);
    // IntToStr must print INT64_MIN exactly, the one value whose magnitude has no positive int64
    // counterpart.
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(IntToStr(42), "42");
}

struct FloatCase {
    double value;
    const char* text;
};

class FloatToStrTest : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatToStrTest, GeneralFormatWith15Digits) {
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

// At most 15 significant digits, rounded, so 1234567890123456 becomes 1.23456789012346E15 and
// 0.1+0.2 prints as 0.3. Exponent form starts at 1E15 and below 0.00001, written with E and no
// plus sign or padding; negative zero prints as 0.
INSTANTIATE_TEST_SUITE_P(Cases, FloatToStrTest,
                         testing::Values(FloatCase{0, "0"}, FloatCase{-0.0, "0"}, FloatCase{1, "1"},
                                         FloatCase{-5, "-5"}, FloatCase{0.1, "0.1"}, FloatCase{1.5, "1.5"},
                                         FloatCase{-2.25, "-2.25"}, FloatCase{1e20, "1E20"},
                                         FloatCase{1e15, "1E15"}, FloatCase{1e14, "100000000000000"},
                                         FloatCase{123456789012345.0, "123456789012345"},
                                         FloatCase{1234567890123456.0, "1.23456789012346E15"},
                                         FloatCase{0.00001, "0.00001"}, FloatCase{0.000001, "1E-6"},
                                         FloatCase{1.5e-7, "1.5E-7"}, FloatCase{1.0 / 3, "0.333333333333333"},
                                         FloatCase{2.0 / 3, "0.666666666666667"}, FloatCase{0.1 + 0.2, "0.3"},
                                         FloatCase{40632.5, "40632.5"}, FloatCase{NAN, "NAN"},
                                         FloatCase{INFINITY, "INF"}, FloatCase{-INFINITY, "-INF"}));

TEST(FloatToStr, IgnoresTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // setlocale may return null, so C is the fallback to restore; the name is copied because the
    // next setlocale call may overwrite it.
    const std::string saved = previous ? previous : "C";
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing: run scripts/install-deps.sh";
    EXPECT_EQ(FloatToStr(1.5), "1.5");
    EXPECT_EQ(FloatToStr(1.5e-7), "1.5E-7");
    EXPECT_EQ(CStrToDouble("2.5"), 2.5);
    EXPECT_EQ(StrToInt("$1F"), 31);
    double dt = 0;
    EXPECT_TRUE(TryStrToDateTime("2011/03/21 14:05:09", dt));
    std::setlocale(LC_ALL, saved.c_str());
}

struct DoubleCase {
    const char* text;
    double value;
    size_t consumed;
};

class CStrToDoubleTest : public testing::TestWithParam<DoubleCase> {};

TEST_P(CStrToDoubleTest, ReadsLikeTheCLibrary) {
    const DoubleCase& c = GetParam();
    const char* end = nullptr;
    // end must point just past the characters used, at the start when nothing forms a number;
    // EXPECT_DOUBLE_EQ allows a few units in the last place.
    EXPECT_DOUBLE_EQ(CStrToDouble(c.text, &end), c.value);
    EXPECT_EQ(size_t(end - c.text), c.consumed);
}

INSTANTIATE_TEST_SUITE_P(Cases, CStrToDoubleTest,
                         testing::Values(DoubleCase{"12", 12, 2}, DoubleCase{"  -3.5x", -3.5, 6},
                                         DoubleCase{"abc", 0, 0}, DoubleCase{"", 0, 0},
                                         DoubleCase{"1e3", 1000, 3}, DoubleCase{"+.5", 0.5, 3}));

struct DateCase {
    int y, mo, d, h, mi, s, ms;
    double value;
};

class DateTimeTest : public testing::TestWithParam<DateCase> {};

TEST_P(DateTimeTest, EncodesAndDecodes) {
    const DateCase& c = GetParam();
    EXPECT_NEAR(EncodeDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms), c.value, 1e-9);
    int y, mo, d, h, mi, s, ms;
    DecodeDateTime(c.value, y, mo, d, h, mi, s, ms);
    EXPECT_EQ(std::vector<int>({y, mo, d, h, mi, s, ms}),
              std::vector<int>({c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms}));
}

// The integer part counts days from serial 0 and the fraction is the time of day: 12:00 adds 0.5,
// and 14:05:09 adds (14*3600+5*60+9)/86400 = 50709/86400. Decoding each serial must give back the
// same fields, milliseconds included.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateTimeTest,
    testing::Values(DateCase{1899, 12, 30, 0, 0, 0, 0, 0}, DateCase{1900, 1, 1, 0, 0, 0, 0, 2},
                    DateCase{1970, 1, 1, 12, 0, 0, 0, 25569.5}, DateCase{2000, 2, 29, 6, 0, 0, 0, 36585.25},
                    DateCase{2011, 3, 21, 14, 5, 9, 0, 40623 + (14 * 3600 + 5 * 60 + 9) / 86400.0},
                    DateCase{2024, 12, 31, 23, 59, 59, 999, 45657 + 86399.999 / 86400}));

TEST(DateTime, RoundingCarriesIntoTheNextDay) {
    int y, mo, d, h, mi, s, ms;
    // The fraction is under a microsecond short of a full day; rounding carries through seconds,
    // minutes and hours into the next day instead of giving 23:59:59 and 1000 ms.
    DecodeDateTime(40623.99999999999, y, mo, d, h, mi, s, ms);
    EXPECT_EQ(std::vector<int>({y, mo, d, h, mi, s, ms}), std::vector<int>({2011, 3, 22, 0, 0, 0, 0}));
}

struct FormatCase {
    const char* format;
    const char* text;
};

class FormatDateTimeTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatDateTimeTest, Formats) {
    const double t = EncodeDateTime(2011, 3, 21, 4, 5, 9, 7);
    EXPECT_EQ(FormatDateTime(GetParam().format, t), GetParam().text);
}

// Format letters are case-insensitive and a repeated letter pads with zeros. mm right after hh
// means minutes, not month, zzz gives three-digit milliseconds, and text in either kind of quote
// is copied without its quotes.
INSTANTIATE_TEST_SUITE_P(Cases, FormatDateTimeTest,
                         testing::Values(FormatCase{"hh:nn:ss", "04:05:09"},
                                         FormatCase{"yyyy/mm/dd hh:nn:ss", "2011/03/21 04:05:09"},
                                         FormatCase{"yy-m-d h:n:s", "11-3-21 4:5:9"},
                                         FormatCase{"hh:mm", "04:05"}, FormatCase{"zzz", "007"},
                                         FormatCase{"'at' hh \"o'clock\"", "at 04 o'clock"},
                                         FormatCase{"YYYY.MM.DD", "2011.03.21"}, FormatCase{"", ""}));

// The first and last second of the calendar format; NaN, infinities and
// anything beyond raise instead of feeding the calendar arithmetic.
TEST(FormatDateTime, OnlyTheYears1To9999HaveAText) {
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn:ss", EncodeDateTime(1, 1, 1, 0, 0, 0, 0)),
              "0001/01/01 00:00:00");
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn:ss", EncodeDateTime(9999, 12, 31, 23, 59, 59, 0)),
              "9999/12/31 23:59:59");
    // 2958466 and -693594 lie one day past the last and first serials of the years 1 to 9999, so
    // they throw along with the non-finite and huge values.
    for (double bad :
         {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300, 9.3e18, -9.3e18, 2958466.0, -693594.0})
        EXPECT_THROW(FormatDateTime("yyyy/mm/dd hh:nn:ss", bad), EConvertError) << bad;
}

struct DateTextCase {
    const char* text;
    bool ok;
    int y, mo, d, h, mi, s;
};

// The date alone, with hours and minutes, or with seconds; "-" or "/"
// between the date parts; only real dates of the years 1 to 9999.
TEST(TryStrToDateTime, ReadsDatesAndTimes) {
    // Surrounding blanks and runs of blanks between date and time are allowed, and a time needs at
    // least hours and minutes. Invalid calendar days, year 0, hour 24, extra fields, trailing
    // text, signs and an oversized year all fail.
    const DateTextCase cases[] = {
        {"2011/03/21 14:05:09", true, 2011, 3, 21, 14, 5, 9},
        {" 2011-3-21  14:05 ", true, 2011, 3, 21, 14, 5, 0},
        {"2011/03/21", true, 2011, 3, 21, 0, 0, 0},
        {"2000/02/29 00:00:00", true, 2000, 2, 29, 0, 0, 0},
        {"9999/12/31 23:59:59", true, 9999, 12, 31, 23, 59, 59},
        {"1900/02/29", false, 0, 0, 0, 0, 0, 0},
        {"2011/13/01", false, 0, 0, 0, 0, 0, 0},
        {"2011/04/31", false, 0, 0, 0, 0, 0, 0},
        {"0/01/01", false, 0, 0, 0, 0, 0, 0},
        {"10000/01/01", false, 0, 0, 0, 0, 0, 0},
        {"2011/03/21 24:00:00", false, 0, 0, 0, 0, 0, 0},
        {"2011/03/21 14", false, 0, 0, 0, 0, 0, 0},
        {"2011/03/21x", false, 0, 0, 0, 0, 0, 0},
        {"2011/03/21 14:05:09:01", false, 0, 0, 0, 0, 0, 0},
        {"2011/03/21 14:05:09x", false, 0, 0, 0, 0, 0, 0},
        {"2011/+3/21", false, 0, 0, 0, 0, 0, 0},
        {"99999999999999999999/01/01", false, 0, 0, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // value starts at -1, so a success that stored nothing would show in the comparison.
        double value = -1;
        EXPECT_EQ(TryStrToDateTime(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, EncodeDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s, 0)) << c.text;
        }
    }
}

struct TextCase {
    const char* a;
    const char* b;
    bool same;
    bool ansiSame;
};

class SameTextTest : public testing::TestWithParam<TextCase> {};

// SameText folds ASCII letters only, while AnsiSameText also matches the first high-byte pair in
// the table; neither matches the last high-byte pair.
TEST_P(SameTextTest, Compares) {
    EXPECT_EQ(SameText(GetParam().a, GetParam().b), GetParam().same);
    EXPECT_EQ(AnsiSameText(GetParam().a, GetParam().b), GetParam().ansiSame);
}

INSTANTIATE_TEST_SUITE_P(Cases, SameTextTest,
                         testing::Values(TextCase{"MD5", "md5", true, true},
                                         TextCase{"abc", "abd", false, false},
                                         TextCase{"ab", "abc", false, false}, TextCase{"", "", true, true},
                                         TextCase{"\xC4x", "\xE4X", false, true},
                                         TextCase{"\xD7", "\xF7", false, false}));

TEST(Trim, RemovesBlanksAndControlCharacters) {
    // Inner blanks survive, and text made only of blanks becomes empty.
    EXPECT_EQ(Trim(" \t 161 \r\n"), "161");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_EQ(Trim("a b"), "a b");
    EXPECT_EQ(UpperCase("now1"), "NOW1");
    EXPECT_EQ(LowerCase("TRUE"), "true");
}

} // namespace
