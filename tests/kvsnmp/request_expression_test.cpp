// Variable markers in filters and formulas: expansion by syntax, row filters
// and read formulas, with the errors each can raise.
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPRequest.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <variant>

namespace {

// The option list shared by the expression tests: 1 reads "enabled" and 2 reads "disabled", and
// the {0, nullptr} row ends the list. It is why $5 holding "disabled" expands to 2, and why the
// formula "enabled"+1 comes back as "disabled".
const KvOptionDef StateRows[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};

// Texts and codes are told apart by the alternative they hold.
using Outcome = std::variant<std::string, int>;

// Runs f and turns an Exception into its HelpContext code. Any other exception type is not caught
// and fails the test on its own.
Outcome OutcomeOf(const std::function<std::string()>& f) {
    try {
        return f();
    } catch (const Exception& e) {
        return e.HelpContext;
    }
}

// Prints an outcome for a failure message with texts in quotes, so that a text "7" and the code 7
// cannot be mistaken for each other.
std::string Show(const Outcome& o) {
    return o.index() == 0 ? "\"" + std::get<0>(o) + "\"" : "code " + std::to_string(std::get<1>(o));
}

// One variable of each kind an expression meets, in this order.
struct VarSpec {
    uint32_t Syntax;
    const char* Value;
};
// The position in this array is the number a marker names: "$0" reads Vars[0] and "$8" reads
// Vars[8]. Nine entries means "$9" names no variable.
const VarSpec Vars[] = {
    {integer, "7"},                      // $0
    {displaystr, "ab"},                  // $1
    {boolean, "true"},                   // $2
    {timeticks, "0:00:01.00"},           // $3
    {bcdatetime, "2011/03/21 12:00:00"}, // $4
    {integer, "disabled"},               // $5, through the option list
    {integer, "(NULL)"},                 // $6
    {bcdatetime, "not a date"},          // $7
    {double_, "2.5"},                    // $8
};

class Expressions : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so the c_str() pointers given to the definitions below stay valid for the whole
        // run and not only during SetUp.
        static const std::string oids[] = {"1.3.6.1.4.1.9.1.0", "1.3.6.1.4.1.9.1.1", "1.3.6.1.4.1.9.1.2",
                                           "1.3.6.1.4.1.9.1.3", "1.3.6.1.4.1.9.1.4", "1.3.6.1.4.1.9.1.5",
                                           "1.3.6.1.4.1.9.1.6", "1.3.6.1.4.1.9.1.7", "1.3.6.1.4.1.9.1.8"};
        std::vector<KvSNMPVarDef> defs;
        for (size_t i = 0; i < std::size(Vars); ++i)
            defs.push_back({oids[i].c_str(), "v", Vars[i].Syntax, readwrite});
        // The all-null definition ends the array for KvSNMPVarList.
        defs.push_back({nullptr, nullptr, 0, 0});
        R.VarList = KvSNMPVarList(defs.data(), SVT_SV, 0);
        // Values are set after the list is built, one per variable in Vars order, so variable i
        // reads Vars[i].Value.
        for (size_t i = 0; i < std::size(Vars); ++i)
            R.VarList.GetVar(int(i))->Value = Vars[i].Value;
        // Only variable 5 gets the option list, so only its text "disabled" is turned into a
        // number before expansion.
        R.VarList.GetVar(5)->Options = &States;
    }
    // Declared before R, so it is destroyed after R, whose variable 5 keeps a pointer to it.
    KvOptionList States{StateRows, KvOptionList::vtInteger, 0};
    KvSNMPRequest R;
};

struct ExpandCase {
    const char* Expression;
    bool QuoteTexts;
    char Marker;
    Outcome Expected;
};

// Traced cases: a boolean "true" expands to 1 and the timeticks value 0:00:01.00 to 100. The date
// becomes a day number with .5 for noon. Text is quoted only when QuoteTexts is set, and otherwise
// it is a syntax error. "$" with no digits reads variable 0. With the marker '#', a "$1" is left
// as written. An index past the last variable, or one too long to read as a number, is a syntax
// error, and "(NULL)" gives its own code.
TEST_F(Expressions, ExpandBySyntax) {
    const ExpandCase cases[] = {
        {"$0 > 5", true, '$', "7 > 5"},
        {"$1 > 5", true, '$', "\"ab\" > 5"},
        {"$1 > 5", false, '$', kvBadSyntaxInExpression},
        {"$2 + $3", false, '$', "1 + 100"},
        {"$4", false, '$', "40623.5"},
        {"$5*2", false, '$', "2*2"},
        {"$8/2", false, '$', "2.5/2"},
        {"$0$0", false, '$', "77"},
        {"$ + 1", false, '$', "7 + 1"}, // no digits: variable 0
        {"1 + 2", false, '$', "1 + 2"},
        {"#1=$1", true, '#', "\"ab\"=$1"},
        {"$6 > 1", true, '$', kvNullInExpression},
        {"$7 > 1", true, '$', kvBadSyntaxInExpression},
        {"$9", true, '$', kvBadSyntaxInExpression},
        {"$99999999999999999999", true, '$', kvBadSyntaxInExpression},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expression);
        const Outcome got =
            OutcomeOf([&] { return R.ExpandExpression(c.Expression, c.QuoteTexts, c.Marker); });
        // Show makes the printed outcome tell a text from a code.
        EXPECT_EQ(got, c.Expected) << Show(got);
    }
}

