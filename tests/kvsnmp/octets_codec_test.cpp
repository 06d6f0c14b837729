// Binary images of value texts by syntax, part extraction, and the hex port
// bitmap conversions.
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPOctets.h"
#include "kvsnmp/KvSNMPVarDef.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

KvOctets Hex(const std::string& text) {
    return HexTextToOctets(text);
}

// The code of the library error raised by f, or nullopt when none is raised.
template <typename F> std::optional<int32_t> RaisedCode(F&& f) {
    // Only EKvSNMPError is caught, so any other exception escapes and fails the test. This
    // includes the EConvertError that BadDateTimeTextIsAConversionError expects.
    try {
        f();
    } catch (const EKvSNMPError& e) {
        // Each raised error must carry the library's standard message for its code, so a test that
        // checks only the code also checks the text.
        EXPECT_EQ(e.Message, KvErrorMessage(e.Code()));
        return e.Code();
    }
    return std::nullopt;
}

// One row of the text-to-image table: value text, syntax, and the expected octets as
// OctetsToHexText writes them, in uppercase.
struct TextCase {
    const char* text;
    uint32_t syntax;
    const char* octets; // hex
};

class TextToOctets : public testing::TestWithParam<TextCase> {};

TEST_P(TextToOctets, GivesTheImageOfItsSyntax) {
    const TextCase& c = GetParam();
    // The image is printed as hex before comparing, so a failure shows both byte strings. The
    // streamed text and syntax identify the row.
    EXPECT_EQ(OctetsToHexText(ValueTextToOctets(c.text, c.syntax)), c.octets) << c.text << " / " << c.syntax;
}

// Worked rows: integer "-2" gives four little-endian bytes FEFFFFFF, while uint16 "1000" gives
// big-endian 03E8. Timeticks "0:00:01.05" is 105 hundredths, 0x69, so 69000000; one day is 8640000
// = 0x83D600, so 00D68300. An odd-length octet string "abc" gains a leading zero digit. Only
// lowercase "true" sets a boolean. The datetime year 2011 is big-endian 07DB. The bcdatetime noon
// is the double 36526.5.
INSTANTIATE_TEST_SUITE_P(
    Octets, TextToOctets,
    testing::Values(
        TextCase{"(NULL)", integer, ""}, TextCase{"(NULL)", octetstr, ""}, TextCase{"(NULL)", null, ""},
        TextCase{"(NOTDONE)", integer, ""}, TextCase{"(NOTDONE)", counter64, ""},
        TextCase{"(NOTDONE)", octetstr, ""}, TextCase{"(NOTDONE)", bitlist, ""},
        TextCase{"(NOTDONE)", displaystr, ""}, TextCase{"(NOTDONE)", datetime, ""},
        TextCase{"(NOTDONE)", bcdatetime, ""}, TextCase{"(NOTDONE)", inetaddress, ""},
        // A text without a value gives no octets before its syntax is looked at.
        TextCase{"(NULL)", 0, ""}, TextCase{"(NOTDONE)", 99, ""}, TextCase{"-2", integer, "FEFFFFFF"},
        TextCase{"", integer, "00000000"}, TextCase{" 7 ", integer, "07000000"},
        TextCase{"1000", uint16, "03E8"}, TextCase{"-1", int16, "FFFF"},
        TextCase{"true", boolean, "01000000"}, TextCase{"TRUE", boolean, "00000000"},
        TextCase{"4294967295", counter, "FFFFFFFF"}, TextCase{"65536", guage, "00000100"},
        TextCase{"1b 2c", octetstr, "1B2C"}, TextCase{"abc", octetstr, "0ABC"},
        TextCase{"zz", octetstr, "00"}, TextCase{"E8", bitlist, "E8"},
        TextCase{"1.3.6.1", objectid, "01000000030000000600000001000000"},
        TextCase{".1.3", objectid, "0100000003000000"}, TextCase{"10.1.2.3", ipaddress, "0A010203"},
        TextCase{"1 day 0:00:00.00", timeticks, "00D68300"}, TextCase{"0:00:01.05", timeticks, "69000000"},
        TextCase{"4294967296", counter64, "0000000001000000"},
        TextCase{"18446744073709551615", counter64, "FFFFFFFFFFFFFFFF"},
        TextCase{"1.5", double_, "000000000000F83F"}, TextCase{"001122334455", macaddress, "001122334455"},
        TextCase{"2011-3-21,14:5:9.0,+8:0", datetime, "07DB03150E0509002B0800"},
        TextCase{"2011-3-21,14:5:9.3,-5:30", datetime, "07DB03150E0509032D051E"},
        TextCase{"2000/01/01 12:00:00", bcdatetime, "00000000D0D5E140"}, TextCase{"ab", displaystr, "6162"},
        TextCase{"", displaystr, ""},
        TextCase{"fe800000000000000000000000000001", ipv6address, "FE800000000000000000000000000001"},
        TextCase{"10.1.2.3", inetaddress, "0A010203"},
        TextCase{"20010DB8000000000000000000000001", inetaddress, "20010DB8000000000000000000000001"},
        TextCase{"(NULL)", inetaddress, "000000"}, TextCase{"true", bool8, "01"},
        TextCase{"yes", bool8, "00"}, TextCase{"-1", int8, "FF"}, TextCase{"200", int8, "C8"},
        TextCase{"255", uint8, "FF"}, TextCase{"true", bool16, "0001"}));

