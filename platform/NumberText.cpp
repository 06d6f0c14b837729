/*
 * Converts between text and numbers: unsigned, signed and hex integers, reals, dotted OIDs,
 * four-part dotted quads and hex octet strings. It also writes OID arcs in decimal quickly. The
 * Try functions accept only the entire text, while ScanUInt and ScanReal read a leading part and
 * return how many characters they took. Integers and reals are read with std::from_chars.
 * UnsignedReal turns real results that are out of range into infinity or zero.
 */
#include "platform/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// from_chars of a whole text into an unsigned number of the base.
bool WholeUInt(std::string_view text, int base, uint64_t max, uint64_t& value) {
    if (text.empty()) return false;
    uint64_t v = 0;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), last, v, base);
    // from_chars takes no sign, space or 0x prefix here, and ptr must reach the end, so "12x" and
    // " 12" fail. So does a value above max, e.g. "256" with max 255.
    if (ec != std::errc() || ptr != last || v > max) return false;
    value = v;
    return true;
}

// Which way a number that from_chars found out of range went: an infinity
// when it is large, 0 when it is small. The exponent of its leading digit
// tells (decimal digits and "e", or hex digits and a binary "p").
double OutOfRange(std::string_view read, bool hex) {
    const size_t ePos = read.find_first_of(hex ? "pP" : "eE");
    const std::string_view mantissa = read.substr(0, ePos);
    int64_t exponent = 0;
    if (ePos != std::string_view::npos) {
        std::string_view e = read.substr(ePos + 1);
        const bool negative = !e.empty() && e[0] == '-';
        if (!e.empty() && (e[0] == '-' || e[0] == '+')) e.remove_prefix(1);
        uint64_t magnitude = 0;
        ScanUInt(e, magnitude);
        // The cap keeps the sums below from overflowing while staying far beyond the exponent
        // range of any double.
        magnitude = std::min<uint64_t>(magnitude, uint64_t(1) << 40);
        exponent = negative ? -int64_t(magnitude) : int64_t(magnitude);
    }
    const int64_t scale = hex ? 4 : 1; // a hex digit is four binary places
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t firstNonZero = mantissa.find_first_not_of("0.");
    // Adds the position of the leading non-zero digit relative to the point; e.g. "0.001e-400" has
    // point 1 and first non-zero 4, giving -3 - 400 = -403 and so 0, while "1e400" gives 400 and
    // so infinity.
    if (firstNonZero != std::string_view::npos)
        exponent += scale * (firstNonZero < point ? int64_t(point - firstNonZero) - 1
                                                  : -int64_t(firstNonZero - point));
    return exponent > 0 ? HUGE_VAL : 0.0;
}

bool StartsReal(std::string_view text, bool hex) {
    auto digit = [hex](char c) { return hex ? HexDigitValue(c) >= 0 : IsDigit(c); };
    // A digit, or a point followed by a digit, must come first, so "." and "e5" are not read as
    // reals.
    return !text.empty() && (digit(text[0]) || (text[0] == '.' && text.size() > 1 && digit(text[1])));
}

// A real without its sign, read as far as it goes: decimal forms, and with
// cForms also the C library's hex ("0x1.8p1"), infinity and NaN forms.
size_t UnsignedReal(std::string_view text, double& value, bool cForms) {
    const char* first = text.data();
    const char* last = first + text.size();
    std::chars_format format = std::chars_format::general;
    size_t prefix = 0;
    // The 0x prefix is skipped because hex format in from_chars takes the digits without it; the
    // returned length counts the prefix again.
    if (cForms && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') &&
        StartsReal(text.substr(2), true)) {
        format = std::chars_format::hex;
        prefix = 2;
    } else if (!StartsReal(text, false)) {
        // With cForms, text that starts with i, I, n or N is left to from_chars to read as inf,
        // infinity or nan. strchr also finds the terminator, so a NUL first character is ruled out
        // on its own.
        const bool named = cForms && !text.empty() && std::strchr("iInN", text[0]) && text[0] != '\0';
        if (!named) return 0;
    }
    auto [ptr, ec] = std::from_chars(first + prefix, last, value, format);
    // On overflow from_chars leaves value alone but moves ptr past the number, so the text read
    // decides between infinity and zero.
    if (ec == std::errc::result_out_of_range)
        value = OutOfRange(std::string_view(first + prefix, size_t(ptr - first) - prefix), prefix != 0);
    else if (ec != std::errc())
        return 0;
    return size_t(ptr - first);
}

} // namespace

