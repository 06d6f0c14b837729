// The codec against hand-worked encodings, for the types snmpset cannot send.
#include "tests/support/Ber.h"

#include <gtest/gtest.h>

using namespace vqrtest;

namespace {

// hex is in uppercase, as hexOf writes it.
struct Encoding {
    const char* name;
    Value value;
    const char* hex; // TLV of the value
};

// Two uppercase digits per byte, high nibble first; "\x9f\x78" gives "9F78".
std::string hexOf(const std::string& raw) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (unsigned char c : raw) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

// The value's TLV inside a one-varbind message.
std::string valueTlv(const Value& v) {
    // The value is the message's final element, so everything after the varbind name's bytes,
    // searched from the end, is the value TLV.
    Message m;
    m.varbinds.push_back(vb("1.3", v));
    std::string all = encodeMessage(m);
    // Fixed prefix: the varbind's OID 1.3 is 06 01 2B; the value follows it up to the end.
    return all.substr(all.rfind(std::string("\x06\x01\x2B", 3)) + 3);
}

class BerValues : public ::testing::TestWithParam<Encoding> {};

TEST_P(BerValues, EncodesAndDecodesExactly) {
    const Encoding& e = GetParam();
    // The exact bytes are checked first, then a round trip under a different name must give back
    // an equal varbind.
    EXPECT_EQ(hexOf(valueTlv(e.value)), e.hex);
    Message m;
    m.varbinds.push_back(vb("1.3.6.1.2.1.1.1.0", e.value));
    std::optional<Message> back = decodeMessage(encodeMessage(m));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->varbinds, m.varbinds);
}

void PrintTo(const Encoding& e, std::ostream* os) {
    *os << e.name;
}

