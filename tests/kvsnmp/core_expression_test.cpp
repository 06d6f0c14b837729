/*
 * Checks the text expression evaluator. EvaluateCondition reads |, &, ! and parentheses, then
 * splits each operand at a relational operator and compares the two sides as text.
 * EvaluateArithmetic computes a number from a formula. Both replace NOW with the current day
 * count. Both refuse nesting that is too deep by throwing an Exception instead of recursing
 * without limit. The small text helpers they use are tested at the end.
 */
#include <gtest/gtest.h>

#include "kvsnmp/KvExpression.h"
#include "platform/Clock.h"

namespace {

struct ConditionCase {
    const char* text;
    bool result;
};

class ConditionTest : public testing::TestWithParam<ConditionCase> {};

TEST_P(ConditionTest, Evaluates) {
    EXPECT_EQ(EvaluateCondition(GetParam().text), GetParam().result) << GetParam().text;
}

// Sides compare as text, not numbers: "10>9" is false because '1' < '9', and "5=5.0" is false.
// Bytes compare as unsigned, so 0xE9 is greater than 'z'.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionTest,
    testing::Values(ConditionCase{"1=1", true}, ConditionCase{"abc<>abd", true}, ConditionCase{"10>9", false},
                    ConditionCase{"9>10", true}, ConditionCase{"5=5.0", false}, ConditionCase{"ab<abc", true},
                    ConditionCase{"abc>=abc", true}, ConditionCase{"a<=b", true},
                    ConditionCase{"\xE9>z", true}, ConditionCase{"TRUE", true}, ConditionCase{"False", false},
                    // The leftmost "|" lies inside the first quoted stretch: no "|" operator.
                    ConditionCase{"\"a|b\"=\"a|b\"", true}, ConditionCase{"\"a&b\"=\"a&c\"", false},
                    ConditionCase{" \"x y\" = x y ", true},
                    // Short-circuit: the right part would raise if evaluated.
                    ConditionCase{"1=1|2=3", true}, ConditionCase{"1=1|bogus", true},
                    ConditionCase{"1=2&bogus", false}, ConditionCase{"1=2|2=2", true},
                    ConditionCase{"!1=2", true}, ConditionCase{"1=1&!2=2", false},
                    ConditionCase{"(1=1)&(2=2)", true}, ConditionCase{"1=1 &(2=2)", true},
                    ConditionCase{"!(1=1|2=3)", false}, ConditionCase{"((1=2))|(3=3)", true},
                    ConditionCase{"a=b<c", true}, ConditionCase{"c=b<a", false},
                    ConditionCase{"NOW>5", false}, ConditionCase{"now<5", true},
                    ConditionCase{"\"\"=", true}));

// Each of these fails with code -1: an empty text, a word other than true or false, a leading
// space, a missing operand, and a space between & and (.
TEST(Condition, BadOperandsRaise) {
    for (const char* text : {"1=1 & (2=2)", "", "maybe", " true", "1=1&", "|"}) {
        try {
            EvaluateCondition(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const Exception& e) {
            EXPECT_EQ(e.HelpContext, -1);
            EXPECT_EQ(e.Message, " Bad logic operand!");
        }
    }
}

// A chain of 100 | is accepted, but 5000 of them or 50000 parentheses throw. A chain counts toward
// the depth limit just as parentheses do.
TEST(Condition, DeepNestingIsRefusedNotOverflowed) {
    std::string chain;
    for (int i = 0; i < 100; ++i)
        chain += "1=2|";
    EXPECT_TRUE(EvaluateCondition(chain + "1=1"));
    const std::string deep = std::string(50000, '(') + "1=1" + std::string(50000, ')');
    EXPECT_THROW(EvaluateCondition(deep), Exception);
    std::string longChain;
    for (int i = 0; i < 5000; ++i)
        longChain += "1=2|";
    EXPECT_THROW(EvaluateCondition(longChain + "1=1"), Exception);
    // The depth count starts afresh after a refusal.
    EXPECT_TRUE(EvaluateCondition("(1=1)"));
    EXPECT_THROW(EvaluateArithmetic(std::string(50000, '(') + "1" + std::string(50000, ')')), Exception);
    EXPECT_DOUBLE_EQ(EvaluateArithmetic("((2))*3"), 6);
}

TEST(Condition, SplitOrderNotPosition) {
    std::string left, right;
    // The return value is the operator's index in RelOperators. Operators are tried in list order,
    // not by position in the text. So "<" splits "a=b<c" before "=" is considered, and ">=" wins
    // in "x>=y=z".
    EXPECT_EQ(SplitAtRelOperator(RelOperators, "a=b<c", left, right), 4);
    EXPECT_EQ(left, "a=b");
    EXPECT_EQ(right, "c");
    EXPECT_EQ(SplitAtRelOperator(RelOperators, "x<>y", left, right), 0);
    EXPECT_EQ(SplitAtRelOperator(RelOperators, "x>=y=z", left, right), 1);
    EXPECT_EQ(right, "y=z");
    EXPECT_EQ(SplitAtRelOperator(RelOperators, "xyz", left, right), -1);
}

TEST(Condition, NowIsTheDayCountText) {
    // With the clock fixed at 40623.5, NOW becomes the text "40623.5" in either case and on either
    // side.
    ScopedWallClock clock(40623.5);
    EXPECT_TRUE(EvaluateCondition("NOW=40623.5"));
    EXPECT_TRUE(EvaluateCondition("\"40623.5\"=now"));
}

struct FormulaCase {
    const char* text;
    double result;
};

class FormulaTest : public testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaTest, Evaluates) {
    EXPECT_DOUBLE_EQ(EvaluateArithmetic(GetParam().text), GetParam().result) << GetParam().text;
}

