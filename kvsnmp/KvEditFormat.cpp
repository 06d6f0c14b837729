/*
 * Implements the format grammar for constrained edits and the two checks built on it: a
 * per-character filter used while typing and a whole-text check used on leaving. ParseEditFormat
 * fills a KvEditFormat with the type letter's default bounds, then applies the options between
 * braces. FirstRefusedChar and CheckEditText read only that record and the text. CheckSyntaxText
 * is separate: it tries converting a value by its SNMP syntax and chooses the message for a
 * refusal. Messages are numbered entries of the common messages, with their placeholders filled
 * in.
 */
#include "kvsnmp/KvEditFormat.h"

#include "kvsnmp/KvNumList.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPValue.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "kvsnmp/KvTextChecks.h"
#include "platform/SysUtils.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

const int kvBadConstraintFormat = -2;

// Entries of the common messages.
enum CommonEntry {
    StringTooLong = 4,
    StringLength = 5,
    HexTooLong = 6,
    HexLength = 7,
    NumberRange = 8,
    ListCountTooLarge = 9,
    ListCount = 10,
    ListNumberRange = 11,
    Ip = 19,
    MulticastIp = 20,
    Ipv6 = 21,
    Mac = 23,
    MulticastMac = 24,
    UnicastMac = 25,
};

[[noreturn]] void RaiseBadFormat() {
    RaiseKvError(kvBadConstraintFormat);
}

// The toolkit's text-to-float conversion: the whole text or an error.
double StrToFloat(const std::string& text) {
    const char* end = nullptr;
    double value = CStrToDouble(text.c_str(), &end);
    // The whole text must convert to a finite number, so "12-" or an empty run throws
    // EConvertError instead of giving a prefix value.
    if (text.empty() || *end != '\0' || !std::isfinite(value))
        throw EConvertError("'" + text + "' is not a valid floating point value");
    return value;
}

uint32_t BoundToUnsigned(double bound) {
    double truncated = std::trunc(bound);
    // NaN and anything not above zero give 0. For example, -5 gives 0, 3.9 gives 3 and 1e10 gives
    // 4294967295.
    if (!(truncated > 0)) return 0;
    return truncated >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(truncated);
}

} // namespace

size_t FirstRefusedChar(const KvEditFormat& record, const std::string& text) {
    bool pointSeen = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool digit = c >= '0' && c <= '9';
        bool admitted;
        switch (record.TypeLetter) {
        case 'h':
            admitted = digit || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
            break;
        case 'i':
            admitted = digit || (c == '-' && i == 0);
            break;
        case 'u':
            admitted = digit;
            break;
        case 'f':
            // For 'f', one point is allowed anywhere and a minus only at index 0, so "1.2.3" is
            // refused at index 3.
            admitted = digit || (c == '-' && i == 0) || (c == '.' && !pointSeen);
            pointSeen = pointSeen || c == '.';
            break;
        case 'n':
            // The delimiter is allowed only after a non-delimiter. With ',' as the delimiter,
            // "1,,2" is refused at index 2 and ",1" at index 0, while a trailing "1," passes so
            // typing can go on.
            admitted = digit || (c == record.Delimiter && i > 0 && text[i - 1] != record.Delimiter);
            break;
        default:
            // Types without a filter, such as 's', allow every character.
            admitted = true;
        }
        if (!admitted) return i;
    }
    return std::string::npos;
}

