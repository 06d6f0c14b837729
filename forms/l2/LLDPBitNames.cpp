/*
 * Turns the hex text of an LLDP BITS value into the names of the set bits of its first octet, and
 * turns names back into hex, using a table of masks and names that each window passes in.
 */
#include "forms/l2/LLDPBitNames.h"

#include <cstdio>

namespace {

// Returns the value of one hex digit in either case, or -1 for any other character, which ends the
// scan.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The first octet's value from the leading hex digits; no digit gives 0.
unsigned FirstOctet(const std::string& text) {
    unsigned value = 0;
    // At most two digits are read, so "A0F3" gives 0xA0 and "7" gives 7; a leading non-digit gives
    // 0.
    for (size_t i = 0; i < text.size() && i < 2; ++i) {
        const int d = HexDigit(text[i]);
        if (d < 0) break;
        value = value * 16 + unsigned(d);
    }
    return value;
}

} // namespace

std::string DecodeBitNames(const std::string& valueText, TLLDPBitNames names) {
    const unsigned octet = FirstOctet(valueText);
    std::string result = " ";
    for (const TLLDPBitName& n : names) {
        if (!(octet & n.Mask)) continue;
        // The first name follows the blank directly and later names get a comma, so 0xC0 with the
        // aggregation table gives " aggCapable,aggEnabled".
        if (result != " ") result += ",";
        result += n.Name;
    }
    return result;
}

std::string EncodeBitNames(const std::string& text, TLLDPBitNames names) {
    unsigned sum = 0;
    for (const TLLDPBitName& n : names)
        if (text.find(n.Name) != std::string::npos) sum |= n.Mask;
    char buf[8];
    // For example, "powerViaMDI,maxFrameSize" sums to 0x40|0x10 and is returned as "50".
    std::snprintf(buf, sizeof buf, "%X", sum);
    return buf;
}