// The reverse table: stored octets as hex, the syntax to read them with, and the text expected
// back.
struct OctetsCase {
    const char* octets; // hex
    uint32_t syntax;
    const char* text;
};

class OctetsToText : public testing::TestWithParam<OctetsCase> {};

TEST_P(OctetsToText, ReadsTheImageBack) {
    const OctetsCase& c = GetParam();
    EXPECT_EQ(OctetsToValueText(Hex(c.octets), c.syntax), c.text) << c.octets << " / " << c.syntax;
}

// Reading takes only the bytes its syntax needs: a trailing 99 after an integer and a fifth
// inetaddress byte are ignored. A display string stops at its first zero byte ("610062" reads
// "a"). An object id drops a trailing partial arc, so "010000" reads "". Boolean 02000000 still
// reads "true". Empty input reads "(NULL)" for most syntaxes, but "" for displaystr.
INSTANTIATE_TEST_SUITE_P(
    Octets, OctetsToText,
    testing::Values(
        OctetsCase{"", integer, "(NULL)"}, OctetsCase{"", macaddress, "(NULL)"},
        OctetsCase{"", displaystr, ""}, OctetsCase{"01", null, "(NULL)"}, OctetsCase{"", null, "(NULL)"},
        OctetsCase{"", 99, "(NULL)"}, OctetsCase{"FEFFFFFF", integer, "-2"},
        OctetsCase{"FEFFFFFF99", integer, "-2"}, OctetsCase{"FFFFFFFF", counter, "4294967295"},
        OctetsCase{"02000000", boolean, "true"}, OctetsCase{"00000000", boolean, "false"},
        OctetsCase{"FFFE", int16, "65534"}, OctetsCase{"03E8", uint16, "1000"},
        OctetsCase{"0100", bool16, "true"}, OctetsCase{"FF", int8, "-1"}, OctetsCase{"80", int8, "-128"},
        OctetsCase{"FF", uint8, "255"}, OctetsCase{"00", bool8, "false"},
        OctetsCase{"001B2C", octetstr, "001B2C"}, OctetsCase{"00112233445566", macaddress, "00112233445566"},
        OctetsCase{"0A010203", inetaddress, "10.1.2.3"}, OctetsCase{"0A01020304", inetaddress, "10.1.2.3"},
        OctetsCase{"20010DB8000000000000000000000001", inetaddress, "20010DB8000000000000000000000001"},
        OctetsCase{"0A0102030405", ipaddress, "10.1.2.3"},
        OctetsCase{"00D68300", timeticks, "1 day 0:00:00.00"},
        OctetsCase{"00000000", timeticks, "0:00:00.00"},
        OctetsCase{"FFFFFFFFFFFFFFFF", counter64, "18446744073709551615"},
        OctetsCase{"0100000003000000060000", objectid, "1.3"}, OctetsCase{"010000", objectid, ""},
        OctetsCase{"610062", displaystr, "a"}, OctetsCase{"000000000000F83F", double_, "1.5"},
        OctetsCase{"00000000D0D5E140", bcdatetime, "2000/01/01 12:00:00"},
        OctetsCase{"07DB03150E0509002B0800", datetime, "2011-3-21,14:5:9.0,+8:0"},
        OctetsCase{"07DB03150E050900000000", datetime, "2011-3-21,14:5:9.0"}));

