/*
 * Checks typed texts against address, mask, MAC, hex and range forms, and converts number lists to
 * and from the 512-entry map and its hex image. Dotted addresses go through TryTextToDottedQuad
 * after a length cap. MAC texts are taken as six two-digit groups split by '-' or '.', or as
 * twelve bare hex digits; the multicast and unicast checks also judge the second character.
 * ParsePortListText clears and refills the shared PortListMap, and PortListToHex packs that map
 * eight entries to a byte, so the map holds the last parse until the next one.
 */
#include "kvsnmp/KvTextChecks.h"

#include "kvsnmp/KvSNMPOctets.h"
#include "platform/NumberText.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

const char* const InvalidIPv4Message = "Please input a valid IP.";

uint8_t PortListMap[PortMapSize];

namespace {

bool IsHexDigit(char c) {
    return HexDigitValue(c) >= 0;
}

// Empty parts are kept: "a--b" split on '-' gives "a", "", "b", and an empty text gives one empty
// part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Four decimal parts 0..255; a leading zero never makes a part octal.
bool ReadDottedAddress(const std::string& text, int parts[4]) {
    std::array<uint8_t, 4> quad;
    if (text.size() > 16 || !TryTextToDottedQuad(text, quad)) return false;
    std::copy(quad.begin(), quad.end(), parts);
    return true;
}

bool IsEvenHexDigit(char c) {
    // strchr matches the terminating NUL when c is '\0', so the extra test keeps NUL from counting
    // as a digit.
    return std::strchr("02468ACEace", c) != nullptr && c != '\0';
}

bool IsOddHexDigit(char c) {
    return std::strchr("13579BDFbdf", c) != nullptr && c != '\0';
}

// A whole decimal integer with an optional leading "-"; false for anything
// else or a value beyond 64 bits.
bool ReadInteger(const std::string& text, int64_t& value) {
    // A leading '+' is refused here before the conversion sees it.
    return !text.empty() && text[0] != '+' && TryTextToInt(text, INT64_MIN, INT64_MAX, value);
}

// One number of a number list: decimal digits only, at most what the
// integer conversion takes. Larger numbers name no port and are refused
// like any other text that is no integer.
uint64_t ReadListNumber(const std::string& text) {
    uint64_t value = 0;
    if (!TryTextToUInt(text, INT32_MAX, value)) throw EConvertError("'" + text + "' is not a valid integer value");
    return value;
}

void MarkNumber(uint64_t n) {
    // Example: 1 sets entry 0, 512 sets entry 511, 513 wraps to entry 0, and 0 sets nothing.
    if (n >= 1) PortListMap[(n - 1) % PortMapSize] = 1;
}
} // namespace

bool IsIPv4Text(const std::string& text) {
    int parts[4];
    return ReadDottedAddress(text, parts);
}

bool IsIPv4MulticastText(const std::string& text) {
    int parts[4];
    return ReadDottedAddress(text, parts) && parts[0] >= 224 && parts[0] <= 239;
}

bool IsNetmaskText(const std::string& text) {
    int p[4];
    if (!ReadDottedAddress(text, p)) return false;
    // Every part 0 is in the allowed list, so the all-zero mask must be refused separately.
    if (p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 0) return false;
    static const int maskParts[] = {0, 128, 192, 224, 240, 248, 252, 254, 255};
    for (int i = 0; i < 4; ++i) {
        if (std::find(std::begin(maskParts), std::end(maskParts), p[i]) == std::end(maskParts)) return false;
        if (i > 0 && (p[i] > p[i - 1] || (p[i - 1] != 255 && p[i] != 0))) return false;
    }
    return true;
}

bool IsHex32Text(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), IsHexDigit);
}

bool IsMacAddressText(const std::string& text) {
    // '-' is tried before '.', so a text that holds both is split on '-'.
    char separator = text.find('-') != std::string::npos   ? '-'
                     : text.find('.') != std::string::npos ? '.'
                                                           : '\0';
    if (!separator) return IsPlainMacText(text);
    std::vector<std::string> groups = Split(text, separator);
    if (groups.size() != 6) return false;
    // Six octets exactly: a longer group would be read as more octets.
    return std::all_of(groups.begin(), groups.end(), [](const std::string& group) {
        return group.size() == 2 && IsHexDigit(group[0]) && IsHexDigit(group[1]);
    });
}

bool IsPlainMacText(const std::string& text) {
    return text.size() == 12 && std::all_of(text.begin(), text.end(), IsHexDigit);
}

