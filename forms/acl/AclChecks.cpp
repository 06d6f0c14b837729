/*
 * Checks the text typed into the ACL windows. Decimal numbers go through std::from_chars after the
 * surrounding spaces are trimmed, and a leading plus is accepted. Hex fields are judged by their
 * digits and length. Each *Problem function returns a message, or an empty string when the text is
 * good. Show turns that message into a message box and a pass or fail result, so most Check
 * functions are their Problem function plus a dialog.
 */
#include "forms/acl/AclChecks.h"

#include "vcl/Dialogs.h"

#include <cctype>
#include <charconv>

namespace {

// The cast to unsigned char is needed because std::isxdigit is undefined for negative char values,
// such as bytes above 127.
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// An empty text counts as all hex; the callers' length checks are what refuse it.
bool AllHex(const std::string& text) {
    for (char c : text)
        if (!IsHexDigit(c)) return false;
    return true;
}

bool Show(const std::string& problem) {
    if (problem.empty()) return true;
    ShowMessage(problem);
    return false;
}

} // namespace

TAclNumber ParseAclInteger(const std::string& text, int64_t& value) {
    // Only spaces are trimmed, not tabs. For example, "  +42 " gives begin at '+' and end just
    // after '2'; the plus is skipped, from_chars reads 42, and ptr reaches end, so the result is
    // Valid.
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return TAclNumber::NotSet;
    size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const bool plus = *begin == '+'; // from_chars takes only '-'
    if (plus) ++begin;
    // A lone "+" leaves nothing to parse. "+-5" is refused here because from_chars would otherwise
    // accept the minus.
    if (begin == end || (plus && *begin == '-')) return TAclNumber::Invalid;
    int64_t parsed = 0;
    auto [ptr, ec] = std::from_chars(begin, end, parsed, 10);
    // An out-of-range value such as 99999999999999999999 sets result_out_of_range. Trailing or
    // inner characters, as in "12a" or "1 2", stop ptr short of end. Both cases are Invalid.
    if (ec != std::errc() || ptr != end) return TAclNumber::Invalid;
    value = parsed;
    return TAclNumber::Valid;
}

std::optional<int64_t> AclIntegerInRange(const std::string& text, int64_t low, int64_t high) {
    int64_t v = 0;
    // A blank text (NotSet) also yields nullopt, the same as a bad or out-of-range number.
    if (ParseAclInteger(text, v) != TAclNumber::Valid || v < low || v > high) return std::nullopt;
    return v;
}

bool IsHexTextOfLength(const std::string& text, size_t length) { return text.size() == length && AllHex(text); }

bool IsHexTextUpTo(const std::string& text, size_t maxLength) {
    return !text.empty() && text.size() <= maxLength && AllHex(text);
}

// An empty mask is accepted, meaning no mask is given.
bool IsMaskText(const std::string& text) { return text.empty() || IsHexTextUpTo(text, 8); }

bool IsContentText(const std::string& text) {
    if (IsHexTextOfLength(text, 8)) return true;
    ShowMessage("Invalid Offset");
    return false;
}

std::string IPv6TextProblem(const std::string& text, bool egress) {
    const char* bad = egress ? "Invalid Ipv6 Address value" : "Invalid Ipv6 Address value.";
    // Only the first 32 characters are scanned for stray digits. "12g" fails at index 2 with the
    // stray-character text, while 31 good digits pass the loop and fail the length test. For
    // egress the two messages are the same.
    for (size_t i = 0; i < text.size() && i < 32; ++i)
        if (!IsHexDigit(text[i])) return bad;
    if (text.size() != 32) return "Invalid Ipv6 Address value";
    return "";
}

bool CheckIPv6Text(const std::string& text, bool egress) { return Show(IPv6TextProblem(text, egress)); }

std::string FlowLabelTextProblem(const std::string& text) {
    return IsHexTextOfLength(text, 8) ? "" : "Invalid data.";
}

bool CheckFlowLabelText(const std::string& text) { return Show(FlowLabelTextProblem(text)); }

bool CheckPortMaskText(const std::string& text) {
    return Show(IsHexTextOfLength(text, 4) ? "" : "Invalid data.");
}