bool TryTextToUInt(std::string_view text, uint64_t max, uint64_t& value) {
    return WholeUInt(text, 10, max, value);
}

bool TryTextToInt(std::string_view text, int64_t min, int64_t max, int64_t& value) {
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    uint64_t magnitude = 0;
    if (!WholeUInt(text, 10, UINT64_MAX, magnitude)) return false;
    int64_t v = 0;
    if (negative) {
        // The magnitude of INT64_MIN is 2^63, one more than INT64_MAX, so "-9223372036854775808"
        // passes while the same digits without the sign fail. A second sign fails, because the
        // unsigned read takes none.
        if (magnitude > uint64_t(1) << 63) return false;
        v = int64_t(uint64_t(0) - magnitude); // two's complement: 2^63 is INT64_MIN
    } else {
        if (magnitude > uint64_t(INT64_MAX)) return false;
        v = int64_t(magnitude);
    }
    if (v < min || v > max) return false;
    value = v;
    return true;
}

bool TryHexToUInt(std::string_view text, uint64_t max, uint64_t& value) {
    return WholeUInt(text, 16, max, value);
}

bool TryTextToReal(std::string_view text, double& value) {
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    double v = 0;
    // No hex, infinity or nan form is accepted here. An overflow that UnsignedReal made infinite
    // fails the isfinite test, so "1e400" is refused, while "1e-400" reads as 0.
    if (text.empty() || UnsignedReal(text, v, false) != text.size() || !std::isfinite(v)) return false;
    value = negative ? -v : v;
    return true;
}

namespace {

// Reads a dotted OID in one pass, handing each arc to put; put returns false
// to give up. OIDs are read from text for every request sent, so an arc's
// digits are taken in a loop of their own.
template <class Put> bool ReadOidText(std::string_view text, Put put) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // One leading dot is allowed, so ".1.3" and "1.3" give the same arcs. An empty arc, as in
    // "1..2", or a trailing dot fails at the digit check.
    if (p != end && *p == '.') ++p;
    for (;;) {
        if (p == end || !IsDigit(*p)) return false;
        uint64_t arc = 0;
        do {
            arc = arc * 10 + uint64_t(*p++ - '0');
            // Checking after each digit keeps arc at most 4294967295 before the next multiply, so
            // arc * 10 + 9 stays within 64 bits.
            if (arc > UINT32_MAX) return false;
        } while (p != end && IsDigit(*p));
        if (!put(uint32_t(arc))) return false;
        if (p == end) return true;
        if (*p++ != '.') return false;
    }
}

} // namespace

bool TryTextToOid(std::string_view text, std::vector<uint32_t>& arcs) {
    arcs.clear();
    if (ReadOidText(text, [&](uint32_t arc) {
            arcs.push_back(arc);
            return true;
        }))
        return true;
    // Arcs read before a failure are cleared, so the caller never sees part of an OID.
    arcs.clear();
    return false;
}

size_t TextToOidArcs(std::string_view text, uint32_t* arcs, size_t capacity) {
    size_t n = 0;
    const bool ok = ReadOidText(text, [&](uint32_t arc) {
        if (n == capacity) return false;
        arcs[n++] = arc;
        return true;
    });
    // Zero means either bad text or more arcs than capacity; a valid OID always has at least one
    // arc, so zero is never a real count. On failure, arcs may hold partial output.
    return ok ? n : 0;
}

