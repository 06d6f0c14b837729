/*
 * Checks that KvPasswordToKey turns a pass phrase into a key and that KvLocalizeKey binds that key
 * to an engine id, comparing both in hex against fixed vectors. It also checks that the key length
 * follows the protocol, and that an empty pass phrase or an unknown protocol number gives an empty
 * key.
 */
#include "kvsnmp/KvSNMPUsmKeys.h"

#include <gtest/gtest.h>

namespace {

// Writes each octet as two lowercase hex digits, high nibble first, so results compare directly
// with the vector strings.
std::string Hex(const std::string& s) {
    static const char d[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

const std::string EngineId("\0\0\0\0\0\0\0\0\0\0\0\x02", 12);

struct KeyCase {
    int32_t Protocol;
    const char* Ku;
    const char* Kul;
};

// RFC 3414 A.3.1 and A.3.2, pass phrase "maplesyrup".
const KeyCase Cases[] = {
    {2, "9faf3283884e92834ebc9847d8edd963", "526f5eed9fcce26f8964c2930787d82b"},
    {3, "9fb5cc0381497b3793528939ff788d5d79145211", "6695febc9288e36282235fc7151f128497b38f3f"},
};

TEST(PasswordToKey, Rfc3414Vectors) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.Protocol);
        std::string ku = KvPasswordToKey(c.Protocol, "maplesyrup");
        EXPECT_EQ(Hex(ku), c.Ku);
        // Localizes the key computed just above, so a wrong Ku makes this check fail as well.
        EXPECT_EQ(Hex(KvLocalizeKey(c.Protocol, ku, EngineId)), c.Kul);
    }
}

TEST(PasswordToKey, ShortPassPhrasesAreAcceptedEmptyAndUnknownAreNot) {
    EXPECT_EQ(KvPasswordToKey(2, "abc").size(), 16u);
    EXPECT_EQ(KvPasswordToKey(3, "abc").size(), 20u);
    EXPECT_EQ(KvPasswordToKey(2, ""), "");
    EXPECT_EQ(KvPasswordToKey(1, "maplesyrup"), "");
    EXPECT_EQ(KvPasswordToKey(9, "maplesyrup"), "");
}

} // namespace