// Each filter is checked twice, once passed straight to MatchFilter and once set as the request's
// RowFilter for MatchRowFilter, and both must give the same outcome. The empty filter matches. "&"
// needs both sides and "|" either side, so "$0=8|$3=100" matches through the timeticks value 100.
TEST_F(Expressions, RowFilters) {
    const std::pair<const char*, Outcome> cases[] = {
        {"", "match"},
        {"$0=7", "match"},
        {"$0=8", "no match"},
        {"$1=\"ab\"", "match"},
        {"$1=cd", "no match"},
        {"$2=1&$5=2", "match"},
        {"$0=8|$3=100", "match"},
        {"$6=1", kvNullInExpression},
        {"$7=1", kvBadSyntaxInExpression},
        {"$9=1", kvBadSyntaxInExpression},
    };
    for (const auto& [filter, expected] : cases) {
        SCOPED_TRACE(filter);
        const Outcome got =
            OutcomeOf([&] { return std::string(R.MatchFilter(filter) ? "match" : "no match"); });
        EXPECT_EQ(got, expected) << Show(got);
        // RowFilter stays set until the next case overwrites it; each case sets its own before
        // MatchRowFilter reads it.
        R.RowFilter = filter;
        EXPECT_EQ(OutcomeOf([&] { return std::string(R.MatchRowFilter() ? "match" : "no match"); }),
                  expected);
    }
}

struct FormulaCase {
    uint32_t Syntax;
    const char* Value;
    // nullopt means the variable gets no read formula at all, so its value must come back as it
    // was read.
    std::optional<const char*> Formula; // $1 is an integer reading 10
    Outcome Expected;
    // When true, the variable is given the option list, so its text value is mapped to a number
    // before the formula and the result is mapped back.
    bool WithOptions = false;
};

// Traced results: -7/2 gives -3, so division drops the fraction toward zero. 10*1000000000 is too
// large for an integer, and a gauge at 5-10 would go negative; both give kvBadSyntax. For a
// boolean, 0 shows as "false" and any other result as "true". The counter64 case goes past 32
// bits. A date plus 1 is the next day.
TEST(ReadFormulas, ResultBySyntax) {
    const FormulaCase cases[] = {
        {integer, "7", std::nullopt, "7"},
        {integer, "7", "$0*2", "14"},
        {integer, "7", "$0-$1", "-3"},
        {integer, "-7", "$0/2", "-3"},
        {integer, "enabled", "$0+1", "disabled", true},
        {integer, "1", "$1*1000000000", kvBadSyntax},
        {counter, "5", "$0*1000", "5000"},
        {guage, "5", "$0-$1", kvBadSyntax},
        {boolean, "true", "$0*0", "false"},
        {boolean, "false", "$0+1", "true"},
        {timeticks, "0:00:01.00", "$0*2", "0:00:02.00"},
        {counter64, "4294967296", "$0+1", "4294967297"},
        {double_, "2.5", "$0*2", "5"},
        {bcdatetime, "2011/03/21 12:00:00", "$0+1", "2011/03/22 12:00:00"},
        {bcdatetime, "2011/03/21 12:00:00", "$0*1000", kvBadSyntax},
        {displaystr, "ab", "$1", kvBadSyntaxInExpression},
        {integer, "7", "$0/0", kvBadSyntaxInExpression},
        {integer, "(NULL)", "$0+1", kvNullInExpression},
    };
    // One option list for every case, declared outside the loop so it outlives each r that points
    // at it.
    KvOptionList states(StateRows, KvOptionList::vtInteger, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Value) + " / " + c.Formula.value_or("none"));
        // Variable 0 is the one under test, with the case's syntax; variable 1 is the integer
        // reading 10 that "$1" names.
        const KvSNMPVarDef defs[] = {
            {"1.3.6.1.4.1.9.2.1", "x", c.Syntax, readwrite},
            {"1.3.6.1.4.1.9.2.2", "y", integer, readwrite},
            {nullptr, nullptr, 0, 0},
        };
        KvSNMPRequest r;
        r.VarList = KvSNMPVarList(defs, SVT_SV, 0);
        KvSNMPVar& v = *r.VarList.GetVar(0);
        v.Value = c.Value;
        if (c.Formula) v.ReadFormula = std::string(*c.Formula);
        if (c.WithOptions) v.Options = &states;
        r.VarList.GetVar(1)->Value = "10";
        const Outcome got = OutcomeOf([&] {
            r.ApplyFormula(0, true);
            return v.Value;
        });
        EXPECT_EQ(got, c.Expected) << Show(got);
        // A failed formula leaves the value as it was read.
        if (got.index() == 1) {
            EXPECT_EQ(v.Value, c.Value);
        }
    }
}

} // namespace