// A text that must come back unchanged after encoding and decoding with the same syntax.
struct RoundTripCase {
    uint32_t syntax;
    const char* text;
};

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, TextSurvivesItsImage) {
    const RoundTripCase& c = GetParam();
    EXPECT_EQ(OctetsToValueText(ValueTextToOctets(c.text, c.syntax), c.syntax), c.text);
}

// The limits matter here: the integer extremes, a counter64 above the signed range, and int8
// "-128" all have to survive. Doubles such as "0.1" must be written back in their shortest form,
// not with the binary error showing.
INSTANTIATE_TEST_SUITE_P(
    Octets, RoundTrip,
    testing::Values(RoundTripCase{integer, "-2147483648"}, RoundTripCase{integer, "2147483647"},
                    RoundTripCase{uinteger, "4294967295"}, RoundTripCase{timeticks, "2 days, 1:02:03.04"},
                    RoundTripCase{timeticks, "23:59:59.99"}, RoundTripCase{counter64, "12345678901234567890"},
                    RoundTripCase{double_, "0.1"}, RoundTripCase{double_, "-2.5"},
                    RoundTripCase{objectid, "1.3.6.1.4.1.171"}, RoundTripCase{ipaddress, "192.168.0.1"},
                    RoundTripCase{macaddress, "00AB12CD34EF"},
                    RoundTripCase{datetime, "2011-3-21,14:5:9.0,-5:30"},
                    RoundTripCase{bcdatetime, "1999/12/31 23:59:59"}, RoundTripCase{displaystr, "port 1/2"},
                    RoundTripCase{inetaddress, "10.0.0.254"}, RoundTripCase{int16, "65535"},
                    RoundTripCase{int8, "-128"}, RoundTripCase{uint8, "0"}));

// A text and syntax that must be refused, with the library code expected. In these rows, -518
// covers unreadable or out-of-range values and -511 an unknown syntax.
struct RefusedText {
    std::string text;
    uint32_t syntax;
    int32_t code;
};

class TextRefused : public testing::TestWithParam<RefusedText> {};

// Texts that are no value of their syntax are refused instead of being sent
// as whatever their first characters read as.
TEST_P(TextRefused, RaisesBeforeAnyOctetIsMade) {
    const RefusedText& c = GetParam();
    // RaisedCode yields nullopt when nothing is raised, so a text that encodes without error fails
    // this comparison instead of passing silently.
    EXPECT_EQ(RaisedCode([&] { ValueTextToOctets(c.text, c.syntax); }), c.code)
        << c.text << " / " << c.syntax;
}

// Range checks are per syntax: 2147483648 overflows integer, 256 overflows uint8, and 4294967296
// overflows an object id arc. Partial reads are refused as well: "12a", "- 1", "1..2", and a
// double followed by an embedded NUL and junk. The NOTDONE marker is matched exactly, so
// "(notdone)" is no value.
INSTANTIATE_TEST_SUITE_P(
    Octets, TextRefused,
    testing::Values(RefusedText{"abc", integer, -518}, RefusedText{"12a", integer, -518},
                    RefusedText{"2147483648", integer, -518}, RefusedText{"-2147483649", integer, -518},
                    RefusedText{"-1", counter, -518}, RefusedText{"4294967296", guage, -518},
                    RefusedText{"99999999999999999999999", uinteger, -518},
                    RefusedText{"18446744073709551621", integer, -518}, RefusedText{"- 1", integer, -518},
                    RefusedText{"1 2", counter, -518}, RefusedText{"-", integer, -518},
                    RefusedText{"256", uint8, -518}, RefusedText{"-129", int8, -518},
                    RefusedText{"65536", uint16, -518}, RefusedText{"-1", uint16, -518},
                    RefusedText{"-1", counter64, -518}, RefusedText{"18446744073709551616", counter64, -518},
                    RefusedText{"1e400", double_, -518}, RefusedText{"x", double_, -518},
                    RefusedText{"1.2.x", objectid, -518}, RefusedText{"1..2", objectid, -518},
                    RefusedText{"1.4294967296", objectid, -518}, RefusedText{"10.1.2.300", ipaddress, -518},
                    RefusedText{"10.1.2.300", inetaddress, -518},
                    RefusedText{"500 days, 0:00:00.00", timeticks, -518},
                    RefusedText{"(NOTDONE?)", integer, -518}, RefusedText{"(notdone)", uinteger, -518},
                    RefusedText{"1", 99, -511}, RefusedText{"", 0, -511},
                    RefusedText{std::string("1.5\0junk", 8), double_, -518}));

