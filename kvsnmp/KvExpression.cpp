/*
 * Evaluates small text formulas: arithmetic with + - * / and parentheses, and conditions with | &
 * ! and parentheses over comparisons. Both work by rewriting text. A parenthesised group is
 * evaluated and replaced by its result; then the text is split at the first operator of the
 * loosest kind and each side is evaluated recursively. Comparisons are made on the operand texts,
 * with NOW standing for the current time. Recursion depth is counted per arithmetic evaluation and
 * in one shared counter for conditions, and going past the limit raises the expression's error.
 */
#include "kvsnmp/KvExpression.h"

#include <cmath>
#include <vector>

#include "kvsnmp/KvSNMPError.h"
#include "platform/NumberText.h"
#include "platform/SysUtils.h"

// Two-character operators come first, so ">=" is not split at ">" and "<>" is not split at "<".
const char* const RelOperators[6] = {"<>", ">=", "<=", ">", "<", "="};

namespace {

constexpr size_t npos = std::string::npos;

// Filters hold value texts from the agent; nesting this deep is no
// expression that the program wrote, and deeper recursion could exhaust the stack.
constexpr int MaxDepth = 1000;

class DepthGuard {
public:
    DepthGuard(int& depth, int32_t code) : Depth(depth) {
        if (++Depth > MaxDepth) {
            // The count is undone here because the destructor does not run when a constructor
            // throws.
            --Depth;
            RaiseKvError(code);
        }
    }
    ~DepthGuard() { --Depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& Depth;
};

// One counter shared by every condition evaluation, not one per call.
int ConditionDepth = 0;

// Position of the ")" closing the "(" at open, npos when it is never closed.
size_t ClosingParenthesis(const std::string& text, size_t open) {
    int depth = 1;
    for (size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i;
    }
    return npos;
}

std::string NowText() {
    return FloatToStr(Now());
}

// A group's value is written back into the formula as text. A negative value
// or one in exponent form would be read again as operators ("2*(1-3)" would
// become "2*-2"), so such a value stands in as a marker holding an index into
// the values already computed.
constexpr char GroupMark = '\x01';

class Arithmetic {
public:
    double Evaluate(const std::string& text);

private:
    double Number(const std::string& text);
    std::vector<double> Groups;
    int Depth = 0;
};

double Checked(double value) {
    if (!std::isfinite(value)) RaiseKvError(kvBadSyntaxInExpression);
    return value;
}

double Arithmetic::Number(const std::string& text) {
    if (SameText(text, "NOW")) return Now();
    size_t i = 0;
    // Leading whitespace is skipped only to detect a group marker. An index past the stored values
    // gives 0.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    if (i < text.size() && text[i] == GroupMark) {
        uint64_t index = 0;
        ScanUInt(std::string_view(text).substr(i + 1), index);
        return index < Groups.size() ? Groups[index] : 0;
    }
    return Checked(CStrToDouble(text.c_str()));
}

double Arithmetic::Evaluate(const std::string& text) {
    DepthGuard guard(Depth, kvBadSyntaxInExpression);
    const size_t pMul = text.find('*');
    const size_t pDiv = text.find('/');
    const size_t pAdd = text.find('+');
    const size_t pSub = text.find('-');
    const size_t pOpen = text.find('(');
    if (pOpen != npos) {
        const size_t pClose = ClosingParenthesis(text, pOpen);
        if (pClose != npos) {
            // Only the first '(' and its match are resolved per pass. The result is spliced in and
            // the whole text is evaluated again.
            const double value = Evaluate(text.substr(pOpen + 1, pClose - pOpen - 1));
            std::string written = FloatToStr(value);
            if (value < 0 || written.find('E') != npos) {
                Groups.push_back(value);
                written = GroupMark + std::to_string(Groups.size() - 1) + GroupMark;
            }
            return Evaluate(text.substr(0, pOpen) + written + text.substr(pClose + 1));
        }
    }
    // Addition and subtraction are split first, so they bind looser than * and /. For example,
    // "1+2*3" gives 1 plus the value of "2*3", which is 7.
    if (pAdd != npos) return Checked(Evaluate(text.substr(0, pAdd)) + Evaluate(text.substr(pAdd + 1)));
    if (pSub != npos) return Checked(Evaluate(text.substr(0, pSub)) - Evaluate(text.substr(pSub + 1)));
    // The left operand of * and / is read as a single number, not evaluated.
    if (pMul != npos) return Checked(Number(text.substr(0, pMul)) * Evaluate(text.substr(pMul + 1)));
    if (pDiv != npos) {
        const double divisor = Evaluate(text.substr(pDiv + 1));
        // A zero divisor raises the error instead of producing an infinity.
        if (divisor == 0) RaiseKvError(kvBadSyntaxInExpression);
        return Checked(Number(text.substr(0, pDiv)) / divisor);
    }
    return Number(text);
}

} // namespace

