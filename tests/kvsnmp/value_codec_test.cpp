// Value texts and instance keys by definition syntax, both directions.
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPRequest.h"
#include "kvsnmp/KvSNMPValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Builds a binding that carries only a type and a number. The helpers below likewise fill only
// octets, only an OID or nothing, so each case shows which field the codec reads or writes.
KvVb Num(uint8_t type, uint64_t n) {
    KvVb vb;
    vb.Type = type;
    vb.Number = n;
    return vb;
}

KvVb Oct(const std::string& octets, uint8_t type = vbOctetString) {
    KvVb vb;
    vb.Type = type;
    vb.Octets = octets;
    return vb;
}

KvVb Oid(const std::string& value) {
    KvVb vb;
    vb.Type = vbObjectId;
    vb.ObjectId = value;
    return vb;
}

KvVb NoValue(uint8_t type = vbNull) {
    KvVb vb;
    vb.Type = type;
    return vb;
}

const std::string Ipv6 = std::string("\xFE\x80\0\0\0\0\0\0\x02\x11\x22\xFF\xFE\x33\x44\x55", 16);
const std::string Date = std::string("\x07\xDB\x03\x15\x0E\x05\x09\x00+\x08\x00", 11);

// Returns the HelpContext of the Exception that f raises, or 0 if f returns normally; -511 marks a
// text or syntax the codec refuses.
int CodeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.HelpContext;
    }
    return 0;
}

struct ReadCase {
    uint32_t Syntax;
    KvVb Binding;
    const char* Text;
};

