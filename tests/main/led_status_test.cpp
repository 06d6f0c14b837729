// The LED status string: byte extraction and the byte-to-picture rules.
#include <gtest/gtest.h>

#include "main/FrontPanelLedStatus.h"
#include "platform/SysUtils.h"

namespace {

using P = TLinkPicture;
using C = TComboConnector;

// Byte n is read from the hex characters at 2n and 2n+1, so "FF" at characters 8 and 9 gives 0xFF
// for n = 4.
TEST(LedStatusByte, TakesTwoHexCharactersPerByte) {
    const std::string text = "00010200FF0A";
    EXPECT_EQ(LedStatusByte(text, 0), 0x00);
    EXPECT_EQ(LedStatusByte(text, 1), 0x01);
    EXPECT_EQ(LedStatusByte(text, 2), 0x02);
    EXPECT_EQ(LedStatusByte(text, 4), 0xFF);
    EXPECT_EQ(LedStatusByte(text, 5), 0x0A);
}

// A missing or non-hex pair throws EConvertError rather than returning 0. The port byte is the
// port plus 31: 19 gives 50 and 48 gives 79.
TEST(LedStatusByte, FailsPastTheEndAndOnNonHex) {
    // 100 characters hold bytes 0 to 49: port 19 (byte 50) cannot be read.
    const std::string hundred(100, '0');
    EXPECT_EQ(LedStatusByte(hundred, 49), 0);
    EXPECT_THROW(LedStatusByte(hundred, 50), EConvertError);
    EXPECT_THROW(LedStatusByte("", 0), EConvertError);
    EXPECT_THROW(LedStatusByte("0G", 0), EConvertError);
    EXPECT_EQ(LedStatusPortByte(19), 50);
    EXPECT_EQ(LedStatusPortByte(48), 79);
}

TEST(LedStatusRules, PortPictures) {
    struct Case {
        int v;
        P copper, uplink, poe;
    };
    // The same byte yields different pictures per port kind. For example, 0x03 is green on copper,
    // orange on an uplink and dark on PoE. The values 0x07 and 0x83 read like 0x03.
    const Case cases[] = {
        {0x00, P::None, P::None, P::None},     {0x01, P::Orange, P::None, P::Orange},
        {0x02, P::Orange, P::None, P::Green},  {0x03, P::Green, P::Orange, P::None},
        {0x04, P::None, P::Green, P::None},    {0x05, P::Orange, P::Green, P::None},
        {0x07, P::Green, P::Orange, P::None},  {0x83, P::Green, P::Orange, P::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(CopperPortPicture(c.v), c.copper);
        EXPECT_EQ(UplinkPortPicture(c.v), c.uplink);
        EXPECT_EQ(PoePortPicture(c.v), c.poe);
    }
}

TEST(LedStatusRules, ComboFirstMatchingLineWins) {
    struct Case {
        int v;
        TComboState state;
    };
    // Values differing only in bit 0x20 need not agree: 0x23 shows copper green, while 0x22 still
    // shows fiber orange. 0x01 and 0x21 show nothing.
    const Case cases[] = {
        {0x03, {C::Fiber, P::Green}},   {0x23, {C::Copper, P::Green}},
        {0x63, {C::Copper, P::Green}},  {0x62, {C::Copper, P::Orange}},
        {0x61, {C::Copper, P::Orange}}, {0x13, {C::Fiber, P::Orange}},
        {0x22, {C::Fiber, P::Orange}},  {0x02, {C::Fiber, P::Orange}},
        {0x01, {C::None, P::None}},     {0x21, {C::None, P::None}},
        {0x00, {C::None, P::None}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(ComboPortState(c.v), c.state);
    }
}

TEST(LedStatusRules, SystemPictures) {
    // All 256 values are swept: the console and SD card pictures show only at 2, and the
    // management link only at 1 to 3 and 9 to 11.
    for (int v = 0; v < 256; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(ConsoleCableShown(v), v == 2);
        EXPECT_EQ(SdCardShown(v), v == 2);
        EXPECT_EQ(MgmtLinkShown(v), v == 1 || v == 2 || v == 3 || v == 9 || v == 10 || v == 11);
    }
    // 0x02 lights the first stack link and 0x01 the second, never both.
    EXPECT_TRUE(FirstStackLinkShown(0x02));
    EXPECT_FALSE(FirstStackLinkShown(0x01));
    EXPECT_TRUE(SecondStackLinkShown(0x01));
    EXPECT_FALSE(SecondStackLinkShown(0x02));
}

} // namespace