namespace {

// Two characters for each number from 00 to 99, at offset 2 * n, so one copy writes two digits.
constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

size_t DigitCount(uint32_t v) {
    size_t n = 1;
    for (; v >= 10000; v /= 10000)
        n += 4;
    // Strips four digits at a time, then adds one for each threshold passed; e.g. 123456 leaves 12
    // with n = 5 after one pass, and 12 >= 10 makes it 6.
    return n + (v >= 10) + (v >= 100) + (v >= 1000);
}

// The digits of v, ending just before end; two at a time.
void PutDigits(char* end, uint32_t v) {
    // Writes from the right end; e.g. 4567 puts "67" and then "45".
    while (v >= 100) {
        const uint32_t pair = v % 100;
        v /= 100;
        end -= 2;
        std::memcpy(end, DigitPairs + 2 * pair, 2);
    }
    if (v >= 10)
        std::memcpy(end - 2, DigitPairs + 2 * v, 2);
    else
        end[-1] = char('0' + v);
}

} // namespace

// Writes no terminator, needs room for up to ten characters at at, and returns the count written.
size_t PutDecimal(char* at, uint32_t v) {
    if (v < 10) {
        *at = char('0' + v);
        return 1;
    }
    const size_t n = DigitCount(v);
    PutDigits(at + n, v);
    return n;
}

void AppendOidText(std::string& text, const uint32_t* arcs, size_t count) {
    if (count == 0) return;
    // The size first, so a string that already has the room keeps it.
    size_t size = count - 1;
    // count - 1 dots plus the digits of each arc; e.g. arcs 1, 3, 6, 1000 need 3 + 1 + 1 + 1 + 4 =
    // 10 characters.
    for (size_t i = 0; i < count; ++i)
        size += arcs[i] < 10 ? 1 : DigitCount(arcs[i]);
    const size_t at = text.size();
    text.resize(at + size);
    char* p = text.data() + at;
    for (size_t i = 0; i < count; ++i) {
        if (i) *p++ = '.';
        const uint32_t v = arcs[i];
        // Most arcs of an OID are one digit long.
        if (v < 10) {
            *p++ = char('0' + v);
            continue;
        }
        // p moves past the arc first because PutDigits writes backwards from its end pointer.
        p += DigitCount(v);
        PutDigits(p, v);
    }
}

bool TryTextToDottedQuad(std::string_view text, std::array<uint8_t, 4>& quad) {
    std::array<uint8_t, 4> parts{};
    for (size_t i = 0; i < 4; ++i) {
        // The first three parts end at a dot and the fourth takes the rest, so "1.2.3" fails for
        // want of a third dot and "1.2.3.4.5" fails on "4.5". Leading zeros are accepted: "010"
        // reads as 10.
        const size_t dot = i < 3 ? text.find('.') : text.size();
        if (dot == std::string_view::npos) return false;
        uint64_t part = 0;
        if (!TryTextToUInt(text.substr(0, dot), 255, part)) return false;
        parts[i] = uint8_t(part);
        text.remove_prefix(i < 3 ? dot + 1 : dot);
    }
    quad = parts;
    return true;
}

bool TryHexToOctets(std::string_view text, std::string& octets) {
    // Two hex digits of either case make each octet, so an odd length fails; e.g. "0aFF" gives
    // bytes 10 and 255, and empty text gives empty octets.
    if (text.size() % 2) return false;
    std::string out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigitValue(text[i]), low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0) return false;
        out += char(high * 16 + low);
    }
    octets = std::move(out);
    return true;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

size_t ScanUInt(std::string_view text, uint64_t& value) {
    value = 0;
    const char* first = text.data();
    auto [ptr, ec] = std::from_chars(first, first + text.size(), value);
    if (ec == std::errc::result_out_of_range) value = UINT64_MAX;
    // The count is 0 when no digit starts the text. A number too large for 64 bits still counts
    // its digits and yields UINT64_MAX.
    return size_t(ptr - first);
}

size_t ScanReal(std::string_view text, double& value) {
    value = 0;
    size_t i = 0;
    // Skips spaces and the controls from tab to carriage return, the whitespace of the C locale.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    double v = 0;
    // cForms lets hex, infinity and nan forms through, and an overflow yields plus or minus
    // infinity, unlike TryTextToReal.
    const size_t read = UnsignedReal(text.substr(i), v, true);
    // If no number follows, 0 characters count as read, even when spaces or a sign were skipped,
    // and value stays 0.
    if (read == 0) return 0;
    value = negative ? -v : v;
    return i + read;
}
