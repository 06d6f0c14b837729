/*
 * Converts between hex text and octet vectors, and between a flat list of port check states and
 * the port bit string, most significant bit first.
 */
#include "forms/acl/AclWire.h"

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<TAclOctets> AclHexToOctets(const std::string& text) {
    if (text.empty()) return std::nullopt;
    TAclOctets octets;
    size_t i = 0;
    // With an odd count, the lone digit is taken first so that the rest splits evenly and the pair
    // loop never reads past the end.
    if (text.size() % 2 == 1) {
        const int v = HexValue(text[0]);
        if (v < 0) return std::nullopt;
        octets.push_back(uint8_t(v));
        i = 1;
    }
    for (; i < text.size(); i += 2) {
        const int hi = HexValue(text[i]);
        const int lo = HexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        octets.push_back(uint8_t(hi << 4 | lo));
    }
    return octets;
}

std::string AclOctetsToHex(const TAclOctets& octets) {
    static const char Digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(octets.size() * 2);
    for (uint8_t b : octets) {
        text += Digits[b >> 4];
        text += Digits[b & 15];
    }
    return text;
}

TAclOctets AclPortBitsToOctets(const std::vector<bool>& checked, int octets) {
    // A zero or negative count gives an empty string. Boxes past the last octet are dropped. For
    // example, box 9 sets 0x40 in octet 1.
    TAclOctets bits(size_t(octets > 0 ? octets : 0), 0);
    for (size_t n = 0; n < checked.size() && n / 8 < bits.size(); ++n)
        if (checked[n]) bits[n / 8] |= uint8_t(0x80 >> (n % 8));
    return bits;
}

std::vector<bool> AclOctetsToPortBits(const TAclOctets& octets) {
    std::vector<bool> checked(octets.size() * 8);
    // Each octet gives eight entries, so the result's size is a multiple of eight.
    for (size_t n = 0; n < checked.size(); ++n) checked[n] = octets[n / 8] & (0x80 >> (n % 8));
    return checked;
}
