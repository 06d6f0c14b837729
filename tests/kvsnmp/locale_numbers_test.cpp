// Qt sets the process locale from the environment when the application
// object is made. Under a decimal comma the values, keys and formulas still
// read and write "." as the point. The locale comes from
// scripts/install-deps.sh.
#include "kvsnmp/KvExpression.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPOctets.h"
#include "kvsnmp/KvSNMPPdu.h"
#include "kvsnmp/KvSNMPValue.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "tests/kvsnmp/test_fixture.h"
#include "vcl/Forms.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

namespace {

class GermanApplication : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        Application->Initialize();
    }
};

const auto* const Env = ::testing::AddGlobalTestEnvironment(new GermanApplication);

TEST(LocaleNumbers, TheApplicationRunsUnderADecimalComma) {
    ASSERT_STREQ(std::localeconv()->decimal_point, ",")
        << "the de_DE.UTF-8 locale is missing: run scripts/install-deps.sh";
}

struct ValueCase {
    uint32_t syntax;
    const char* text;
};

TEST(LocaleNumbers, ValuesAndKeysRoundTrip) {
    const ValueCase cases[] = {
        {double_, "1.5"},
        {double_, "-0.000125"},
        {double_, "1.5E20"},
        {bcdatetime, "2011/03/21 14:05:09"},
        {counter64, "18446744073709551615"},
        {objectid, "1.3.6.1.4.1"},
        {timeticks, "1 day 2:03:04.05"},
    };
    for (const ValueCase& c : cases) {
        KvVb vb;
        vb.Oid = "1.3.6.1.4.1.99.1.0";
        EXPECT_EQ(kvtest::CodeOf([&] { KvTextToBinding(c.syntax, c.text, vb); }), 0) << c.text;
        EXPECT_EQ(KvBindingToText(c.syntax, vb), c.text);
        std::string value;
        const std::string index = KvKeyToIndex(c.syntax, c.text, true, false);
        EXPECT_EQ(KvKeyFromIndex(c.syntax, index, true, false, 0, 1, value), "") << c.text;
        EXPECT_EQ(value, c.text);
        if (c.syntax == double_) {
            EXPECT_EQ(OctetsToValueText(ValueTextToOctets(c.text, c.syntax), c.syntax), c.text);
        }
    }
    // The comma stays what it is in the program's texts: no decimal point.
    KvVb vb;
    EXPECT_EQ(kvtest::CodeOf([&] { KvTextToBinding(double_, "1,5", vb); }), kvBadSyntax);
    EXPECT_EQ(kvtest::CodeOf([&] { ValueTextToOctets("1,5", double_); }), kvBadPartValue);
}

TEST(LocaleNumbers, FormulasAndConditions) {
    EXPECT_DOUBLE_EQ(EvaluateArithmetic("1.5*2"), 3);
    EXPECT_DOUBLE_EQ(EvaluateArithmetic("(0.25+0.5)*4"), 3);
    EXPECT_TRUE(EvaluateCondition("2.5 > 2"));
    EXPECT_FALSE(EvaluateCondition("2.5 < 2.25"));
}

} // namespace