void ParseEditFormat(const std::string& format, KvEditFormat& r, int& width) {
    // The type letter sets the default bounds, which the n and x options may override: the 32-bit
    // signed or unsigned range, the whole double range, or 0..4294967295 for a number list.
    if (format.size() < 2 || format[0] != '%') RaiseBadFormat();
    r.TypeLetter = format[1];
    size_t pos = 2;
    switch (r.TypeLetter) {
    case 's':
    case 'h':
        break;
    case 'i':
        r.MinValue = -2147483648.0;
        r.MaxValue = 2147483647.0;
        break;
    case 'u':
        r.MinValue = 0;
        r.MaxValue = 4294967295.0;
        break;
    case 'f':
        r.MinValue = -DBL_MAX;
        r.MaxValue = DBL_MAX;
        break;
    case 'n':
        if (format.size() < 3) RaiseBadFormat();
        // A number list takes its delimiter from the character right after 'n', so options start
        // one character later, as in "%n,{l3}".
        r.Delimiter = format[2];
        r.MinValue = 0;
        r.MaxValue = 4294967295.0;
        pos = 3;
        break;
    default:
        RaiseBadFormat();
    }
    if (pos == format.size()) return;
    // The rest of the format must be exactly "{...}". "%i{" is refused, and "%i{}" gives no
    // options.
    if (format[pos] != '{' || format.back() != '}' || format.size() - 1 <= pos) RaiseBadFormat();
    const std::string options = format.substr(pos + 1, format.size() - pos - 2);
    // Consumes the longest run of characters from chars, which must be at least one character
    // long. For example, "n-5x10" yields "-5" for n and then "10" for x.
    auto run = [&options](size_t& i, const char* chars) {
        size_t start = i;
        while (i < options.size() && std::strchr(chars, options[i]))
            ++i;
        if (i == start) RaiseBadFormat();
        return options.substr(start, i - start);
    };
    for (size_t i = 0; i < options.size();) {
        char option = options[i++];
        switch (option) {
        case 'n':
            r.MinValue = StrToFloat(run(i, "-0123456789."));
            break;
        case 'x':
            r.MaxValue = StrToFloat(run(i, "-0123456789."));
            break;
        case 'l': {
            r.LengthLimit = StrToInt(run(i, "0123456789"));
            // Up to three flag letters follow the length, and their values are added, so "l4an"
            // gives flags 5. Within those three places an 'n' is always the not-empty flag, never
            // the minimum option.
            for (int flags = 0; flags < 3 && i < options.size(); ++flags, ++i) {
                char flag = options[i];
                if (flag == 'a')
                    r.LengthFlags = static_cast<int16_t>(r.LengthFlags + 1);
                else if (flag == 'f')
                    r.LengthFlags = static_cast<int16_t>(r.LengthFlags + 2);
                else if (flag == 'n')
                    r.LengthFlags = static_cast<int16_t>(r.LengthFlags + 4);
                else
                    break;
            }
            break;
        }
        case 'w':
            width = StrToInt(run(i, "0123456789"));
            break;
        case 'e':
            if (i >= options.size()) RaiseBadFormat();
            r.JumpChar = options[i++];
            break;
        case 'I':
            // 'I' and 'I6' give class 1, or class 2 when the next character is 'm'. The character
            // after them is always consumed as a modifier, even when it is another option's
            // letter.
            if (i < options.size() && options[i] == '6') ++i;
            r.AddressClass = i < options.size() && options[i] == 'm' ? 2 : 1;
            if (i < options.size()) ++i; // the modifier, whatever it is
            break;
        case 'M':
            r.AddressClass = 5;
            // 'm' selects multicast and 'u' unicast. Any other following character is consumed in
            // the same way and leaves class 5.
            if (i < options.size()) {
                if (options[i] == 'm')
                    r.AddressClass = 6;
                else if (options[i] == 'u')
                    r.AddressClass = 7;
                ++i;
            }
            break;
        case 'Z':
            r.CustomCheck = 1;
            break;
        default:
            RaiseBadFormat();
        }
    }
}

