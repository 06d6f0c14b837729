// The LLDP windows' BITS names: one decoding over each window's name table,
// and the encoding of a typed or ticked names text back into the octet.
#include "forms/l2/LLDPBitNames.h"

#include <gtest/gtest.h>

namespace {

constexpr TLLDPBitName Basic[] = {{0x80, "Port Description"},
                                  {0x40, "System Name"},
                                  {0x20, "System Description"},
                                  {0x10, "System Capabilities"}};
constexpr TLLDPBitName Capabilities[] = {{0x80, "other"},
                                         {0x40, "repeater"},
                                         {0x20, "bridge"},
                                         {0x10, "wlanAccessPoint"},
                                         {0x08, "router"},
                                         {0x04, "telephone"},
                                         {0x02, "docsisCableDevice"},
                                         {0x01, "stationOnly"}};

TEST(LLDPBitNames, DecodeReadsTheFirstOctet) {
    const struct {
        const char* value;
        TLLDPBitNames names;
        const char* shown;
    } cases[] = {
        {"F0", Basic, " Port Description,System Name,System Description,System Capabilities"},
        {"50", Basic, " System Name,System Capabilities"},
        {"00", Basic, " "},
        {"(NULL)", Basic, " "},
        {"(NOTDONE)", Basic, " "},
        {"", Basic, " "},
        {"0f", Basic, " "},
        {"28", Capabilities, " bridge,router"},
        // The two-octet capability map: the names sit in the first octet.
        {"2800", Capabilities, " bridge,router"},
        {"0400", Capabilities, " telephone"},
        // Far longer than any number: still only the first octet counts.
        {"80FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", Capabilities, " other"},
        {"ff", Capabilities,
         " other,repeater,bridge,wlanAccessPoint,router,telephone,docsisCableDevice,stationOnly"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeBitNames(c.value, c.names), c.shown) << c.value;
}

TEST(LLDPBitNames, EncodeFindsTheNamesAnywhere) {
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"System Name,Port Description", "C0"},
        {" System Capabilities", "10"},
        {" Port Description,System Name,System Description,System Capabilities", "F0"},
        {"", "0"},
        {"nothing known here", "0"},
        {"system name", "0"}, // names match with their case
        {"Port Description Port Description", "80"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeBitNames(c.text, Basic), c.value) << c.text;
}

TEST(LLDPBitNames, DecodeThenEncodeKeepsTheOctet) {
    for (unsigned v = 0; v < 0x100; v += 0x10) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", v);
        char expect[3];
        std::snprintf(expect, sizeof expect, "%X", v);
        EXPECT_EQ(EncodeBitNames(DecodeBitNames(hex, Basic), Basic), expect) << hex;
    }
}

} // namespace
