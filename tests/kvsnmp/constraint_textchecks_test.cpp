// The text checks behind the edit validators.
#include "kvsnmp/KvTextChecks.h"

#include <gtest/gtest.h>

namespace {

struct CheckCase {
    const char* name;
    bool (*check)(const std::string&);
    std::string text;
    bool accepted;
};

std::ostream& operator<<(std::ostream& os, const CheckCase& c) {
    return os << c.name << "(\"" << c.text << "\")";
}

class TextCheck : public testing::TestWithParam<CheckCase> {};

// Each case runs its checker once and compares only the boolean verdict, so one test body serves
// every instantiation below.
TEST_P(TextCheck, AcceptsExactlyItsForm) {
    const CheckCase& c = GetParam();
    EXPECT_EQ(c.check(c.text), c.accepted);
}

// The macro stringises f with #f, so the printed name is always the function that is actually
// called; writing the name and the pointer separately could let them differ.
#define CHECK_CASE(f, text, accepted)                                                                        \
    CheckCase {                                                                                              \
#f, f, text, accepted                                                                                \
    }

INSTANTIATE_TEST_SUITE_P(
    IPv4, TextCheck,
    testing::Values(CHECK_CASE(IsIPv4Text, "192.168.0.1", true), CHECK_CASE(IsIPv4Text, "0.0.0.0", true),
                    CHECK_CASE(IsIPv4Text, "001.002.003.0004", true),
                    CHECK_CASE(IsIPv4Text, "010.0.0.8", true),
                    CHECK_CASE(IsIPv4Text, "0001.002.003.0004", false), // 17 characters
                    CHECK_CASE(IsIPv4Text, "192.168.0", false), CHECK_CASE(IsIPv4Text, "1.2.3.4.5", false),
                    CHECK_CASE(IsIPv4Text, "256.1.1.1", false), CHECK_CASE(IsIPv4Text, "1.2.3.x", false),
                    CHECK_CASE(IsIPv4Text, "1..2.3", false), CHECK_CASE(IsIPv4Text, "", false),
                    CHECK_CASE(IsIPv4Text, "1.2.3.-1", false), CHECK_CASE(IsIPv4Text, "1.2.3.+1", false),
                    CHECK_CASE(IsIPv4Text, "1.2.3. 1", false),
                    CHECK_CASE(IsIPv4Text, "9999999999.1.1.1", false), CHECK_CASE(IsIPv4Text, "0", false),
                    CHECK_CASE(IsIPv4Text, std::string(200, '1'), false),
                    CHECK_CASE(IsIPv4MulticastText, "224.0.0.1", true),
                    CHECK_CASE(IsIPv4MulticastText, "239.255.255.255", true),
                    CHECK_CASE(IsIPv4MulticastText, "223.1.1.1", false),
                    CHECK_CASE(IsIPv4MulticastText, "240.0.0.1", false),
                    CHECK_CASE(IsIPv4MulticastText, "224.0.0.256", false)));

INSTANTIATE_TEST_SUITE_P(Netmask, TextCheck,
                         testing::Values(CHECK_CASE(IsNetmaskText, "255.255.255.0", true),
                                         CHECK_CASE(IsNetmaskText, "255.254.0.0", true),
                                         CHECK_CASE(IsNetmaskText, "255.255.255.255", true),
                                         CHECK_CASE(IsNetmaskText, "128.0.0.0", true),
                                         CHECK_CASE(IsNetmaskText, "255.0.255.0", false),
                                         CHECK_CASE(IsNetmaskText, "255.253.0.0", false),
                                         CHECK_CASE(IsNetmaskText, "0.0.0.0", false),
                                         CHECK_CASE(IsNetmaskText, "255.128.128.0", false),
                                         CHECK_CASE(IsNetmaskText, "0.255.255.255", false),
                                         CHECK_CASE(IsNetmaskText, "255.255.0", false)));

// Exactly 32 hex digits in either letter case are required. 31 or 33 characters, a non-hex 'g' or
// the empty string all fail.
INSTANTIATE_TEST_SUITE_P(Hex, TextCheck,
                         testing::Values(CHECK_CASE(IsHex32Text, std::string(32, 'a'), true),
                                         CHECK_CASE(IsHex32Text, "FE800000000000000000000000000001", true),
                                         CHECK_CASE(IsHex32Text, std::string(31, '0'), false),
                                         CHECK_CASE(IsHex32Text, std::string(33, '0'), false),
                                         CHECK_CASE(IsHex32Text, std::string(31, '0') + "g", false),
                                         CHECK_CASE(IsHex32Text, "", false)));

// IsMacAddressText takes three spellings: six two-digit groups separated by '-', six separated by
// '.', or 12 bare digits. Colons, one- or three-digit groups and five or seven groups fail.
// IsPlainMacText takes only the bare 12-digit form. Among bare forms, 0b... counts as multicast
// and 0a... does not, and unicast is the reverse. FF-FF-FF-FF-FF-FF is not multicast, and all
// zeros is not unicast.
INSTANTIATE_TEST_SUITE_P(Mac, TextCheck,
                         testing::Values(CHECK_CASE(IsMacAddressText, "00-11-22-33-44-55", true),
                                         CHECK_CASE(IsMacAddressText, "00.11.22.33.44.55", true),
                                         CHECK_CASE(IsMacAddressText, "001122334455", true),
                                         CHECK_CASE(IsMacAddressText, "000-11-22-33-44-55", false),
                                         CHECK_CASE(IsMacAddressText, "00-11-22-33-44-555", false),
                                         CHECK_CASE(IsMacAddressText, "00.11.22.33.44.5", false),
                                         CHECK_CASE(IsMacAddressText, "00:11:22:33:44:55", false),
                                         CHECK_CASE(IsMacAddressText, "00-11-22-33-44", false),
                                         CHECK_CASE(IsMacAddressText, "0-1-2-3-4-5", false),
                                         CHECK_CASE(IsMacAddressText, "00-11-22-33-44-5g", false),
                                         CHECK_CASE(IsMacAddressText, "00-11-22-33-44-55-66", false),
                                         CHECK_CASE(IsMacAddressText, "00112233445", false),
                                         CHECK_CASE(IsMacAddressText, "", false),
                                         CHECK_CASE(IsPlainMacText, "00aaBB334455", true),
                                         CHECK_CASE(IsPlainMacText, "00-11-22-33-44-55", false),
                                         CHECK_CASE(IsPlainMacText, "0011223344556", false),
                                         CHECK_CASE(IsMulticastMacText, "01-00-5E-00-00-01", true),
                                         CHECK_CASE(IsMulticastMacText, "FF-FF-FF-FF-FF-FF", false),
                                         CHECK_CASE(IsMulticastMacText, "01-00-00-00-00-00", false),
                                         CHECK_CASE(IsMulticastMacText, "00-00-5E-00-00-01", false),
                                         CHECK_CASE(IsMulticastMacText, "0a005E000001", false),
                                         CHECK_CASE(IsMulticastMacText, "0b005E000001", true),
                                         CHECK_CASE(IsMulticastMacText, "01005E00000", false),
                                         CHECK_CASE(IsMulticastMacText, "01-00-5E-00-00-011", false),
                                         CHECK_CASE(IsUnicastMacText, "00-11-22-33-44-55", true),
                                         CHECK_CASE(IsUnicastMacText, "0A1122334455", true),
                                         CHECK_CASE(IsUnicastMacText, "00-00-00-00-00-00", false),
                                         CHECK_CASE(IsUnicastMacText, "01-00-5E-00-00-01", false),
                                         CHECK_CASE(IsUnicastMacText, "0b1122334455", false),
                                         CHECK_CASE(IsUnicastMacText, "00112233445", false),
                                         CHECK_CASE(IsUnicastMacText, "0011223344556", false)));

// Each range check accepts 0 or the closed interval named by the function, and both bounds are
// probed from each side. "00000000060" is 60 but 11 characters long, so length is limited apart
// from value. 4294967296 is 2^32, which becomes 0 if cut to 32 bits, so that case shows the check
// does not read the value that way. "6O" uses the letter O.
INSTANTIATE_TEST_SUITE_P(
    Ranges, TextCheck,
    testing::Values(
        CHECK_CASE(IsZeroOr60To1000000Text, "0", true), CHECK_CASE(IsZeroOr60To1000000Text, "60", true),
        CHECK_CASE(IsZeroOr60To1000000Text, "1000000", true),
        CHECK_CASE(IsZeroOr60To1000000Text, "59", false),
        CHECK_CASE(IsZeroOr60To1000000Text, "1000001", false),
        CHECK_CASE(IsZeroOr60To1000000Text, "-5", false), CHECK_CASE(IsZeroOr60To1000000Text, "-1", false),
        CHECK_CASE(IsZeroOr60To1000000Text, "00000000060", false), // 11 characters
        CHECK_CASE(IsZeroOr60To1000000Text, "4294967296", false),
        CHECK_CASE(IsZeroOr60To1000000Text, "-", false), CHECK_CASE(IsZeroOr60To1000000Text, "", false),
        CHECK_CASE(IsZeroOr60To1000000Text, "6O", false), CHECK_CASE(IsZeroOr64To10240000Text, "0", true),
        CHECK_CASE(IsZeroOr64To10240000Text, "64", true),
        CHECK_CASE(IsZeroOr64To10240000Text, "10240000", true),
        CHECK_CASE(IsZeroOr64To10240000Text, "63", false),
        CHECK_CASE(IsZeroOr64To10240000Text, "10240001", false),
        CHECK_CASE(IsZeroOr64To10240000Text, "-1", false),
        CHECK_CASE(IsZeroOr64To10240000Text, "99999999999999999999", false),
        CHECK_CASE(IsZeroOr64To10240000Text, "-", false)));

// On success the output is four upper-case hex digits, padded on the left with zeros: "81a"
// becomes "081A" and "" becomes "0000". Five digits, a non-hex character or a sign return false.
TEST(NormalizeHex4, PadsAndUpperCases) {
    struct {
        const char* text;
        bool accepted;
        const char* normalized;
    } cases[] = {{"81a", true, "081A"},  {"", true, "0000"},       {"ffff", true, "FFFF"},
                 {"8100", true, "8100"}, {"12345", false, "kept"}, {"G1", false, "kept"},
                 {"-1", false, "kept"}};
    for (const auto& c : cases) {
        // Pre-filling "kept" lets the rejected cases show that the output is left unwritten on
        // failure.
        std::string normalized = "kept";
        EXPECT_EQ(NormalizeHex4Text(c.text, normalized), c.accepted) << c.text;
        EXPECT_EQ(normalized, c.normalized) << c.text;
    }
}

} // namespace