int SplitAtRelOperator(const char* const* operators, const std::string& text, std::string& left,
                       std::string& right) {
    // The first operator in table order that occurs anywhere wins, not the leftmost one in the
    // text. The result is its index, or -1.
    for (int i = 0; i < 6; ++i) {
        const std::string op = operators[i];
        const size_t pos = text.find(op);
        if (pos != npos) {
            left = text.substr(0, pos);
            right = text.substr(pos + op.size());
            return i;
        }
    }
    return -1;
}

bool CompareCondition(const std::string& text) {
    std::string left, right;
    const int op = SplitAtRelOperator(RelOperators, text, left, right);
    if (op < 0) {
        if (SameText(text, "true")) return true;
        if (SameText(text, "false")) return false;
        RaiseKvError(kvBadLogicOperand);
    }
    left = Unquote(Trim(left));
    right = Unquote(Trim(right));
    if (SameText(left, "NOW")) left = NowText();
    if (SameText(right, "NOW")) right = NowText();
    // The comparison is byte-wise on text, not numeric: "10<9" is true because '1' sorts before
    // '9'. NOW is compared as its float text.
    const int order = left.compare(right);
    switch (op) {
    case 0:
        return order != 0;
    case 1:
        return order >= 0;
    case 2:
        return order <= 0;
    case 3:
        return order > 0;
    case 4:
        return order < 0;
    default:
        return order == 0;
    }
}

bool EvaluateCondition(const std::string& text) {
    DepthGuard guard(ConditionDepth, kvBadLogicOperand);
    // Only the first pair of quotes protects text, and only the first occurrence of each operator
    // is looked at; an occurrence inside that pair counts as absent.
    const size_t q1 = text.find('"');
    const size_t q2 = q1 == npos ? npos : text.find('"', q1 + 1);
    const auto quoted = [&](size_t p) { return q2 != npos && q1 < p && p < q2; };
    const auto found = [&](size_t p) { return p != npos && !quoted(p); };

    const size_t pNot = text.find('!');
    const size_t pAnd = text.find('&');
    const size_t pOr = text.find('|');
    const size_t pOpen = text.find('(');
    if (pOpen != npos) {
        const size_t pClose = ClosingParenthesis(text, pOpen);
        if (pClose != npos && !quoted(pOpen) && !quoted(pClose)) {
            const bool inner = EvaluateCondition(text.substr(pOpen + 1, pClose - pOpen - 1));
            return EvaluateCondition(text.substr(0, pOpen) + (inner ? "true" : "false") +
                                     text.substr(pClose + 1));
        }
    }
    // | is split before &, so & binds tighter: "a|b&c" evaluates a, or else b and c.
    if (found(pOr)) return EvaluateCondition(text.substr(0, pOr)) || EvaluateCondition(text.substr(pOr + 1));
    if (found(pAnd))
        return EvaluateCondition(text.substr(0, pAnd)) && EvaluateCondition(text.substr(pAnd + 1));
    // The first character is dropped as the '!' and the rest is negated.
    if (found(pNot)) return !EvaluateCondition(text.substr(1));
    return CompareCondition(text);
}

double EvaluateArithmetic(const std::string& text) {
    std::string formula = text;
    // A byte equal to the group marker cannot start a number anyway; make it
    // some other such byte so it is never taken for a marker.
    for (char& c : formula)
        if (c == GroupMark) c = '\x02';
    // A fresh evaluator is used for each call, so group indices never refer to another formula's
    // values.
    Arithmetic arithmetic;
    return Checked(arithmetic.Evaluate(formula));
}

std::string Unquote(const std::string& text) {
    if (!text.empty() && text.front() == '"' && text.back() == '"')
        return text.size() == 1 ? std::string() : text.substr(1, text.size() - 2);
    return text;
}

int SpanOfSet(const std::string& text, int start, std::string_view set) {
    // start is 1-based. The result is the 1-based position of the last character in the run of set
    // members that begins at start, or 0. For example, "ab12c" from 3 with the digits gives 4.
    if (start < 1 || size_t(start) > text.size()) return 0;
    size_t i = size_t(start) - 1;
    if (set.find(text[i]) == std::string_view::npos) return 0;
    while (i + 1 < text.size() && set.find(text[i + 1]) != std::string_view::npos)
        ++i;
    return int(i + 1);
}

std::string ReplaceAll(const std::string& source, const std::string& find, const std::string& replacement) {
    // Replaces non-overlapping matches from left to right: in "aaa", replacing "aa" with "b" gives
    // "ba". An empty find returns the source unchanged.
    if (find.empty()) return source;
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = source.find(find, pos)) != npos; pos = hit + find.size())
        out += source.substr(pos, hit - pos) + replacement;
    return out + source.substr(pos);
}
