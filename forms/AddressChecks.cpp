/*
 * Checks address text typed into windows and shows a message on refusal. Dotted IPv4 goes through
 * one parser that both checks the text and yields the four part values. Those values serve a plain
 * yes-or-no test, a check with a message, and the text rewritten without leading zeros. IPv6 and
 * MAC text go to the shared digit tests, each with its own refusal message.
 */
#include "forms/AddressChecks.h"

#include "gui/GUIValidators.h"
#include "vcl/Dialogs.h"

#include <cstdint>
#include <vector>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The four parts' values when the text passes, in order.
bool ReadCheckedParts(const std::string& text, std::vector<uint32_t>& parts) {
    parts.clear();
    if (text.empty()) return false;
    std::string buffer;
    // A part before a dot may have at most 3 digits, and the last part may have more, with leading
    // zeros stripped first: "0010" reads 10, "0001" passes only as the last part, and "00" and
    // "000" are refused.
    auto partOk = [&](bool last) {
        if (buffer.empty()) return false;
        if (!last && buffer.size() > 3) return false;
        // Leading zeros are dropped before the value is read, so a long last
        // part cannot wrap into range.
        const size_t first = buffer.find_first_not_of('0');
        const std::string digits = first == std::string::npos ? std::string() : buffer.substr(first);
        if (digits.size() > 3) return false;
        uint32_t value = 0;
        for (char c : digits)
            value = value * 10 + uint32_t(c - '0');
        if (value > 255) return false;
        if (value == 0 && buffer.find("00") != std::string::npos) return false;
        parts.push_back(value);
        return true;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            buffer += c;
        } else if (c == '.') {
            // A dot must follow and precede a digit, so "1..2", ".1" and "1." fail; a fourth dot
            // fails on the parts count.
            if (i == 0 || i + 1 >= text.size() || !IsDigit(text[i + 1])) return false;
            if (parts.size() >= 3 || !partOk(false)) return false;
            buffer.clear();
        } else {
            return false;
        }
    }
    return parts.size() == 3 && partOk(true);
}

// Always false, so each check reads as test || Refuse(message).
bool Refuse(const char* message) {
    ShowMessage(message);
    return false;
}

} // namespace

bool IsCheckedIPv4Text(const std::string& text) {
    std::vector<uint32_t> parts;
    return ReadCheckedParts(text, parts);
}

bool CheckIPv4Text(const std::string& text) {
    return IsCheckedIPv4Text(text) || Refuse(CheckIPv4Message);
}

std::string CanonicalIPv4Text(const std::string& text) {
    std::vector<uint32_t> parts;
    if (!ReadCheckedParts(text, parts)) return text;
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]) + "." +
           std::to_string(parts[3]);
}

bool CheckIPv6HexText(const std::string& text) {
    return IsHex32Text(text) || Refuse(CheckIPv6HexMessage);
}

bool CheckIPv6Address(const std::string& text) {
    return IsHex32Text(text) || Refuse(CheckIPv6AddressMessage);
}

bool CheckMacHexText(const std::string& text) {
    return IsPlainMacText(text) || Refuse(CheckMacMessage);
}