// The results show that operators of one kind group to the right: 10-2-3 is 10-(2-3)=11 and 8/4/2
// is 8/(4/2)=4. Text that starts with no number reads as 0. A leading number is kept and the rest
// of the operand ignored, so "3x*2" gives 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaTest,
    testing::Values(FormulaCase{"(1+2)*3", 9}, FormulaCase{"10-2-3", 11}, FormulaCase{"8/4/2", 4},
                    FormulaCase{"8/2*2", 16}, FormulaCase{"10-2+3", 11}, FormulaCase{"-5", -5},
                    FormulaCase{"abc", 0}, FormulaCase{"", 0}, FormulaCase{" 7 ", 7}, FormulaCase{"3x*2", 6},
                    FormulaCase{"1.5*4", 6}, FormulaCase{"x*1000/8", 0}, FormulaCase{"(2+3)*(1+1)", 10},
                    FormulaCase{"((4))", 4}, FormulaCase{"(1+2", 2}, FormulaCase{"1e3/10", 100},
                    // A group's value stays one operand even when negative or in exponent form.
                    FormulaCase{"2*(1-3)", -4}, FormulaCase{"(1-3)*2", -4}, FormulaCase{"(1-3)", -2},
                    FormulaCase{"(1/1000000)*5", 5e-6}, FormulaCase{"(1e20)*2", 2e20},
                    FormulaCase{"(5)7", 57},
                    FormulaCase{"\x01"
                                "0*3",
                                0}));

TEST(Formula, NowIsTheDayCount) {
    ScopedWallClock clock(40623.25);
    EXPECT_DOUBLE_EQ(EvaluateArithmetic("NOW*1"), 40623.25);
    EXPECT_DOUBLE_EQ(EvaluateArithmetic("now"), 40623.25);
    // A leading space stops NOW from being recognized, so the operand reads as 0.
    EXPECT_DOUBLE_EQ(EvaluateArithmetic(" NOW"), 0);
}

TEST(Formula, DivisionByZeroAndNonFiniteRaise) {
    // Each of these throws with code -513: division by zero, whether direct or through a group or
    // a text operand reading 0, and any infinite or NaN value.
    for (const char* text : {"1/0", "0/0", "5/(2-2)", "inf", "1e308*10", "nan+1", "1/abc"}) {
        try {
            EvaluateArithmetic(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const Exception& e) {
            EXPECT_EQ(e.HelpContext, -513) << text;
        }
    }
}

TEST(TextHelpers, Unquote) {
    // Quotes are removed only when the text both starts and ends with one; a single quote
    // character alone gives "".
    const std::pair<const char*, const char*> cases[] = {
        {"\"abc\"", "abc"}, {"\"\"", ""},         {"\"", ""}, {"", ""},
        {"\"abc", "\"abc"}, {"a\"b\"", "a\"b\""}, {"x", "x"}};
    for (auto [in, out] : cases)
        EXPECT_EQ(Unquote(in), out) << in;
}

TEST(TextHelpers, SpanOfSet) {
    // Start is 1-based. The result is the last position of the run of set characters that begins
    // there, or 0 if the start character is not in the set or the start is out of range. In
    // "n1x4094l4", start 4 gives 7, the end of "4094".
    const std::tuple<const char*, int, const char*, int> cases[] = {{"n1x4094l4", 2, "0123456789", 2},
                                                                    {"n1x4094l4", 4, "0123456789", 7},
                                                                    {"n1x4094l4", 1, "0123456789", 0},
                                                                    {"123", 1, "0123456789", 3},
                                                                    {"123", 4, "0123456789", 0},
                                                                    {"123", 0, "0123456789", 0},
                                                                    {"", 1, "0", 0},
                                                                    {"aab", 1, "a", 2}};
    for (auto [text, start, set, pos] : cases)
        EXPECT_EQ(SpanOfSet(text, start, set), pos) << text << " " << start;
}

TEST(TextHelpers, ReplaceAll) {
    // Matches are replaced left to right without overlap, and replaced text is not scanned again.
    // An empty pattern changes nothing.
    EXPECT_EQ(ReplaceAll("[MIN]-[MIN]", "[MIN]", "1"), "1-1");
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("abc", "z", "x"), "abc");
    EXPECT_EQ(ReplaceAll("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(ReplaceAll("x%sy", "%s", "%n"), "x%ny");
}

} // namespace
