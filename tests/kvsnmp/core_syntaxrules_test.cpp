// The rule table looked up by syntax code.
#include "kvsnmp/KvSNMPVarDef.h"
#include "kvsnmp/KvSyntaxRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

// Every known code must find a rule whose Syntax equals that code, and every other code below 300
// must find no rule.
TEST(SyntaxRules, EachCodeFindsItsOwnRuleAndNoOtherCodeFindsOne) {
    const std::set<uint32_t> known = {boolean,    integer,     bitstr,  octetstr,    null,     objectid,
                                      ipaddress,  counter,     guage,   timeticks,   opaque,   nsapaddr,
                                      counter64,  uinteger,    double_, macaddress,  datetime, bcdatetime,
                                      displaystr, ipv6address, bitlist, inetaddress, bool8,    int8,
                                      uint8,      bool16,      int16,   uint16};
    for (uint32_t code = 0; code < 300; ++code) {
        const KvSyntaxRule* rule = KvFindSyntaxRule(code);
        if (known.count(code)) {
            ASSERT_NE(rule, nullptr) << code;
            EXPECT_EQ(rule->Syntax, code);
        } else {
            EXPECT_EQ(rule, nullptr) << code;
        }
    }
    // These codes equal a known code in their low byte or low word, and the last is the largest
    // 32-bit value. None of them may find a rule, so the lookup has to compare the full 32-bit
    // code.
    for (const uint32_t code : {256u + integer, 65536u + displaystr, UINT32_MAX})
        EXPECT_EQ(KvFindSyntaxRule(code), nullptr) << code;
}

} // namespace