bool CheckEditText(const KvEditFormat& record, const std::string& text, std::string& message) {
    // The limit text fills [MAXLEN], [LEN], [COUNT] and [MAXCOUNT] in the messages below.
    const std::string limit = std::to_string(record.LengthLimit);
    switch (record.TypeLetter) {
    case 'i':
    case 'u':
    case 'f': {
        // Only the value that CStrToDouble reads is compared with the bounds. For example,
        // "%i{n1x4094}" refuses "0" with the range message naming 1 and 4094.
        double value = CStrToDouble(text.c_str());
        if (value < record.MinValue || value > record.MaxValue) {
            message =
                FillPlaceholders(CommonMessages.Entry(NumberRange), {{"[MIN]", FloatToStr(record.MinValue)},
                                                                     {"[MAX]", FloatToStr(record.MaxValue)}});
            return false;
        }
        return true;
    }
    case 's':
    case 'h': {
        // An address class replaces the length check entirely. Classes the parser never produces
        // leave entry at 0 and pass.
        if (record.AddressClass) {
            int entry = 0;
            switch (record.AddressClass) {
            case 1:
                if (IsIPv4Text(text)) return true;
                message = InvalidIPv4Message;
                return false;
            case 2:
                entry = IsIPv4MulticastText(text) ? 0 : MulticastIp;
                break;
            case 5:
                entry = IsMacAddressText(text) ? 0 : Mac;
                break;
            case 6:
                entry = IsMacAddressText(text) && IsMulticastMacText(text) ? 0 : MulticastMac;
                break;
            case 7:
                entry = IsMacAddressText(text) && IsUnicastMacText(text) ? 0 : UnicastMac;
                break;
            }
            if (entry) message = FillPlaceholders(CommonMessages.Entry(entry), {{"[MAXLEN]", limit}});
            return entry == 0;
        }
        // A limit of zero or below means no length check. Flag 2 demands exactly that many
        // characters, so "%h{l8f}" refuses "ABC" and accepts "0A0B0C0D".
        if (record.LengthLimit <= 0) return true;
        const size_t length = text.size(), wanted = static_cast<size_t>(record.LengthLimit);
        const bool hex = record.TypeLetter == 'h';
        if (record.LengthFlags & 2) {
            if (length == wanted) return true;
            message =
                FillPlaceholders(CommonMessages.Entry(hex ? HexLength : StringLength), {{"[LEN]", limit}});
            return false;
        }
        if (length <= wanted) return true;
        message =
            FillPlaceholders(CommonMessages.Entry(hex ? HexTooLong : StringTooLong), {{"[MAXLEN]", limit}});
        return false;
    }
    case 'n': {
        KvNumList<unsigned int> numbers;
        numbers.Delimiter = record.Delimiter;
        numbers.Parse(text);
        const std::string delimiter(1, record.Delimiter);
        if (record.LengthLimit > 0) {
            // Count limits on the list: flag 2 demands exactly LengthLimit numbers; otherwise the
            // limit is a maximum. For example, "%n,{l3}" refuses "1,2,3,4".
            if ((record.LengthFlags & 2) && numbers.Count != record.LengthLimit) {
                message = FillPlaceholders(CommonMessages.Entry(ListCount),
                                           {{"[DELIMITER]", delimiter}, {"[COUNT]", limit}});
                return false;
            }
            if (!(record.LengthFlags & 2) && numbers.Count > record.LengthLimit) {
                message = FillPlaceholders(CommonMessages.Entry(ListCountTooLarge),
                                           {{"[DELIMITER]", delimiter}, {"[MAXCOUNT]", limit}});
                return false;
            }
        }
        // Bounds outside 0..4294967295 are clamped, never wrapped around.
        const uint32_t min = BoundToUnsigned(record.MinValue), max = BoundToUnsigned(record.MaxValue);
        if (numbers.AllInRange(min, max)) return true;
        message = FillPlaceholders(
            CommonMessages.Entry(ListNumberRange),
            {{"[DELIMITER]", delimiter}, {"[MIN]", std::to_string(min)}, {"[MAX]", std::to_string(max)}});
        return false;
    }
    }
    return true;
}

bool CheckSyntaxText(uint32_t syntax, const std::string& value, bool key, std::string& message) {
    // Port lists and placeholder values are not checked here.
    if (syntax == bitlist || KvIsPlaceholder(value)) return true;
    bool passed = true;
    try {
        KvVb vb;
        KvTextToBinding(syntax, value, vb);
        // As a key, the value must also convert to an index. Any std::exception from either
        // conversion counts as a refusal.
        if (key) KvKeyToIndex(syntax, value, false, false);
    } catch (const std::exception&) {
        passed = false;
    }
    // The hex readers take any text; an address is its exact octet count.
    if (syntax == macaddress) passed = IsPlainMacText(value);
    // For both address syntaxes the text test decides alone, overriding the conversion's verdict
    // whether it passed or failed.
    if (syntax == ipv6address) passed = IsHex32Text(value);
    if (passed) return true;
    auto range = [](const char* min, const char* max) {
        return FillPlaceholders(CommonMessages.Entry(NumberRange), {{"[MIN]", min}, {"[MAX]", max}});
    };
    // Each literal message below begins with a space. KvFieldMessage strips leading spaces when it
    // prefixes a field name.
    switch (syntax) {
    case integer:
        message = range("-2147483648", "2147483647");
        break;
    case counter:
    case guage:
    case uinteger:
        message = range("0", "4294967295");
        break;
    case counter64:
        message = range("0", "18446744073709551615");
        break;
    case ipaddress:
    case nsapaddr:
    case inetaddress:
        message = CommonMessages.Entry(Ip);
        break;
    case macaddress:
        message = CommonMessages.Entry(Mac);
        break;
    case ipv6address:
        message = CommonMessages.Entry(Ipv6);
        break;
    case objectid:
        message = " Please enter an object identifier: numbers joined by dots!";
        break;
    case double_:
        message = " Please enter a number!";
        break;
    case datetime:
    case bcdatetime:
        message = " Please enter a valid date and time!";
        break;
    default:
        message = " " + KvErrorMessage(kvBadSyntax);
        break;
    }
    return false;
}