TEST(ValueText, ReadBySyntax) {
    // A boolean reads true for 2 and false for 0. Integer, gauge and null syntaxes show a missing
    // value as "(NULL)", while octet and display strings show it as empty. A display string stops
    // at its first NUL. Timeticks count hundredths of a second: 123456 is 1234.56 s, shown as
    // 0:20:34.56. 8640000 is exactly one day, written "1 day" with no comma. 17652304 is two days
    // plus 3723.04 s, written "2 days, 1:02:03.04".
    const ReadCase cases[] = {
        {boolean, Num(vbInteger, 2), "true"},
        {boolean, Num(vbInteger, 0), "false"},
        {integer, Num(vbInteger, static_cast<uint64_t>(-5)), "-5"},
        {integer, Num(vbGauge32, 7), "7"},
        {integer, NoValue(), "(NULL)"},
        {integer, NoValue(vbNoSuchInstance), "(NULL)"},
        {bitstr, Oct(std::string("\x00\x1B\x2C", 3)), "001B2C"},
        {octetstr, Oct(std::string("\x00\x1B\x2C", 3)), "001B2C"},
        {octetstr, NoValue(), ""},
        {objectid, Oid("1.3.6.1.4.1.171"), "1.3.6.1.4.1.171"},
        {ipaddress, Oct("\x0A\x01\x02\x03", vbIpAddress), "10.1.2.3"},
        {counter, Num(vbCounter32, 4000000000u), "4000000000"},
        {guage, Num(vbGauge32, 7), "7"},
        {guage, NoValue(), "(NULL)"},
        {timeticks, Num(vbTimeTicks, 123456), "0:20:34.56"},
        {timeticks, Num(vbTimeTicks, 8640000), "1 day 0:00:00.00"},
        {timeticks, Num(vbTimeTicks, 17652304), "2 days, 1:02:03.04"},
        {counter64, Num(vbCounter64, 18446744073709551615ull), "18446744073709551615"},
        {counter64, Num(vbCounter64, 4294967296ull), "4294967296"},
        {macaddress, Oct(std::string("\x00\x11\x22\xAA\xBB\xCC", 6)), "001122AABBCC"},
        {datetime, Oct(Date), "2011-3-21,14:5:9.0,+8:0"},
        {displaystr, Oct(std::string("abc\0def", 7)), "abc"},
        {displaystr, NoValue(), ""},
        {displaystr, Oct(""), ""},
        {ipv6address, Oct(Ipv6),
         "FE800000000000000211"
         "22FFFE334455"},
        {bitlist, Oct("\x80\x01"), "8001"},
        {inetaddress, Oct("\x0A\x01\x02\x03"), "10.1.2.3"},
        {inetaddress, Oct(Ipv6),
         "FE800000000000000211"
         "22FFFE334455"},
        {null, NoValue(), "(NULL)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Syntax) + " -> " + c.Text);
        EXPECT_EQ(KvBindingToText(c.Syntax, c.Binding), c.Text);
    }
    // bool8 has no reading rule, so even a plain integer binding raises -511.
    EXPECT_EQ(CodeOf([] { KvBindingToText(bool8, Num(vbInteger, 1)); }), -511);
}

struct WriteCase {
    uint32_t Syntax;
    const char* Text;
    KvVb Expected;
};

TEST(ValueText, WriteBySyntax) {
    // Octet strings are written from hex with spaces skipped, and an odd digit count gains a
    // leading zero nibble, so "abc" gives 0A BC. "(NULL)" clears the value for any syntax. Boolean
    // matches "true" exactly, so "TRUE" writes 0. DateAndTime allows surrounding spaces and may
    // leave out the zone or the whole time.
    const WriteCase cases[] = {
        {boolean, "true", Num(vbInteger, 1)},
        {boolean, "TRUE", Num(vbInteger, 0)},
        {integer, "-5", Num(vbInteger, static_cast<uint64_t>(-5))},
        {integer, "2147483647", Num(vbInteger, 2147483647)},
        {bitstr, "8001", Oct("\x80\x01")},
        {octetstr, "1b 2c", Oct("\x1B\x2C")},
        {octetstr, "abc", Oct("\x0A\xBC")},
        {octetstr, "zz", Oct(std::string("\0", 1))},
        {objectid, "1.3.6.1.4.1.171", Oid("1.3.6.1.4.1.171")},
        {ipaddress, "10.1.2.3", Oct("\x0A\x01\x02\x03", vbIpAddress)},
        {counter, "4294967295", Num(vbGauge32, 4294967295u)},
        {guage, "7", Num(vbGauge32, 7)},
        {timeticks, "2 days, 1:02:03.04", Num(vbTimeTicks, 17652304)},
        {timeticks, "0:20:34.56", Num(vbTimeTicks, 123456)},
        {counter64, "18446744073709551615", Num(vbCounter64, 18446744073709551615ull)},
        {macaddress, "001122AABBCC", Oct(std::string("\x00\x11\x22\xAA\xBB\xCC", 6))},
        {datetime, "2011-3-21,14:5:9.0,+8:0", Oct(Date)},
        {datetime, " 2011-3-21,14:5:9.7,-5:30 ",
         Oct(std::string("\x07\xDB\x03\x15\x0E\x05\x09\x07-\x05\x1E", 11))},
        {datetime, "2011-3-21,14:5:9.0", Oct(std::string("\x07\xDB\x03\x15\x0E\x05\x09\x00+\x00\x00", 11))},
        {datetime, "2011-3-21", Oct(std::string("\x07\xDB\x03\x15\0\0\0\0+\0\0", 11))},
        {displaystr, "ab", Oct("ab")},
        {ipv6address, "FE80000000000000021122FFFE334455", Oct(Ipv6)},
        {bitlist, "C0", Oct("\xC0")},
        {inetaddress, "10.1.2.3", Oct("\x0A\x01\x02\x03")},
        {inetaddress, "FE80000000000000021122FFFE334455", Oct(Ipv6)},
        {integer, "(NULL)", NoValue()},
        {inetaddress, "(NULL)", NoValue()},
        {displaystr, "(NULL)", NoValue()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Syntax) + " <- " + c.Text);
        KvVb vb;
        // The OID is set before the write and checked after it, so writing a value must leave the
        // binding's name untouched.
        vb.Oid = "1.3.6.1.2.1.1.5.0";
        KvTextToBinding(c.Syntax, c.Text, vb);
        EXPECT_EQ(vb.Oid, "1.3.6.1.2.1.1.5.0");
        EXPECT_EQ(vb.Type, c.Expected.Type);
        EXPECT_EQ(vb.Number, c.Expected.Number);
        EXPECT_EQ(vb.Octets, c.Expected.Octets);
        EXPECT_EQ(vb.ObjectId, c.Expected.ObjectId);
    }
}