// Dates are checked against the calendar, 2001 having no February 29. Hour 24, a missing time
// after a bad month, and trailing text after a valid date are also refused. Here the failure is
// EConvertError, not a library code.
TEST(TextRefused, BadDateTimeTextIsAConversionError) {
    const std::string texts[] = {"2001/02/29 00:00:00", "2000/13/01", "2000/01/01 24:00:00", "noon",
                                 "2000/01/01 12:00:00 and more", std::string("2000/01/01\0junk", 15)};
    for (const std::string& text : texts)
        EXPECT_THROW(ValueTextToOctets(text, bcdatetime), EConvertError) << text;
}

// A byte part of a column that ended during a walk shows as no value rather
// than as an error in the status line.
TEST(OctetPart, ColumnEndedDuringAWalkGivesAnEmptyPart) {
    // Every part syntax, whether fixed or variable width, must give the same empty result from a
    // NOTDONE source.
    for (uint32_t partSyntax : {uint8, uint16, integer, bool8, octetstr}) {
        // "(NOTDONE)" as octetstr encodes to no octets, so offset 2 lies past the end. The empty
        // source still gives an empty part rather than raising -519.
        KvOctets part = ExtractOctetPart(ValueTextToOctets("(NOTDONE)", octetstr), 2, partSyntax);
        EXPECT_TRUE(part.empty()) << partSyntax;
        EXPECT_EQ(OctetsToValueText(part, partSyntax), "(NULL)") << partSyntax;
    }
}

// Hex octets that are shorter than their syntax needs: one byte short of a MAC, an integer, a
// counter64 and so on.
struct ShortCase {
    const char* octets;
    uint32_t syntax;
};

class TooFewOctets : public testing::TestWithParam<ShortCase> {};

TEST_P(TooFewOctets, RaiseBadValue) {
    // Reading too few octets raises -518 rather than padding the missing bytes with zeros.
    EXPECT_EQ(RaisedCode([&] { OctetsToValueText(Hex(GetParam().octets), GetParam().syntax); }), -518);
}

INSTANTIATE_TEST_SUITE_P(Octets, TooFewOctets,
                         testing::Values(ShortCase{"0011223344", macaddress}, ShortCase{"010203", integer},
                                         ShortCase{"0102", ipaddress}, ShortCase{"01020304050607", counter64},
                                         ShortCase{"07DB03150E0509000000", datetime},
                                         ShortCase{"000102030405060708090A0B0C0D0E", ipv6address},
                                         ShortCase{"0A0102", inetaddress}, ShortCase{"03", uint16},
                                         ShortCase{"01", bool16}, ShortCase{"0102030405", double_}));

TEST(OctetsToText, NoDateOutsideTheCalendarAndUnknownSyntax) {
    // A bcdatetime is read from an IEEE double, and NaN and infinity name no calendar date. Both
    // raise -518 rather than producing text.
    EXPECT_EQ(RaisedCode([] { OctetsToValueText(Hex("000000000000F87F"), bcdatetime); }), -518); // NaN
    EXPECT_EQ(RaisedCode([] { OctetsToValueText(Hex("000000000000F07F"), bcdatetime); }), -518); // +inf
    EXPECT_EQ(RaisedCode([] { OctetsToValueText(Hex("00"), 99); }), -511);
}

// One extraction: source octets, the byte offset of the part, and the part's syntax, which sets
// how many bytes are cut.
struct PartCase {
    const char* octets;
    int32_t offset;
    uint32_t syntax;
    const char* part; // hex, or nullptr when -519 is raised
};

