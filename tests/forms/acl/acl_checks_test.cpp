// The ACL text checks, hex and port-list wire images and dependency rules.
#include "forms/acl/AclChecks.h"
#include "forms/acl/AclRules.h"
#include "forms/acl/AclWire.h"
#include "gui/TBasicFormUnit.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <climits>

using vcl::testing::BoxRecorder;

namespace {

// Three outcomes: NotSet for empty or all-blank text, Valid with the value, and Invalid otherwise.
// Blanks at the ends and one sign are allowed, but hex, a decimal point and an inner blank are
// not. The range is exactly that of int64_t, so one past the maximum is Invalid rather than
// wrapped, and 4294967296 checks that nothing is cut to 32 bits.
TEST(AclInteger, ExactSixtyFourBitNumbers) {
    struct Case {
        const char* text;
        TAclNumber kind;
        int64_t value;
    };
    const Case cases[] = {
        {"", TAclNumber::NotSet, 0},
        {"   ", TAclNumber::NotSet, 0},
        {"0", TAclNumber::Valid, 0},
        {" 42 ", TAclNumber::Valid, 42},
        {"+7", TAclNumber::Valid, 7},
        {"-1", TAclNumber::Valid, -1},
        {"9223372036854775807", TAclNumber::Valid, INT64_MAX},
        {"-9223372036854775808", TAclNumber::Valid, INT64_MIN},
        {"9223372036854775808", TAclNumber::Invalid, 0}, // one past: no wrap-around
        {"4294967296", TAclNumber::Valid, 4294967296LL},
        {"12a", TAclNumber::Invalid, 0},
        {"0x10", TAclNumber::Invalid, 0},
        {"1 2", TAclNumber::Invalid, 0},
        {"+-3", TAclNumber::Invalid, 0},
        {"+", TAclNumber::Invalid, 0},
        {"1.5", TAclNumber::Invalid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int64_t v = 0;
        EXPECT_EQ(ParseAclInteger(c.text, v), c.kind);
        // The value is only checked for text that parses.
        if (c.kind == TAclNumber::Valid) {
            EXPECT_EQ(v, c.value);
        }
    }
    // Gives the value when it lies in the inclusive range and a false result when it is out of
    // range or empty.
    EXPECT_EQ(AclIntegerInRange("31", 0, 31), 31);
    EXPECT_FALSE(AclIntegerInRange("32", 0, 31));
    EXPECT_FALSE(AclIntegerInRange("", 0, 31));
}

// The first form needs an exact digit count; the second needs one to eight digits. Both accept
// either letter case, and neither accepts empty text.
TEST(AclHexText, ExactAndMaximumLength) {
    EXPECT_TRUE(IsHexTextOfLength("ffFF", 4));
    EXPECT_FALSE(IsHexTextOfLength("FFF", 4));
    EXPECT_FALSE(IsHexTextOfLength("FFFFF", 4));
    EXPECT_FALSE(IsHexTextOfLength("FFG0", 4));
    EXPECT_TRUE(IsHexTextUpTo("F", 8));
    EXPECT_TRUE(IsHexTextUpTo("0123abCD", 8));
    EXPECT_FALSE(IsHexTextUpTo("", 8));
    EXPECT_FALSE(IsHexTextUpTo("0123456789", 8));
}

TEST(AclHexText, MaskAndContentTexts) {
    struct Case {
        const char* text;
        bool mask, content;
    };
    // A mask may be empty or hold up to 8 hex digits. Content needs exactly 8, so "f00" passes as
    // a mask only. A refused content text shows "Invalid Offset".
    for (const Case c : {Case{"", true, false}, Case{"f00", true, false}, Case{"ff00ff00", true, true},
                         Case{"FF00FF001", false, false}, Case{"FF0G", false, false}, Case{"FF 0", false, false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsMaskText(c.text), c.mask);
        BoxRecorder boxes;
        if (!c.content) boxes.Expect("Invalid Offset");
        EXPECT_EQ(IsContentText(c.text), c.content);
    }
}

TEST(AclHexText, IPv6AndFlowLabelMessages) {
    const std::string full(32, 'f');
    struct Case {
        std::string text;
        bool egress;
        std::string problem;
    };
    // 32 hex digits are needed. A wrong length reads "Invalid Ipv6 Address value" with no full
    // stop. A stray character within the first 32 adds the full stop unless egress is set.
    const Case cases[] = {
        {full, false, ""},
        {"FFFF" + full.substr(4), true, ""},
        {full.substr(0, 31), false, "Invalid Ipv6 Address value"},
        {full + "0", false, "Invalid Ipv6 Address value"},
        // A stray character within the first 32 is told first, with the full stop.
        {"FFFF:" + full.substr(5), false, "Invalid Ipv6 Address value."},
        {"FF:F", false, "Invalid Ipv6 Address value."},
        {"FF:F", true, "Invalid Ipv6 Address value"},
        {full + "x", false, "Invalid Ipv6 Address value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IPv6TextProblem(c.text, c.egress), c.problem);
        BoxRecorder boxes;
        if (!c.problem.empty()) boxes.Expect(c.problem);
        // The check shows the same text in a box and succeeds only when there is no problem.
        EXPECT_EQ(CheckIPv6Text(c.text, c.egress), c.problem.empty());
    }
    // A flow label is exactly 8 hex digits. A shorter, longer, non-hex or empty text gives
    // "Invalid data.".
    EXPECT_EQ(FlowLabelTextProblem("000FFFFF"), "");
    for (const char* bad : {"FFFFF", "000FFFFF0", "000FFFFG", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(FlowLabelTextProblem(bad), "Invalid data.");
        BoxRecorder boxes;
        boxes.Expect("Invalid data.");
        EXPECT_FALSE(CheckFlowLabelText(bad));
    }
    BoxRecorder boxes;
    // One box is expected in all: from "FFF", not from "FFF0".
    boxes.Expect("Invalid data.");
    EXPECT_TRUE(CheckPortMaskText("FFF0"));
    EXPECT_FALSE(CheckPortMaskText("FFF"));
}

TEST(AclWire, HexTextGoesFromTheLeftWithAnOddFirstDigitAlone) {
    struct Case {
        const char* text;
        std::optional<TAclOctets> octets;
    };
    // Digits pair up from the left, and an odd count takes the first digit alone: "FFF" gives 0F
    // FF and "800" gives 08 00. Empty or non-hex text gives no octets.
    const Case cases[] = {
        {"FFF", TAclOctets{0x0F, 0xFF}},
        {"FFFF", TAclOctets{0xFF, 0xFF}},
        {"1", TAclOctets{0x01}},
        {"F00", TAclOctets{0x0F, 0x00}},
        {"ff00ff00", TAclOctets{0xFF, 0x00, 0xFF, 0x00}},
        {"800", TAclOctets{0x08, 0x00}},
        {"", std::nullopt},
        {"FG", std::nullopt},
        {"G", std::nullopt},
        {"F F", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AclHexToOctets(c.text), c.octets);
    }
    // Two upper-case digits per octet, with a leading zero kept.
    EXPECT_EQ(AclOctetsToHex({0x0F, 0xFF, 0xa0}), "0FFFA0");
}

TEST(AclWire, PortBitsFromTheTopBitOfTheFirstOctet) {
    std::vector<bool> boxes(768);
    // Box i goes to octet i/8, bit 7 − i%8. Box 0 gives 0x80 in octet 0, box 9 gives 0x40 in octet
    // 1, and box 767 gives 0x01 in octet 95. 768 boxes fill 96 octets.
    boxes[0] = boxes[9] = boxes[767] = true;
    const TAclOctets octets = AclPortBitsToOctets(boxes);
    ASSERT_EQ(octets.size(), 96u);
    EXPECT_EQ(octets[0], 0x80);
    EXPECT_EQ(octets[1], 0x40);
    EXPECT_EQ(octets[95], 0x01);
    for (size_t i = 2; i < 95; ++i) EXPECT_EQ(octets[i], 0) << i;
    EXPECT_EQ(AclOctetsToPortBits(octets), boxes);
    // Boxes beyond the width are not written anywhere.
    std::vector<bool> more(800, true);
    // 800 boxes still give 96 octets, all bits set.
    EXPECT_EQ(AclPortBitsToOctets(more), TAclOctets(96, 0xFF));
}

// A plain form that serves as owner and parent of the controls the rule helpers change.
class Designed : public TBasicForm {
public:
    explicit Designed(TComponent* owner) : TBasicForm(owner) {}
};

TEST(AclRules, MaskStateAndVlanRules) {
    Application->Initialize();
    std::unique_ptr<TBasicForm> f(Create<Designed>(Application));
    auto* dst = new TEdit(f.get());
    auto* src = new TEdit(f.get());
    auto* vlan = new TComboBox(f.get());
    auto* mask = new TEdit(f.get());
    for (TWinControl* c : std::initializer_list<TWinControl*>{dst, src, vlan, mask}) c->SetParent(f.get());
    vlan->Items()->Add("enabled");
    vlan->Items()->Add("disabled");
    struct Case {
        int item;
        bool dst, src;
    };
    // Item 1 enables the destination mask, 2 the source mask and 3 both. Any other item, -1 and 4
    // included, enables neither.
    for (const Case c : {Case{-1, false, false}, Case{0, false, false}, Case{1, true, false}, Case{2, false, true},
                         Case{3, true, true}, Case{4, false, false}}) {
        SCOPED_TRACE(c.item);
        dst->SetText("FFFFFF000000");
        src->SetText("FFFFFF000000");
        ApplyMaskState(f.get(), c.item, dst, src);
        EXPECT_EQ(dst->Enabled(), c.dst);
        EXPECT_EQ(src->Enabled(), c.src);
        // A mask the state does not use is emptied.
        EXPECT_EQ(dst->Text().empty(), !c.dst);
        EXPECT_EQ(src->Text().empty(), !c.src);
    }
    mask->SetText("FFF");
    vlan->SetItemIndex(1);
    // Item 1 disables the mask and empties it; item 0 enables it again.
    ApplyVlanRule(f.get(), vlan, mask);
    EXPECT_FALSE(mask->Enabled());
    EXPECT_EQ(mask->Text(), "");
    vlan->SetItemIndex(0);
    ApplyVlanRule(f.get(), vlan, mask);
    EXPECT_TRUE(mask->Enabled());
}

TEST(AclRules, ProtocolTables) {
    // A negative index gives null, as do index 6 of the IPv4 table and 4 of the IPv6 table.
    EXPECT_EQ(ProtocolRowOf(IPv4ProtocolRows, -1), nullptr);
    EXPECT_EQ(ProtocolRowOf(IPv4ProtocolRows, 6), nullptr);
    EXPECT_EQ(ProtocolRowOf(IPv6ProtocolRows, 4), nullptr);
    // Each type opens at most one option, and "none" opens nothing.
    for (const auto& row : IPv4ProtocolRows)
        EXPECT_LE(int(row.Icmp) + row.Igmp + row.Tcp + row.Udp + row.ProtocolId, 1) << row.Name;
    EXPECT_TRUE(ProtocolRowOf(IPv4ProtocolRows, 3)->Tcp);
    EXPECT_TRUE(ProtocolRowOf(IPv4ProtocolRows, 5)->ProtocolId);
    EXPECT_TRUE(ProtocolRowOf(IPv6ProtocolRows, 1)->Tcp);
    EXPECT_TRUE(ProtocolRowOf(IPv6ProtocolRows, 3)->Icmp);
}

} // namespace