TEST(ValueText, TextsThatAreNoValueOfTheSyntaxAreRefused) {
    using namespace std::string_literals;
    // Integer texts must fit signed 32 bits, counter and gauge texts unsigned 32 bits, and
    // counter64 texts unsigned 64 bits. Each DateAndTime field must fit its octet, so month 256,
    // second 300 and offset minute 256 are refused, and the year must fit its two octets, so 65536
    // is refused.
    const std::pair<uint32_t, std::string> bad[] = {
        {integer, "2147483648"},
        {integer, "-2147483649"},
        {integer, "abc"},
        {integer, ""},
        {counter, "4294967296"},
        {guage, "-1"},
        {counter64, "18446744073709551616"},
        {counter64, "-1"},
        {ipaddress, "10.1.2"},
        {ipaddress, "10.1.2.300"},
        {inetaddress, "not-an-address"},
        {inetaddress, "10.1.2.3.4"},
        {objectid, "1.3.x"},
        {timeticks, "50000 days, 0:00:00.00"},
        {bool8, "1"},
        {inetaddress, "ABC"},
        {inetaddress, "FE80000000000000021122FFFE33445Z"},
        {inetaddress, "0A 01"},
        // A DateAndTime text that does not parse, or a field too large for its octet.
        {datetime, ""},
        {datetime, "junk"},
        {datetime, "2011-3-21,14:5:9"},
        {datetime, "2011-3-21,14:5:9.0,*8:0"},
        {datetime, "2011-3-21,14:5:9.0,+8:0 and more"},
        {datetime, "2011-256-21,14:5:9.0"},
        {datetime, "2011-3-21,14:5:300.0"},
        {datetime, "2011-3-21,14:5:9.0,+8:256"},
        {datetime, "65536-1-1,0:0:0.0"},
        {datetime, "2011--3-21,14:5:9.0"},
        {datetime, "2011-3-21,14:5:9.0,8:0"},
        {datetime, "2011-3-21,14:5:9.0,+8"},
        // Dates outside the years 1 to 9999 and days a month does not have.
        {bcdatetime, "10000/01/01"},
        {bcdatetime, "0/12/31 23:59:59"},
        {bcdatetime, "2011/02/29"},
        {bcdatetime, "2011/04/31 00:00:00"},
        // What follows the date, or a NUL that once ended the C parsers'
        // reading early, is refused instead of being dropped unseen.
        {bcdatetime, "2011/03/21garbage"},
        {bcdatetime, "2011/03/21 12:junk"},
        {bcdatetime, "2011/03/21 12:00:00 and more"},
        {bcdatetime, "+2011/ 3/ 21"},
        {bcdatetime, "2011/03/21\0junk"s},
        {ipaddress, "10.1.2.3\0junk"s},
        {inetaddress, "10.1.2.3\0junk"s},
        {double_, "1.5\0junk"s},
    };
    // Texts built with the s suffix keep their embedded NUL and the junk after it, so the codec
    // sees the full length.
    for (const auto& [syntax, text] : bad) {
        SCOPED_TRACE(text);
        KvVb vb;
        EXPECT_EQ(CodeOf([&] { KvTextToBinding(syntax, text, vb); }), -511);
    }
}