// Int128 needs a leading 00 so the sign bit stays clear (02 02 00 80), and -129 is FF 7F. Unsigned
// maxima get the same 00 pad: Counter64Max takes 9 content bytes. In OidLargeArc, 1.3 packs into
// 2B (1*40+3), and 2^31 becomes the base-128 digits 8,0,0,0,0, that is 88 80 80 80 00, for 10
// content bytes (0A). EndOfMibView has empty content.
INSTANTIATE_TEST_SUITE_P(
    Table, BerValues,
    ::testing::Values(Encoding{"IntZero", Value::Integer(0), "020100"},
                      Encoding{"Int127", Value::Integer(127), "02017F"},
                      Encoding{"Int128", Value::Integer(128), "02020080"},
                      Encoding{"IntMinus1", Value::Integer(-1), "0201FF"},
                      Encoding{"IntMinus129", Value::Integer(-129), "0202FF7F"},
                      Encoding{"Counter32Max", Value::Counter32(0xFFFFFFFFu), "410500FFFFFFFF"},
                      Encoding{"Gauge32Zero", Value::Gauge32(0), "420100"},
                      Encoding{"Counter64Max", Value::Counter64(~uint64_t{0}),
                               "4609"
                               "00FFFFFFFFFFFFFFFF"},
                      Encoding{"Counter64TwoTo32", Value::Counter64(uint64_t{1} << 32), "46050100000000"},
                      Encoding{"Opaque", Value::Opaque("\x9f\x78"), "44029F78"},
                      Encoding{"OidLargeArc", Value::ObjectId("1.3.6.1.4.1.2147483648"),
                               "060A2B060104018880808000"},
                      Encoding{"EndOfMibView", Value::EndOfMibView(), "8200"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BerDecode, RefusesDamagedPackets) {
    Message m;
    m.community = "public";
    m.requestId = 4711;
    m.varbinds.push_back(vb("1.3.6.1.2.1.1.5.0", Value::OctetString("sw")));
    const std::string good = encodeMessage(m);
    ASSERT_TRUE(decodeMessage(good));
    // Every proper prefix, down to the empty string, must be refused.
    for (size_t cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(decodeMessage(good.substr(0, cut))) << "cut at " << cut;
    EXPECT_FALSE(decodeMessage(good + '\0')) << "trailing byte";
    std::string version3 = good;
    // With short-form lengths the message starts 30 len 02 01, so offset 4 is the version value.
    version3[4] = 3; // the version INTEGER's content byte
    EXPECT_FALSE(decodeMessage(version3));
}

// A leading dot is accepted. Arcs go up to 4294967295; 2^32, empty arcs, trailing dots, non-digits
// and minus signs throw. oidStartsWith compares whole arcs, so 1.3.61 does not start with 1.3.6.
TEST(BerOid, ParsesAndRefusesText) {
    EXPECT_EQ(parseOid(".1.3.6"), (Oid{1, 3, 6}));
    EXPECT_EQ(formatOid(parseOid("1.3.4294967295")), "1.3.4294967295");
    for (const char* bad : {"", ".", "1..3", "1.3.", "1.x", "1.3.4294967296", "1.-3"})
        EXPECT_THROW(parseOid(bad), std::invalid_argument) << bad;
    EXPECT_TRUE(oidStartsWith(parseOid("1.3.6.1"), parseOid("1.3.6")));
    EXPECT_FALSE(oidStartsWith(parseOid("1.3.61"), parseOid("1.3.6")));
}

std::string bytesOf(const std::string& hex) {
    return Value::Hex(hex).bytes;
}

// A GET whose single varbind name has `oidHex` as its content (all lengths short form).
std::string getWithRawName(const std::string& oidHex) {
    // One length byte, so every content given to it must be under 128 bytes.
    auto tlv = [](char tag, const std::string& c) {
        return tag + std::string(1, static_cast<char>(c.size())) + c;
    };
    std::string varbind = tlv(0x30, tlv(0x06, bytesOf(oidHex)) + bytesOf("0500"));
    // Three INTEGER TLVs: request id 1, error status 0 and error index 0, followed by the varbind
    // list.
    std::string pdu = bytesOf("020101020100020100") + tlv(0x30, varbind);
    // Version 1 (SNMPv2c) and community "public", wrapped in a GetRequest PDU (tag A0).
    return tlv(0x30, bytesOf("020101") + tlv(0x04, "public") + tlv(static_cast<char>(0xA0), pdu));
}

struct RawOid {
    const char* name;
    const char* hex;
    const char* oid; // nullptr: the message must be refused
};

void PrintTo(const RawOid& c, std::ostream* os) {
    *os << c.name;
}

class BerOidDecode : public ::testing::TestWithParam<RawOid> {};

TEST_P(BerOidDecode, KeepsArcsWithin32Bits) {
    const RawOid& c = GetParam();
    std::optional<Message> m = decodeMessage(getWithRawName(c.hex));
    if (!c.oid) {
        // The streamed text is only built when the check fails, that is, when m holds a message.
        EXPECT_FALSE(m) << formatOid(m->varbinds.at(0).oid);
        return;
    }
    ASSERT_TRUE(m);
    EXPECT_EQ(formatOid(m->varbinds.at(0).oid), c.oid);
}

// LargestArc is 8F FF FF FF 7F = 4294967295, and 90 80 80 80 00 is 2^32, one too many.
// LargestSecondArc decodes to 4294967375 = 80 + 4294967295, so first arc 2 takes a second arc of
// the full 32 bits. SixDigits and PaddedArc start an arc with 80 padding. UnfinishedArc ends on a
// byte whose continuation bit is set.
INSTANTIATE_TEST_SUITE_P(Table, BerOidDecode,
                         ::testing::Values(RawOid{"Plain", "2B0601", "1.3.6.1"},
                                           RawOid{"LargestArc", "2B8FFFFFFF7F", "1.3.4294967295"},
                                           RawOid{"LargestSecondArc", "908080804F", "2.4294967295"},
                                           RawOid{"ArcTooLarge", "2B9080808000", nullptr},
                                           RawOid{"ArcWrapsIn64Bits", "2B82808080808080808001", nullptr},
                                           RawOid{"SixDigits", "2B808080808001", nullptr},
                                           RawOid{"PaddedArc", "2B8001", nullptr},
                                           RawOid{"UnfinishedArc", "2B86", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BerOidEncode, RefusesOidsThatHaveNoEncoding) {
    // A lone arc, a first arc above 2, and a second arc above 39 under a first arc of 0 or 1
    // cannot be encoded, both as a varbind name and as a value.
    for (const char* bad : {"1", "3.1", "0.40", "1.40", "1.4294967295"}) {
        Message m;
        m.varbinds.push_back(vb(bad, Value::Null()));
        EXPECT_THROW(encodeMessage(m), std::invalid_argument) << bad;
        m.varbinds[0] = vb("1.3", Value::ObjectId(bad));
        EXPECT_THROW(encodeMessage(m), std::invalid_argument) << bad << " as a value";
    }
    // Under first arc 2 the second arc may exceed 39 and reach 4294967295.
    for (const char* good : {"0.39", "1.39.1", "2.40", "2.4294967295"}) {
        Message m;
        m.varbinds.push_back(vb(good, Value::ObjectId(good)));
        std::optional<Message> back = decodeMessage(encodeMessage(m));
        ASSERT_TRUE(back) << good;
        EXPECT_EQ(back->varbinds, m.varbinds);
    }
}

} // namespace