class OctetPart : public testing::TestWithParam<PartCase> {};

TEST_P(OctetPart, CutsItsLengthFromTheOffset) {
    const PartCase& c = GetParam();
    // A null expected part marks rows where extraction must raise -519 instead of returning bytes.
    if (c.part)
        EXPECT_EQ(OctetsToHexText(ExtractOctetPart(Hex(c.octets), c.offset, c.syntax)), c.part);
    else
        EXPECT_EQ(RaisedCode([&] { ExtractOctetPart(Hex(c.octets), c.offset, c.syntax); }), -519);
}

// The part must fit: uint16 at offset 4 of six bytes gives 0405, but offset 5 raises. A negative
// offset raises too. An empty source gives an empty part for any offset or syntax. Octet and
// display strings take the rest from the offset, which is empty at or past the end. An inetaddress
// takes all sixteen bytes of a sixteen-byte source at offset 0, four bytes at offset 1 of six, and
// raises at offsets 3 or 1 there.
INSTANTIATE_TEST_SUITE_P(
    Octets, OctetPart,
    testing::Values(PartCase{"000102030405", 5, uint16, nullptr}, PartCase{"000102030405", 4, uint16, "0405"},
                    PartCase{"000102030405", 1, uint16, "0102"}, PartCase{"000102030405", 5, uint8, "05"},
                    PartCase{"000102030405", 6, uint8, nullptr}, PartCase{"000102030405", -1, uint8, nullptr},
                    PartCase{"", 3, uint16, ""}, PartCase{"", 0, 99, ""}, PartCase{"0102", 0, null, ""},
                    PartCase{"00010203", 2, octetstr, "0203"}, PartCase{"00010203", 4, octetstr, ""},
                    PartCase{"00010203", 40, displaystr, ""}, PartCase{"00010203", 0, integer, "00010203"},
                    PartCase{"000102", 0, integer, nullptr},
                    PartCase{"0001020304050607", 0, counter64, "0001020304050607"},
                    PartCase{"0A0102030405", 1, inetaddress, "01020304"},
                    PartCase{"0A0102030405", 3, inetaddress, nullptr},
                    PartCase{"000102030405060708090A0B0C0D0E0F", 0, inetaddress,
                             "000102030405060708090A0B0C0D0E0F"},
                    PartCase{"000102030405060708090A0B0C0D0E0F", 1, inetaddress, nullptr},
                    PartCase{"00112233445566", 1, macaddress, "112233445566"},
                    PartCase{"07DB03150E050900000000", 0, datetime, "07DB03150E050900000000"}));

TEST(OctetPart, UnknownPartSyntax) {
    EXPECT_EQ(RaisedCode([] { ExtractOctetPart(Hex("00"), 0, 99); }), -511);
}

// A hex port bitmap, whether the bracketed hex is appended, and the port list text expected.
struct BitmapCase {
    const char* hex;
    bool withBitmap;
    const char* list;
};

class BitmapToList : public testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapToList, WritesRunsOfSetPorts) {
    const BitmapCase& c = GetParam();
    EXPECT_EQ(BitmapToPortList(c.hex, c.withBitmap), c.list);
}

// Ports count from 1 at the high bit of the first byte: E8 is 11101000, giving "1-3,5", and 0180
// sets ports 8 and 9. Consecutive ports collapse into ranges. No set bit, or no text at all, gives
// "0". A trailing odd digit is dropped ("ff0" gives "1-8"). An unreadable pair counts as zero, so
// in "zz40" only port 10 is set.
INSTANTIATE_TEST_SUITE_P(Ports, BitmapToList,
                         testing::Values(BitmapCase{"00", false, "0"}, BitmapCase{"", false, "0"},
                                         BitmapCase{"FF", true, "1-8[FF]"}, BitmapCase{"00", true, "0[00]"},
                                         BitmapCase{"E8", false, "1-3,5"}, BitmapCase{"0180", false, "8-9"},
                                         BitmapCase{"8001", false, "1,16"}, BitmapCase{"ff0", false, "1-8"},
                                         BitmapCase{"zz40", false, "10"}, BitmapCase{"A5", false, "1,3,6,8"},
                                         BitmapCase{"FFFF", false, "1-16"}));

