// The address checks of the Layer-3 and system windows: what each accepts,
// the message each shows when it refuses, and the form an accepted IPv4 text
// is written in.
#include "forms/AddressChecks.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using vcl::testing::BoxRecorder;

namespace {

TEST(AddressChecks, IPv4TextIsReadPartByPart) {
    const struct {
        const char* text;
        bool ok;
        const char* canonical;
    } cases[] = {
        {"192.168.1.1", true, "192.168.1.1"},
        {"0.1.2.3", true, "0.1.2.3"},
        {"010.1.2.3", true, "10.1.2.3"}, // the library refuses leading zeros: written without them
        {"1.2.3.0001", true, "1.2.3.1"},
        {"1.2.3.0", true, "1.2.3.0"},
        {"100.200.1.100", true, "100.200.1.100"},
        {"255.255.255.255", true, "255.255.255.255"},
        {"", false, ""},
        {"192.168.1.256", false, ""},
        {"1.2.3", false, ""},
        {"1..2.3", false, ""},
        {".1.2.3", false, ""},
        {"1.2.3.", false, ""},
        {"00.1.2.3", false, ""},
        {"1.2.3.00", false, ""},
        {"1.2.3.4x", false, ""},
        {"1.2.3.4.5", false, ""},
        {"1000.2.3.4", false, ""},
        {"1.2.3.4294967306", false, ""}, // would wrap to 10 in 32 bits
        {"1.2.3.99999999999999999999", false, ""},
        {"1.2.3.-4", false, ""},
        {" 1.2.3.4", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BoxRecorder boxes;
        // A refused text shows exactly two boxes, one from each check. CanonicalIPv4Text is
        // expected to show none.
        if (!c.ok) boxes.Expect(CheckIPv4Message).Expect(CheckIPv4Message);
        EXPECT_EQ(CheckIPv4Text(c.text), c.ok);
        EXPECT_EQ(CheckIPAddress(c.text), c.ok);
        EXPECT_EQ(CanonicalIPv4Text(c.text), c.ok ? std::string(c.canonical) : std::string(c.text));
    }
}

// The three hex checks differ in message and length. The 12-digit MAC check accepts mixed case
// ("aA") but refuses colon and dash forms.
TEST(AddressChecks, HexAddressesEachWithTheirOwnMessage) {
    // Thirty-two hex digits with no separators, so the bad list holds one digit short, one digit
    // over, a colon-grouped form and a 31-digit text ending in a non-hex letter.
    const std::string v6 = "FE80000000000000020102fffe030405";
    const struct {
        const char* name;
        std::function<bool(const std::string&)> check;
        const char* message;
        std::string good;
        std::vector<std::string> bad;
    } cases[] = {
        {"CheckIPv6HexText",
         CheckIPv6HexText,
         CheckIPv6HexMessage,
         v6,
         {"", v6.substr(0, 31), v6 + "0", "FE80:0000:0000:0000:0201:02ff:fe03", v6.substr(0, 31) + "g"}},
        {"CheckIPv6Address",
         CheckIPv6Address,
         CheckIPv6AddressMessage,
         v6,
         {"", v6.substr(0, 31), v6 + "0", "fe80::1"}},
        {"CheckMacHexText",
         CheckMacHexText,
         CheckMacMessage,
         "0011223344aA",
         {"", "00112233445", "0011223344AA0", "00:11:22:33:44:AA", "00-11-22-33-44-AA", "0011223344AG"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The recorder expects nothing here, so an accepted value must pass without any box.
            BoxRecorder none;
            EXPECT_TRUE(c.check(c.good));
        }
        for (const std::string& text : c.bad) {
            SCOPED_TRACE(text);
            BoxRecorder boxes;
            // One box per refused text, in that check's own message.
            boxes.Expect(c.message);
            EXPECT_FALSE(c.check(text));
        }
    }
}

} // namespace
