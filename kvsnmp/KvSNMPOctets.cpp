/*
 * Converts value texts to octet images and back by syntax, cuts parts out of such images, and
 * translates hex port bitmaps to and from port list texts. Texts are trimmed of blanks and read
 * whole by the platform number readers, and most unreadable texts raise the bad-value error.
 * Shapes from the syntax rule table give the minimum length of a fixed-length value and the width
 * of a part. Numbers of four or eight octets are little-endian, the 16-bit syntaxes big-endian.
 * The bitmap-to-list reader takes two hex digits per octet, while PortListToBitmap writes one
 * digit per four ports.
 */
#include "kvsnmp/KvSNMPOctets.h"

#include "kvsnmp/KvDateTime.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPValue.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "kvsnmp/KvSyntaxRules.h"
#include "platform/NumberText.h"
#include "platform/SysUtils.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// These two texts stand for no value: ValueTextToOctets turns them into no octets, and
// OctetsToValueText shows empty octets as NullText.
const char* const NullText = "(NULL)";
const char* const NotDoneText = "(NOTDONE)";

[[noreturn]] void RaiseBadValue() {
    RaiseKvError(kvBadPartValue);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The text without blanks at either end: [begin, end).
void TrimBlanks(const std::string& text, size_t& begin, size_t& end) {
    // Only spaces and tabs count as blanks. An all-blank text leaves begin equal to end, and "  12
    // " gives [2, 4).
    begin = 0;
    end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
}

// A whole decimal text: an optional sign and digits, blanks around them. An
// empty text is 0, so that a value rebuilt from its parts starts from zero.
// Anything else, or more than 64 bits, is refused rather than read as far as
// it goes.
uint64_t ReadWholeDecimal(const std::string& text, bool& negative) {
    size_t i, end;
    TrimBlanks(text, i, end);
    negative = false;
    if (i == end) return 0;
    // The sign is consumed before the digits, so "-5" reads magnitude 5 with negative set.
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    uint64_t magnitude = 0;
    if (!TryTextToUInt(std::string_view(text).substr(i, end - i), UINT64_MAX, magnitude)) RaiseBadValue();
    return magnitude;
}

int64_t ParseDecimal(const std::string& text, int64_t min, int64_t max) {
    bool negative;
    uint64_t magnitude = ReadWholeDecimal(text, negative);
    // A negative magnitude may reach 2^63 so that INT64_MIN itself can be written; a positive one
    // stops at INT64_MAX.
    if (magnitude > (negative ? uint64_t{1} << 63 : static_cast<uint64_t>(INT64_MAX))) RaiseBadValue();
    // The negation is done in unsigned arithmetic: 0 - 2^63 wraps to 2^63, which the cast turns
    // into INT64_MIN without a signed overflow.
    int64_t value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    // The caller's range is checked after the sign is applied, so "300" fails a byte limit even
    // though it read as a number.
    if (value < min || value > max) RaiseBadValue();
    return value;
}

uint64_t ParseUnsigned64(const std::string& text) {
    bool negative;
    uint64_t value = ReadWholeDecimal(text, negative);
    // "-0" is accepted as zero; any other negative text is refused.
    if (negative && value != 0) RaiseBadValue();
    return value;
}

double ParseDouble(const std::string& text) {
    size_t begin, end;
    TrimBlanks(text, begin, end);
    // A blank text reads as 0.0, matching the integer reader's rule that empty is zero.
    if (begin == end) return 0.0;
    double value = 0;
    if (!TryTextToReal(std::string_view(text).substr(begin, end - begin), value)) RaiseBadValue();
    return value;
}

// Dotted decimal numbers as an OID text gives them; a leading dot is allowed.
std::vector<uint32_t> ParseDottedNumbers(const std::string& text) {
    std::vector<uint32_t> numbers;
    size_t i, n;
    TrimBlanks(text, i, n);
    // A blank text gives no numbers, so an empty objectid or address text becomes no octets.
    if (i == n) return numbers;
    if (!TryTextToOid(std::string_view(text).substr(i, n - i), numbers)) RaiseBadValue();
    return numbers;
}

KvOctets DottedToOctets(const std::string& text) {
    KvOctets octets;
    for (uint32_t number : ParseDottedNumbers(text)) {
        if (number > 255) RaiseBadValue();
        octets.push_back(static_cast<uint8_t>(number));
    }
    return octets;
}

void AppendLE(KvOctets& octets, uint64_t value, int count) {
    // Writes exactly count octets, low octet first: 0x01020304 with count 4 gives 04 03 02 01.
    // Bits above what count holds are dropped.
    for (int i = 0; i < count; ++i)
        octets.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Reads never go past the end: missing octets count as zero.
uint64_t ReadLE(const KvOctets& octets, size_t pos, int count) {
    uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        if (pos + i < octets.size()) value |= static_cast<uint64_t>(octets[pos + i]) << (8 * i);
    return value;
}

uint16_t ReadBE16(const KvOctets& octets) {
    // Reads big-endian, with missing octets as zero: {01} reads as 0x0100, that is 256.
    uint16_t high = octets.size() > 0 ? octets[0] : 0;
    uint16_t low = octets.size() > 1 ? octets[1] : 0;
    return static_cast<uint16_t>(high << 8 | low);
}

std::string DottedQuad(const KvOctets& octets) {
    std::string text;
    for (size_t i = 0; i < 4; ++i) {
        if (i) text += '.';
        text += std::to_string(i < octets.size() ? octets[i] : 0);
    }
    return text;
}

KvOctets DoubleToOctets(double value) {
    uint64_t bits;
    // The double's bit pattern goes out through integer shifts, so the image is little-endian
    // whatever the host's byte order. OctetsToDouble reads it back the same way.
    std::memcpy(&bits, &value, sizeof bits);
    KvOctets octets;
    AppendLE(octets, bits, 8);
    return octets;
}

double OctetsToDouble(const KvOctets& octets) {
    uint64_t bits = ReadLE(octets, 0, 8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// "yyyy/mm/dd hh:nn:ss", seconds or the whole time optional, "-" also
// accepted between the date parts. An empty text is day 0.
double ParseDateTimeText(const std::string& text) {
    size_t begin, end;
    TrimBlanks(text, begin, end);
    if (begin == end) return 0.0;
    double value = 0;
    // The whole text, blanks included, goes to the reader. A failure raises EConvertError rather
    // than the bad-value error.
    if (!TryStrToDateTime(text, value)) throw EConvertError("'" + text + "' is not a valid date and time");
    return value;
}

using PartLength = KvPartLength;

// Minimum octets a text needs and the length of a part, by syntax.
struct SyntaxShape {
    PartLength kind;
    size_t length;  // fixed part length
    size_t minimum; // 0: any number
};

SyntaxShape ShapeOf(uint32_t syntax) {
    const KvSyntaxRule* rule = KvFindSyntaxRule(syntax);
    if (!rule) return {PartLength::Unknown, 0, 0};
    // minimum is set only for fixed-length syntaxes, so OctetsToValueText demands no length of the
    // others.
    return {rule->Part, rule->PartOctets, rule->Part == PartLength::Fixed ? rule->PartOctets : size_t(0)};
}

SyntaxShape KnownShape(uint32_t syntax) {
    SyntaxShape shape = ShapeOf(syntax);
    // An unknown syntax raises kvBadSyntax before any text or octet is read.
    if (shape.kind == PartLength::Unknown) RaiseKvError(kvBadSyntax);
    return shape;
}

// Ports as half-octets: port p is bit 3 - (p-1) % 4 of nibble (p-1) / 4.
bool ParsePortNumber(const std::string& item, size_t begin, size_t end, uint64_t portCount, uint64_t& port) {
    while (begin < end && IsBlank(item[begin]))
        ++begin;
    while (end > begin && IsBlank(item[end - 1]))
        --end;
    uint64_t value = 0;
    // Only 1 to portCount is accepted, with blanks around the digits allowed. Zero and any port
    // past the template's width fail.
    if (!TryTextToUInt(std::string_view(item).substr(begin, end - begin), portCount, value) || value < 1)
        return false;
    port = value;
    return true;
}

} // namespace

KvOctets HexTextToOctets(const std::string& text) {
    const std::string octets = KvHexToOctets(text);
    return KvOctets(octets.begin(), octets.end());
}

std::string OctetsToHexText(const KvOctets& octets) {
    return KvOctetsToHex(std::string(octets.begin(), octets.end()));
}

KvOctets ValueTextToOctets(const std::string& text, uint32_t syntax) {
    // A column that ended during a walk has no value to show, like a null one.
    if (text == NotDoneText || (text == NullText && syntax != inetaddress)) return {};
    // Called only for its check: an unknown syntax fails here, before any parsing.
    KnownShape(syntax);
    KvOctets octets;
    switch (syntax) {
    case boolean:
        // Any text other than exactly "true" is false, and the value takes four octets.
        AppendLE(octets, text == "true" ? 1 : 0, 4);
        break;
    case integer:
        // Stored as two's complement: "-1" gives ff ff ff ff.
        AppendLE(octets, static_cast<uint64_t>(ParseDecimal(text, INT32_MIN, INT32_MAX)), 4);
        break;
    case counter:
    case guage:
    case uinteger:
        AppendLE(octets, static_cast<uint64_t>(ParseDecimal(text, 0, UINT32_MAX)), 4);
        break;
    case timeticks: {
        uint32_t ticks;
        try {
            ticks = KvTextToTicks(text);
        } catch (const EKvSNMPError&) {
            // The conversion's own library error is replaced by the bad-value error, the same one
            // an unreadable integer gives.
            RaiseBadValue(); // more ticks than 32 bits hold
        }
        AppendLE(octets, ticks, 4);
        break;
    }
    case counter64:
        AppendLE(octets, ParseUnsigned64(text), 8);
        break;
    case double_:
        octets = DoubleToOctets(ParseDouble(text));
        break;
    case bcdatetime:
        octets = DoubleToOctets(ParseDateTimeText(text));
        break;
    case bitstr:
    case octetstr:
    case opaque:
    case bitlist:
    case macaddress:
    case ipv6address:
        octets = HexTextToOctets(text);
        break;
    case null:
        break;
    case objectid:
        // Each sub-identifier takes four octets: "1.3" gives 01 00 00 00 03 00 00 00.
        for (uint32_t number : ParseDottedNumbers(text))
            AppendLE(octets, number, 4);
        break;
    case ipaddress:
    case nsapaddr:
        octets = DottedToOctets(text);
        break;
    case datetime:
        // Sized to WireSize first, since ToWire writes into the buffer.
        octets.resize(KvDateTime::WireSize);
        KvDateTime(text).ToWire(octets.data());
        break;
    case displaystr:
        octets.assign(text.begin(), text.end());
        break;
    case inetaddress:
        octets = text.size() <= 16 && text != NullText ? DottedToOctets(text) : HexTextToOctets(text);
        break;
    case bool8:
        octets.push_back(text == "true" ? 1 : 0);
        break;
    case int8:
        // Both the signed and the unsigned byte forms are taken: "-1" and "255" both give ff.
        octets.push_back(static_cast<uint8_t>(ParseDecimal(text, INT8_MIN, UINT8_MAX)));
        break;
    case uint8:
        octets.push_back(static_cast<uint8_t>(ParseDecimal(text, 0, UINT8_MAX)));
        break;
    case bool16:
        // Big-endian, with the value in the second octet: true gives 00 01.
        octets = {0, static_cast<uint8_t>(text == "true" ? 1 : 0)};
        break;
    case int16:
    case uint16: {
        auto value = static_cast<uint16_t>(ParseDecimal(text, syntax == int16 ? INT16_MIN : 0, UINT16_MAX));
        // "-2" passes the int16 range and is kept as its 16-bit pattern, ff fe.
        octets = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
        break;
    }
    }
    return octets;
}

std::string OctetsToValueText(const KvOctets& octets, uint32_t syntax) {
    if (syntax == null) return NullText;
    // An empty display string shows as an empty text and any other empty value as "(NULL)", the
    // same way ValueTextToOctets reads them.
    if (octets.empty()) return syntax == displaystr ? std::string() : NullText;
    SyntaxShape shape = KnownShape(syntax);
    // A fixed-length syntax with fewer octets than its rule's part length is refused here. The
    // others rely on the readers' zero padding.
    if (octets.size() < shape.minimum) RaiseBadValue();
    switch (syntax) {
    case boolean:
        return ReadLE(octets, 0, 4) ? "true" : "false";
    case integer:
        // The low four octets are read as a signed 32-bit value, so ff ff ff ff shows as "-1".
        return std::to_string(static_cast<int32_t>(ReadLE(octets, 0, 4)));
    case counter:
    case guage:
    case uinteger:
        return std::to_string(ReadLE(octets, 0, 4));
    case timeticks:
        return KvTicksToText(static_cast<uint32_t>(ReadLE(octets, 0, 4)));
    case counter64:
        return std::to_string(ReadLE(octets, 0, 8));
    case double_:
        return FloatToStr(OctetsToDouble(octets));
    case bcdatetime: {
        double value = OctetsToDouble(octets);
        // Outside the years 1 to 9999 no date text exists.
        if (!std::isfinite(value) || value < -693594.0 || value >= 2958466.0) RaiseBadValue();
        return FormatDateTime("yyyy/mm/dd hh:nn:ss", value);
    }
    case bitstr:
    case octetstr:
    case opaque:
    case bitlist:
    case macaddress:
    case ipv6address:
        return OctetsToHexText(octets);
    case objectid: {
        std::string text;
        // Only whole four-octet groups are read; one to three trailing octets are left out.
        for (size_t i = 0; i + 4 <= octets.size(); i += 4) {
            if (!text.empty()) text += '.';
            text += std::to_string(ReadLE(octets, i, 4));
        }
        return text;
    }
    case ipaddress:
    case nsapaddr:
        return DottedQuad(octets);
    case datetime:
        return KvDateTime::FromWire(octets.data()).ToText(); // at least WireSize octets, checked above
    case displaystr: {
        std::string text;
        for (uint8_t octet : octets) {
            // The text stops at the first zero octet.
            if (octet == 0) break;
            text += static_cast<char>(octet);
        }
        return text;
    }
    case inetaddress:
        // Sixteen or more octets show as hex, fewer as a dotted quad of the first four.
        return octets.size() >= 16 ? OctetsToHexText(octets) : DottedQuad(octets);
    case bool8:
        // octets cannot be empty here, because the empty case returned above.
        return octets[0] ? "true" : "false";
    case int8:
        return std::to_string(static_cast<int8_t>(octets[0]));
    case uint8:
        return std::to_string(octets[0]);
    case bool16:
        return ReadBE16(octets) ? "true" : "false";
    case int16:
    case uint16:
        return std::to_string(ReadBE16(octets));
    }
    // A syntax the rule table knows but no case above handles ends here with kvBadSyntax.
    RaiseKvError(kvBadSyntax);
}

KvOctets ExtractOctetPart(const KvOctets& octets, int32_t offset, uint32_t partSyntax) {
    // An empty value yields an empty part before the syntax or offset is checked.
    if (octets.empty()) return {};
    SyntaxShape shape = KnownShape(partSyntax);
    // Parts of kind None carry no octets, whatever the offset.
    if (shape.kind == PartLength::None) return {};
    if (offset < 0) RaiseKvError(kvPartIndexOutOfRange);
    size_t start = static_cast<size_t>(offset);
    if (shape.kind == PartLength::ToEnd)
        return start >= octets.size() ? KvOctets() : KvOctets(octets.begin() + offset, octets.end());
    // An inetaddress part is 16 octets when the value has more than 15, and otherwise the rule's
    // fixed length.
    size_t length = partSyntax == inetaddress && octets.size() > 15 ? 16 : shape.length;
    // With 6 octets, offset 4 and length 4, the part needs 8 octets, so kvPartIndexOutOfRange is
    // raised.
    if (octets.size() < start + length) RaiseKvError(kvPartIndexOutOfRange);
    return KvOctets(octets.begin() + offset, octets.begin() + offset + static_cast<ptrdiff_t>(length));
}

std::string BitmapToNumberList(const std::string& hex, int64_t firstNumber) {
    std::string list;
    // flush writes one run as "a" or "a-b", numbered from firstNumber.
    auto flush = [&list, firstNumber](int64_t first, int64_t last) {
        if (!list.empty()) list += ',';
        list += std::to_string(firstNumber + first);
        if (last > first) list += '-' + std::to_string(firstNumber + last);
    };
    int64_t runStart = -1; // bit index of the open run
    int64_t bitIndex = 0;
    // Reads two hex digits per octet. A trailing odd digit is ignored and a non-hex digit counts
    // as 0.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        int high = HexDigitValue(hex[i]), low = HexDigitValue(hex[i + 1]);
        int octet = (high < 0 ? 0 : high) << 4 | (low < 0 ? 0 : low);
        // Bits are taken most significant first: "e1" with firstNumber 1 has runs at bits 0-2 and
        // 7, shown as "1-3,8".
        for (int bit = 7; bit >= 0; --bit, ++bitIndex) {
            bool set = octet >> bit & 1;
            if (set && runStart < 0)
                runStart = bitIndex;
            else if (!set && runStart >= 0) {
                flush(runStart, bitIndex - 1);
                runStart = -1;
            }
        }
    }
    // A run still open at the last bit is written here.
    if (runStart >= 0) flush(runStart, bitIndex - 1);
    return list.empty() ? "0" : list;
}

std::string BitmapToPortList(const std::string& hex, bool withBitmap) {
    std::string list = BitmapToNumberList(hex, 1);
    // The bitmap is appended in brackets, as in "1-3,8[e1]", and BitmapFromCell cuts it out again.
    if (withBitmap) list += '[' + hex + ']';
    return list;
}

bool PortListToBitmap(const std::string& portList, const std::string& templateHex, std::string& hex) {
    const size_t nibbleCount = templateHex.size();
    // Only the template's length matters: each hex digit covers four ports, so "00" allows ports 1
    // to 8.
    const uint64_t portCount = 4 * static_cast<uint64_t>(nibbleCount);
    std::vector<uint8_t> nibbles(nibbleCount, 0);
    // Port 5 sets 8 >> 0 in nibble 1, and port 8 sets 1 in the same nibble.
    auto setPorts = [&nibbles](uint64_t first, uint64_t last) {
        for (uint64_t p = first; p <= last; ++p)
            nibbles[(p - 1) / 4] |= static_cast<uint8_t>(8 >> ((p - 1) % 4));
    };
    size_t begin = portList.find_first_not_of(" \t");
    bool empty = begin == std::string::npos;
    // "0" is how an empty bitmap is shown, so it must read back as one.
    if (portList == "all") {
        // "all" must match exactly, without blanks, and sets every port of the width.
        std::fill(nibbles.begin(), nibbles.end(), 15);
    } else if (!empty && portList.substr(begin, portList.find_last_not_of(" \t") + 1 - begin) != "0") {
        size_t start = 0;
        while (true) {
            size_t comma = portList.find(',', start);
            size_t end = comma == std::string::npos ? portList.size() : comma;
            // A dash belongs to this item only if it lies before the item's comma; a dash further
            // on belongs to a later item's range.
            size_t dash = portList.find('-', start);
            uint64_t first, last;
            // With "1-3,8" and template "00", ports 1-3 set 8|4|2 in nibble 0 and port 8 sets 1 in
            // nibble 1, giving "e1".
            if (dash < end) {
                // A reversed range such as "5-2" is refused.
                if (!ParsePortNumber(portList, start, dash, portCount, first) ||
                    !ParsePortNumber(portList, dash + 1, end, portCount, last) || last < first)
                    return false;
            } else {
                if (!ParsePortNumber(portList, start, end, portCount, first)) return false;
                last = first;
            }
            setPorts(first, last);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    // One lowercase digit per nibble, so the result is as long as the template.
    static const char hexDigits[] = "0123456789abcdef";
    hex.clear();
    for (uint8_t nibble : nibbles)
        hex += hexDigits[nibble];
    return true;
}

std::string PortListToBitmapChecked(const std::string& portList, const std::string& templateHex) {
    std::string hex;
    if (!PortListToBitmap(portList, templateHex, hex)) RaiseBadValue();
    return hex;
}

std::string BitmapFromCell(const std::string& cell) {
    size_t open = cell.find('[');
    // Without '[' the cell is read from its start: "1-3,8[e1]" gives "e1", and a bare "e1" stays
    // "e1".
    size_t start = open == std::string::npos ? 0 : open + 1;
    size_t close = cell.find(']', start);
    return cell.substr(start, close == std::string::npos ? std::string::npos : close - start);
}
