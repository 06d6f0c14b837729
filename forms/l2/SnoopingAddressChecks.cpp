/*
 * Validates snooping group addresses given as text: a dotted IPv4 parser and a 32-digit hex check.
 * Each comes in a silent form and in a form that shows a message box on failure.
 */
#include "forms/l2/SnoopingAddressChecks.h"

#include "kvsnmp/KvTextChecks.h"
#include "platform/SysUtils.h"
#include "vcl/Dialogs.h"

#include <algorithm>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The strict conversion; a part it cannot convert (empty, or beyond a
// 32-bit integer) makes the address invalid instead of raising.
bool PartValue(const std::string& part, int& value) {
    return TryStrToInt(part, value);
}

} // namespace

bool DottedIPv4TextPasses(const std::string& text) {
    int dots = 0;
    std::string part;
    const size_t examined = std::min<size_t>(text.size(), 15);
    for (size_t i = 0; i < examined; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            part += c;
            continue;
        }
        if (c != '.') return false;
        // A dot must have a digit after it, so "1.2.3." and "1..2" fail here.
        if (i + 1 >= text.size() || !IsDigit(text[i + 1])) return false;
        ++dots;
        if (i == 0 || part.size() >= 4) return false;
        int value = 0;
        if (!PartValue(part, value)) return false;
        if (value == 0) {
            // A zero part must be a single digit: "0" passes, while "00" or "000" fails.
            if (part.find("00") != std::string::npos) return false;
        } else if (value < 1 || value > 255) {
            return false;
        }
        part.clear();
    }
    int value = 0;
    if (!PartValue(part, value)) return false;
    if (value == 0 && part.find("00") != std::string::npos) return false;
    if (value < 0 || value > 255) return false;
    return dots == 3;
}

bool HexIPv6TextPasses(const std::string& text) {
    return IsHex32Text(text);
}

bool IsDottedIPv4Text(const std::string& text) {
    if (DottedIPv4TextPasses(text)) return true;
    ShowMessage("Please input a valid IP");
    return false;
}

bool IsHexIPv6Text(const std::string& text) {
    if (HexIPv6TextPasses(text)) return true;
    ShowMessage("Invalid Ipv6 Address value");
    return false;
}