// What reading an InetAddress shows can be written back unchanged.
TEST(ValueText, InetAddressTextsWriteBackTheOctetsRead) {
    // Covers empty, 4-octet and 16-octet addresses, each of the last two also with a 4-octet zone
    // index, plus a lone octet that is no address at all. Each must come back as the same octets
    // with type OctetString.
    const std::pair<const char*, std::string> cases[] = {
        {"no address", ""},
        {"IPv4", "\x0A\x01\x02\x03"},
        {"IPv4 with zone index", std::string("\x0A\x01\x02\x03\0\0\0\x05", 8)},
        {"IPv6", Ipv6},
        {"IPv6 with zone index", Ipv6 + std::string("\0\0\0\x05", 4)},
        {"one octet", "\xAB"},
    };
    for (const auto& [name, octets] : cases) {
        SCOPED_TRACE(name);
        const std::string text = KvBindingToText(inetaddress, Oct(octets));
        KvVb vb;
        KvTextToBinding(inetaddress, text, vb);
        EXPECT_EQ(vb.Type, vbOctetString);
        EXPECT_EQ(vb.Octets, octets) << text;
    }
}

// Lays out the double's bit pattern low octet first, whatever the host byte order, which matches
// the octets KvTextToBinding writes for a date in the next test.
KvVb DoubleOctets(double d) {
    std::string o(8, '\0');
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    for (int k = 0; k < 8; ++k)
        o[k] = static_cast<char>((bits >> (8 * k)) & 0xFF);
    return Oct(o);
}