bool IsMulticastMacText(const std::string& text) {
    // Six octets first: a shorter text would be sent as other octets.
    if (!IsMacAddressText(text)) return false;
    // F is counted across the whole text, so "FF-FF-FF-FF-FF-FF" reaches 12 and is refused.
    if (std::count_if(text.begin(), text.end(), [](char c) { return c == 'F' || c == 'f'; }) == 12)
        return false; // broadcast
    // From the third character on, more than nine '0's refuse the text: "01-00-00-00-00-00" has
    // ten.
    if (text.size() > 2 && std::count(text.begin() + 2, text.end(), '0') > 9) return false;
    // text[1] is the low digit of the first octet; an odd digit sets bit 0, the group bit, as in
    // "01-00-5E-00-00-01".
    return text.size() > 1 && !IsEvenHexDigit(text[1]);
}

bool IsUnicastMacText(const std::string& text) {
    if (!IsMacAddressText(text)) return false;
    // An all-zero address is refused whether it is written with or without separators.
    if (std::count(text.begin(), text.end(), '0') == 12) return false;
    return !(text.size() > 1 && IsOddHexDigit(text[1]));
}

bool NormalizeHex4Text(const std::string& text, std::string& normalized) {
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (upper.size() > 4 || !std::all_of(upper.begin(), upper.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        }))
        return false;
    // Example: "a1" becomes "A1" and then "00A1"; an empty text passes and becomes "0000".
    normalized = std::string(4 - upper.size(), '0') + upper;
    return true;
}

bool IsZeroOr60To1000000Text(const std::string& text) {
    int64_t value;
    // Only this check caps the length, at ten characters.
    return text.size() <= 10 && ReadInteger(text, value) && (value == 0 || (value >= 60 && value <= 1000000));
}

bool IsZeroOr64To10240000Text(const std::string& text) {
    int64_t value;
    return ReadInteger(text, value) && (value == 0 || (value >= 64 && value <= 10240000));
}

uint8_t PortBitsToByte(const int32_t entries[8]) {
    uint8_t byte = 0;
    for (int i = 0; i < 8; ++i)
        if (entries[i] == 1) byte |= static_cast<uint8_t>(0x80 >> i);
    return byte;
}

bool ParsePortListText(const std::string& text) {
    std::fill(std::begin(PortListMap), std::end(PortListMap), 0);
    // Running while start <= size lets the last item be read; after it, start becomes size + 1.
    // Empty items from ",," or a trailing comma are skipped.
    for (size_t start = 0; start <= text.size();) {
        size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        if (item.empty()) continue;
        size_t dash = item.find('-');
        if (dash == std::string::npos) {
            MarkNumber(ReadListNumber(item));
            continue;
        }
        // Anything after a second dash is ignored, so "1-3-9" reads as 1-3.
        size_t secondDash = item.find('-', dash + 1);
        uint64_t first = ReadListNumber(item.substr(0, dash));
        uint64_t last = ReadListNumber(item.substr(
            dash + 1, secondDash == std::string::npos ? std::string::npos : secondDash - dash - 1));
        // "5-3" returns false and leaves the marks made by earlier items in the map.
        if (last < first) return false;
        // A range from 0 starts at 1; "0-0" then ends below its start and adds nothing.
        if (first == 0) first = 1;
        if (last < first) continue;
        // A range covering a whole block sets every entry; no need to walk it.
        if (last - first >= PortMapSize - 1)
            std::fill(std::begin(PortListMap), std::end(PortListMap), 1);
        else
            for (uint64_t n = first, count = last - first + 1; count > 0; ++n, --count)
                MarkNumber(n);
    }
    return true;
}

// When the parse returns false the list text is left as it was; an EConvertError from the parse
// also leaves it unchanged.
void PortListToHex(std::string& text) {
    if (!ParsePortListText(text)) return;
    // The 512 entries pack into 64 bytes; byte k holds numbers 8k+1 to 8k+8, with the lowest
    // number in the high bit.
    KvOctets bytes(PortMapSize / 8);
    for (int k = 0; k < PortMapSize / 8; ++k) {
        int32_t entries[8];
        for (int i = 0; i < 8; ++i)
            entries[i] = PortListMap[8 * k + i];
        bytes[k] = PortBitsToByte(entries);
    }
    text = OctetsToHexText(bytes);
}

std::string HexToPortList(const std::string& hex, int block, bool bracket) {
    // The product is formed in 64 bits, so 512 × block + 1 cannot overflow int.
    std::string list = BitmapToNumberList(hex, int64_t{PortMapSize} * block + 1);
    if (bracket) list += '[' + hex + ']';
    return list;
}
