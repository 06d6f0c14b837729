#pragma once
// Row-filter conditions, read/write formulas, and the text helpers that go
// with them. Both evaluators split the text at the leftmost operator and
// recurse, so their grouping is that of the split order, not of arithmetic.
#include <string>
#include <string_view>

// The relational operators in the order they are looked for.
extern const char* const RelOperators[6];

// Raises the library error -1 for a part that is neither a comparison nor a
// literal true/false.
bool EvaluateCondition(const std::string& text);
bool CompareCondition(const std::string& text);

// Index (0..5) of the first operator of the table that occurs in text, split
// at its leftmost occurrence; -1 when none occurs.
int SplitAtRelOperator(const char* const* operators, const std::string& text, std::string& left,
                       std::string& right);

// Raises the library error -513 for a division by zero or a result that is
// not a finite number.
double EvaluateArithmetic(const std::string& text);

std::string Unquote(const std::string& text);
// 1-based position of the last character of the run of characters from set
// that starts at start; 0 when the character at start is not in set.
int SpanOfSet(const std::string& text, int start, std::string_view set);
std::string ReplaceAll(const std::string& source, const std::string& find, const std::string& replacement);