// Date values are days since 1899-12-30; only the years 1 to 9999 have a text.
TEST(ValueText, DatesOutsideTheCalendarReadAsNull) {
    // 40623.5 is noon on 2011-03-21. 2958465.5 and -693593.5 are noon on the last and the first
    // day that have a text. So 2958466.0, the start of the year 10000, and -693594.0, the day
    // before the first, read as "(NULL)", as do NaN, the infinities and ±1e300.
    const std::pair<double, const char*> cases[] = {
        {40623.5, "2011/03/21 12:00:00"},
        {2958465.5, "9999/12/31 12:00:00"},
        {-693593.5, "0001/01/01 12:00:00"},
        {std::nan(""), "(NULL)"},
        {HUGE_VAL, "(NULL)"},
        {-HUGE_VAL, "(NULL)"},
        {1e300, "(NULL)"},
        {-1e300, "(NULL)"},
        {2958466.0, "(NULL)"},
        {-693594.0, "(NULL)"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        const KvVb vb = DoubleOctets(value);
        EXPECT_EQ(KvBindingToText(bcdatetime, vb), text);
        // The same value as a table key: two sub-identifiers, low half first.
        uint64_t bits;
        std::memcpy(&bits, &value, 8);
        // The low 32 bits become the first sub-identifier and the high 32 bits the second, and the
        // trailing ".9" must come back as the unread rest.
        const std::string index = std::to_string(bits & 0xFFFFFFFFu) + "." + std::to_string(bits >> 32);
        std::string key;
        EXPECT_EQ(KvKeyFromIndex(bcdatetime, index + ".9", false, false, 0, 2, key), "9");
        EXPECT_EQ(key, text);
    }
    KvVb vb;
    KvTextToBinding(bcdatetime, "2011/03/21 12:00:00", vb);
    // Writing the text gives the same octets that DoubleOctets builds, so a date survives the trip
    // to octets and back.
    EXPECT_EQ(vb.Octets, DoubleOctets(40623.5).Octets);
}

TEST(ValueText, TicksTextRoundTrip) {
    // Covers both sides of the one-day mark of 8640000 hundredths, and the largest 32-bit value.
    for (uint32_t t : {0u, 99u, 8639999u, 8640000u, 8640001u, 17652304u, 4294967295u})
        EXPECT_EQ(KvTextToTicks(KvTicksToText(t)), t) << t;
    // A bare number is not the text form and converts to 0.
    EXPECT_EQ(KvTextToTicks("12345"), 0u);
}

// Option lists map values to names on the way in and back on the way out.
TEST(ValueText, OptionListMappingThroughTheRequest) {
    // The nullptr row ends the list.
    static const KvOptionDef rows[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
    KvOptionList options(rows, KvOptionList::vtInteger, 0);
    static const KvSNMPVarDef defs[] = {
        {"1.3.6.1.4.1.9.1", "State", integer, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr,
         nullptr},
        {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    KvSNMPRequest r;
    r.VarList = KvSNMPVarList(defs, SVT_SV, 0);
    r.VarList.GetVar(0)->Options = &options;

    // A known value is stored as its name; 7 has no entry, so it is stored as its number text.
    r.StoreValue(0, Num(vbInteger, 2));
    EXPECT_EQ(r.VarList.GetVar(0)->Value, "disabled");
    r.StoreValue(0, Num(vbInteger, 7));
    EXPECT_EQ(r.VarList.GetVar(0)->Value, "7");

    r.VarList.GetVar(0)->Value = "enabled";
    KvVb vb;
    // Loading maps the name back, so "enabled" gives 1.
    r.LoadValue(0, vb);
    EXPECT_EQ(vb.Type, vbInteger);
    EXPECT_EQ(vb.Number, 1u);
}

struct KeyCase {
    uint32_t Syntax;
    const char* Value;
    bool Last, Implied;
    const char* Index;
};

TEST(InstanceKeys, EncodeAndDecode) {
    // Variable-length keys carry a length sub-identifier, as in 2.97.98 for "ab", unless the key
    // is last and implied. IpAddress, MacAddress and Ipv6Address keys carry none, with 4, 6 and 16
    // sub-identifiers. A Counter64 takes two sub-identifiers, and an InetAddress is prefixed with
    // its octet count, 4 for 10.1.2.3.
    const KeyCase cases[] = {
        {displaystr, "ab", true, true, "97.98"},
        {displaystr, "ab", true, false, "2.97.98"},
        {displaystr, "ab", false, false, "2.97.98"},
        {integer, "5", false, false, "5"},
        {ipaddress, "10.0.0.1", false, false, "10.0.0.1"},
        {macaddress, "001122AABBCC", false, false, "0.17.34.170.187.204"},
        {octetstr, "0A0B", false, false, "2.10.11"},
        {objectid, "1.3.6", false, false, "3.1.3.6"},
        {objectid, "1.3.6", true, true, "1.3.6"},
        {counter64, "4294967297", false, false, "1.1"},
        {inetaddress, "10.1.2.3", false, false, "4.10.1.2.3"},
        {ipv6address, "FE80000000000000021122FFFE334455", false, false,
         "254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Value) + " / " + c.Index);
        EXPECT_EQ(KvKeyToIndex(c.Syntax, c.Value, c.Last, c.Implied), c.Index);
        // An implied last key takes the whole suffix, so decoding it with ".77" appended would not
        // leave 77 as the rest.
        if (c.Last && c.Implied) continue;
        std::string value;
        // The appended ".77" must come back as the unread rest.
        EXPECT_EQ(KvKeyFromIndex(c.Syntax, std::string(c.Index) + ".77", false, false, 0, 2, value), "77");
        EXPECT_EQ(value, c.Value);
    }
    // A MAC text of the wrong length encodes to an empty index.
    EXPECT_EQ(KvKeyToIndex(macaddress, "0011", false, false), "");
}

// INTEGER keys travel as one sub-identifier: values of 2^31 and more read
// back negative and must encode to the same sub-identifier again.
TEST(InstanceKeys, IntegerKeysRoundTripOverTheWholeSubIdentifierRange) {
    // Each sub-identifier decodes to an integer text that must encode back to the same
    // sub-identifier; 2147483648 and above come back negative.
    for (const char* sub : {"0", "1", "2147483647", "2147483648", "4294967294", "4294967295"}) {
        SCOPED_TRACE(sub);
        std::string value;
        EXPECT_EQ(KvKeyFromIndex(integer, std::string(sub) + ".1", false, false, 0, 2, value), "1");
        EXPECT_EQ(KvKeyToIndex(integer, value, false, false), sub);
    }
    // The encoder accepts texts from -2147483648 up to 4294967295, and -2147483648 maps to
    // sub-identifier 2147483648.
    EXPECT_EQ(KvKeyToIndex(integer, "4294967295", false, false), "4294967295");
    EXPECT_EQ(KvKeyToIndex(integer, "-2147483648", false, false), "2147483648");
    for (const char* bad : {"-2147483649", "4294967296", "x"})
        EXPECT_EQ(CodeOf([&] { KvKeyToIndex(integer, bad, false, false); }), -511) << bad;
}

TEST(InstanceKeys, DecodeRestAndSpecialForms) {
    std::string v;
    // The key takes its length prefix and two octets, and the unread 5 is returned.
    EXPECT_EQ(KvKeyFromIndex(displaystr, "2.97.98.5", false, false, 0, 2, v), "5");
    EXPECT_EQ(v, "ab");
    EXPECT_EQ(KvKeyFromIndex(ipaddress, "10.0.0.1.7", false, false, 0, 2, v), "7");
    EXPECT_EQ(v, "10.0.0.1");
    // With last and implied set, every remaining sub-identifier belongs to the key, so nothing is
    // left.
    EXPECT_EQ(KvKeyFromIndex(displaystr, "97.98", true, true, 0, 1, v), "");
    EXPECT_EQ(v, "ab");
    // IPv4 address with a port behind it.
    EXPECT_EQ(KvKeyFromIndex(inetaddress, "4.10.1.2.3.161", false, false, 0, 2, v), "161");
    EXPECT_EQ(v, "10.1.2.3");
    EXPECT_EQ(KvKeyFromIndex(inetaddress, "4.10.1.2.3", true, false, 0, 1, v), "");
    EXPECT_EQ(v, "10.1.2.3");
    // A 16-octet InetAddress reads back as 32 hex digits.
    EXPECT_EQ(
        KvKeyFromIndex(inetaddress, "16.254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85", true, false, 0, 1, v),
        "");
    EXPECT_EQ(v, "FE80000000000000021122FFFE334455");
}

TEST(InstanceKeys, BadLengthPrefixesAndShortSuffixesRaise514) {
    // Each suffix promises more sub-identifiers than it has. "5.97.98" claims 5 octets but carries
    // 2; an IpAddress needs 4, a MacAddress 6 and a Counter64 2; "7.219.3" claims 7 DateAndTime
    // octets.
    const std::pair<uint32_t, const char*> cases[] = {
        {displaystr, "5.97.98"}, {octetstr, "9.1.2"}, {objectid, "4.1.3"}, {ipaddress, "10.0.0"},
        {macaddress, "1.2.3"},   {counter64, "1"},    {displaystr, ""},    {datetime, "7.219.3"},
    };
    for (const auto& [syntax, suffix] : cases) {
        SCOPED_TRACE(suffix);
        std::string v;
        EXPECT_EQ(CodeOf([&] { KvKeyFromIndex(syntax, suffix, false, false, 0, 2, v); }), -514);
    }
}

TEST(InstanceKeys, RequestJoinsKeysAndRefusesEmptySuffix) {
    static const KvSNMPVarDef defs[] = {
        {" ", "Id", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {" ", "Name", displaystr, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.3.6.1.4.1.9.1.3", "Value", integer, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr,
         nullptr},
        {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    KvSNMPRequest r;
    // The two definitions whose OID is " " are the key columns, decoded in order from one suffix.
    r.VarList = KvSNMPVarList(defs, MVT_FMV, 2);
    r.VarList.GetVar(0)->Value = "5";
    r.VarList.GetVar(1)->Value = "ab";
    // 5 for Id, then 2.97.98 for "ab" with its length prefix.
    EXPECT_EQ(r.KeysToIndex(), "5.2.97.98");
    // 7 for Id, then a one-octet Name, 122 being "z".
    r.KeysFromIndex("7.1.122");
    EXPECT_EQ(r.VarList.GetVar(0)->Value, "7");
    EXPECT_EQ(r.VarList.GetVar(1)->Value, "z");
    // Id takes the only sub-identifier, so nothing is left for Name.
    EXPECT_EQ(CodeOf([&] { r.KeysFromIndex("7"); }), -514);
}

} // namespace