// A port list, a template whose hex length fixes how many ports exist, and the expected bitmap.
struct ListCase {
    const char* list;
    const char* templateHex;
    const char* bitmap; // nullptr: the list does not convert
};

class ListToBitmap : public testing::TestWithParam<ListCase> {};

TEST_P(ListToBitmap, SetsTheBitsOfEveryItem) {
    const ListCase& c = GetParam();
    // The sentinel shows that a refused list leaves the output string unchanged.
    std::string hex = "untouched";
    bool ok = PortListToBitmap(c.list, c.templateHex, hex);
    if (c.bitmap) {
        EXPECT_TRUE(ok) << c.list;
        EXPECT_EQ(hex, c.bitmap) << c.list;
        // The checked variant must agree with the boolean one on every accepted list.
        EXPECT_EQ(PortListToBitmapChecked(c.list, c.templateHex), c.bitmap);
    } else {
        EXPECT_FALSE(ok) << c.list;
        EXPECT_EQ(hex, "untouched");
        EXPECT_EQ(RaisedCode([&] { PortListToBitmapChecked(c.list, c.templateHex); }), -518) << c.list;
    }
}

// The template width bounds the ports: "9" fails against one byte, while "12" fits three hex
// digits and sets the last bit, giving "001". Output keeps the template's digit count and is
// lowercase. "all" sets every bit but "All" is refused. Spaces around "-" and "," are allowed. "0"
// is accepted alone but not within a list. Reversed, open, or doubled ranges are refused, as is
// any number beyond the ports, however large.
INSTANTIATE_TEST_SUITE_P(Ports, ListToBitmap,
                         testing::Values(ListCase{"all", "0000", "ffff"}, ListCase{"All", "0000", nullptr},
                                         ListCase{"1-3,5", "00", "e8"}, ListCase{"8-9", "0000", "0180"},
                                         ListCase{"16,1", "0000", "8001"}, ListCase{"1 - 2, 4", "00", "d0"},
                                         ListCase{"0", "0000", "0000"}, ListCase{"", "00", "00"},
                                         ListCase{"1-4", "000", "f00"}, ListCase{"12", "000", "001"},
                                         ListCase{"3-2", "00", nullptr}, ListCase{"9", "00", nullptr},
                                         ListCase{"0,3", "00", nullptr}, ListCase{"1,,2", "00", nullptr},
                                         ListCase{"-3", "00", nullptr}, ListCase{"3-", "00", nullptr},
                                         ListCase{"1:2", "00", nullptr}, ListCase{"2x", "00", nullptr},
                                         ListCase{"1-2-3", "00", nullptr},
                                         ListCase{"1-4294967297", "00", nullptr},
                                         ListCase{"99999999999999999999999", "00", nullptr},
                                         ListCase{"1", "", nullptr}));

TEST(ListToBitmap, ReadsBackWhatTheListViewShows) {
    for (const char* hex : {"00000000", "E8000001", "FFFFFFFF", "01800000"}) {
        std::string bitmap;
        // A list made from the bitmap, with that same bitmap as template, must give the bitmap
        // back. The lowercase result is passed through the octet conversions so that it compares
        // with the uppercase input.
        ASSERT_TRUE(PortListToBitmap(BitmapToPortList(hex, false), hex, bitmap)) << hex;
        EXPECT_EQ(OctetsToHexText(HexTextToOctets(bitmap)), hex);
    }
}

// The cell text may be a port list followed by the bitmap in brackets, or the bare bitmap.
TEST(BitmapCell, TakesTheTextBetweenTheBrackets) {
    EXPECT_EQ(BitmapFromCell("1-3,5[E8]"), "E8");
    EXPECT_EQ(BitmapFromCell("E8"), "E8");
    EXPECT_EQ(BitmapFromCell("1[AB"), "AB");
    EXPECT_EQ(BitmapFromCell("AB]x"), "AB");
    // The text after the last "[" is taken, up to a following "]" if there is one. With no "[",
    // the text before a "]" is taken, so "a]b[c]" gives "c".
    EXPECT_EQ(BitmapFromCell("a]b[c]"), "c");
    EXPECT_EQ(BitmapFromCell("0[]"), "");
}

} // namespace
