/*
 * VCL-style conversion and text helpers. Integer parsing strips leading blanks, a sign and a hex
 * prefix, then hands the digits to the strict NumberText readers. FloatToStr turns a 15-digit
 * scientific form into plain or E notation. A TDateTime holds whole days with the time of day as
 * the fraction, where day 25569 is 1970-01-01; dates go to and from it through a day count on the
 * Gregorian calendar extended backwards. Case helpers fold only ASCII letters, except
 * AnsiSameText, which also folds Latin-1 capitals.
 */
#include "platform/SysUtils.h"

#include "platform/NumberText.h"

#include <charconv>
#include <cmath>

namespace {

EConvertError InvalidInteger(const std::string& s) {
    return EConvertError("'" + s + "' is not a valid integer value");
}

// Val-style reading: leading blanks, a sign, then decimal digits or a hex
// number written "$1F", "x1F" or "0x1F"; nothing may follow.
bool ParseInteger(const std::string& s, int64_t minValue, int64_t maxValue, int64_t& value) {
    std::string_view t(s);
    while (!t.empty() && t[0] == ' ')
        t.remove_prefix(1);
    bool negative = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    bool hex = false;
    // An x or X alone also marks hex. "0x" needs a character after the 0, so "0" stays decimal,
    // and "-$1F" reads as -31.
    if (!t.empty() && (t[0] == '$' || t[0] == 'x' || t[0] == 'X')) {
        hex = true;
        t.remove_prefix(1);
    } else if (t.size() > 1 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        hex = true;
        t.remove_prefix(2);
    }
    // The magnitude may reach 2^63 for the most negative 64-bit number.
    const uint64_t limit = negative ? uint64_t(-(minValue + 1)) + 1 : uint64_t(maxValue);
    uint64_t magnitude = 0;
    if (!(hex ? TryHexToUInt(t, limit, magnitude) : TryTextToUInt(t, limit, magnitude))) return false;
    value = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
    return true;
}

// Counts days from 1970-01-01 using years that begin in March, so the leap day falls at the end of
// the year. Eras are 400 years of 146097 days, and the floor division keeps years before 0 right.
// For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 × 146097 + 135080
// − 719468 = 0.
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + int64_t(doe) - 719468;
}

// The inverse: adding 719468 moves day 0 to the March-based origin, and yoe comes from removing
// the leap days counted in doe. Months 11 and 12 of the March year (mp 10 and 11) are January and
// February of the next year.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(int64_t(yoe) + era * 400 + (month <= 2));
}

constexpr int64_t UnixEpochDay = 25569; // 1970-01-01 as a TDateTime day
constexpr double MSecsPerDay = 86400000.0;

std::string Padded(int value, int width) {
    std::string text = std::to_string(value);
    if (int(text.size()) < width) text.insert(0, size_t(width) - text.size(), '0');
    return text;
}

unsigned char FoldLatin1(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    return c;
}

unsigned char FoldAscii(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
}

template <typename Fold> bool SameFolded(const std::string& a, const std::string& b, Fold fold) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fold((unsigned char)a[i]) != fold((unsigned char)b[i])) return false;
    return true;
}

} // namespace

bool TryStrToInt(const std::string& s, int& value) {
    int64_t v;
    if (!ParseInteger(s, INT32_MIN, INT32_MAX, v)) return false;
    value = int(v);
    return true;
}

bool TryStrToInt64(const std::string& s, int64_t& value) {
    return ParseInteger(s, INT64_MIN, INT64_MAX, value);
}

int StrToInt(const std::string& s) {
    int value;
    if (!TryStrToInt(s, value)) throw InvalidInteger(s);
    return value;
}

int StrToIntDef(const std::string& s, int def) {
    int value;
    return TryStrToInt(s, value) ? value : def;
}

int64_t StrToInt64(const std::string& s) {
    int64_t value;
    if (!TryStrToInt64(s, value)) throw InvalidInteger(s);
    return value;
}

std::string IntToStr(int64_t v) {
    return std::to_string(v);
}

std::string FloatToStr(double v) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    if (v == 0) return "0";
    // to_chars in scientific form with 14 digits after the point gives 15 significant digits,
    // rounded.
    constexpr int precision = 15;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision - 1);
    const std::string sci(buf, res.ptr);
    // sci is "[-]d.dddddddddddddde[+-]xx"
    const size_t ePos = sci.find('e');
    const char* e = sci.c_str() + ePos + 1;
    int exponent = 0;
    std::from_chars(*e == '+' ? e + 1 : e, sci.c_str() + sci.size(), exponent);
    const bool negative = sci[0] == '-';
    std::string digits;
    // Collects the digits without sign or point and drops trailing zeros: 1234.5 gives "12345"
    // with exponent 3.
    for (size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (sci[i] != '.') digits += sci[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    // E notation is used for 16 or more integer digits or below 0.00001: 1e15 gives "1E15" and
    // 1.5e-7 gives "1.5E-7". Otherwise 0.001 (exponent -3, digits "1") becomes "0." plus two zeros
    // plus "1", 1234.5 splits after four integer digits into "1234.5", and 1e14 pads "1" with 14
    // zeros.
    if (exponent + 1 > precision || std::fabs(v) < 0.00001) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
    } else if (exponent < 0) {
        out += "0." + std::string(size_t(-exponent - 1), '0') + digits;
    } else {
        const size_t intDigits = size_t(exponent) + 1;
        if (digits.size() <= intDigits)
            out += digits + std::string(intDigits - digits.size(), '0');
        else
            out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
    return out;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
    const double days = double(DaysFromCivil(year, unsigned(month), unsigned(day)) + UnixEpochDay);
    const double time = (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / MSecsPerDay;
    // A negative value counts the time backwards from its day, so the fraction means the time of
    // day whatever the sign: day -1 at 06:00 encodes as -1.25.
    return days >= 0 ? days + time : days - time;
}

void DecodeDateTime(TDateTime dt, int& year, int& month, int& day, int& hour, int& minute, int& second,
                    int& msec) {
    // The fraction's size is the time of day for either sign. Rounding to milliseconds can reach a
    // full day, as for 0.9999999999; that moves to the next day away from zero with 0 ms.
    double whole = std::trunc(dt);
    int64_t ms = std::llround(std::fabs(dt - whole) * MSecsPerDay);
    if (ms >= int64_t(MSecsPerDay)) {
        ms -= int64_t(MSecsPerDay);
        whole += dt >= 0 ? 1 : -1;
    }
    CivilFromDays(int64_t(whole) - UnixEpochDay, year, month, day);
    hour = int(ms / 3600000);
    minute = int(ms / 60000 % 60);
    second = int(ms / 1000 % 60);
    msec = int(ms % 1000);
}

// After trimming, accepts year, month and day separated by "/" or "-", optionally followed by
// blanks and hours:minutes with optional seconds. A lone hour or any leftover text fails.
bool TryStrToDateTime(const std::string& text, TDateTime& value) {
    const std::string t = Trim(text);
    std::string_view rest(t);
    uint64_t fields[6] = {};
    int count = 0;
    while (count < 6) {
        const size_t digits = ScanUInt(rest, fields[count]);
        if (digits == 0) return false;
        rest.remove_prefix(digits);
        ++count;
        if (rest.empty()) break;
        const char sep = rest[0];
        // Checks the separator after the field just read: "/" or "-" after the first two fields, a
        // blank after the day, ":" after hour and minute, and nothing after seconds.
        if (count < 3 ? (sep != '/' && sep != '-') : count == 3 ? sep != ' ' : (count == 6 || sep != ':'))
            return false;
        rest.remove_prefix(1);
        if (count == 3)
            while (!rest.empty() && rest[0] == ' ')
                rest.remove_prefix(1);
    }
    if (!rest.empty() || (count != 3 && count != 5 && count != 6)) return false;
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const uint64_t y = fields[0], m = fields[1], d = fields[2];
    if (y < 1 || y > 9999 || m < 1 || m > 12) return false;
    // Gregorian leap rule: 1900 is not a leap year, so day 29 of month 2 fails for it, while 2000
    // is one.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d < 1 || d > uint64_t(monthDays[m - 1] + (m == 2 && leap ? 1 : 0)) || fields[3] > 23 ||
        fields[4] > 59 || fields[5] > 59)
        return false;
    value = EncodeDateTime(int(y), int(m), int(d), int(fields[3]), int(fields[4]), int(fields[5]), 0);
    return true;
}

std::string FormatDateTime(const std::string& format, TDateTime dateTime) {
    // Outside the years 1 to 9999 (and for NaN) there is no date to show;
    // refusing here also keeps the calendar arithmetic within its integers.
    if (!std::isfinite(dateTime) || dateTime <= -693594.0 || dateTime >= 2958466.0)
        throw EConvertError("Invalid argument to date encode");
    int year, month, day, hour, minute, second, msec;
    DecodeDateTime(dateTime, year, month, day, hour, minute, second, msec);
    std::string out;
    bool afterHour = false; // "m" right after "h" means minutes, as in the VCL
    size_t i = 0;
    // run counts the letters from i that equal c in either case, so "YYYY" and "yyyy" are the same
    // token.
    auto run = [&](char c) {
        size_t n = 0;
        while (i + n < format.size() && (format[i + n] | 0x20) == c)
            ++n;
        return n;
    };
    while (i < format.size()) {
        const char c = format[i];
        const char lower = char(c | 0x20);
        // Quoted text is copied without its quotes; a quote with no closing partner copies the
        // rest of the format.
        if (c == '"' || c == '\'') {
            const size_t close = format.find(c, i + 1);
            const size_t end = close == std::string::npos ? format.size() : close;
            out += format.substr(i + 1, end - i - 1);
            i = end == format.size() ? end : end + 1;
            continue;
        }
        size_t n = (lower >= 'a' && lower <= 'z') ? run(lower) : 0;
        switch (n ? lower : '\0') {
        case 'y':
            out += n <= 2 ? Padded(year % 100, 2) : Padded(year, 4);
            break;
        case 'm':
            if (afterHour)
                out += n >= 2 ? Padded(minute, 2) : std::to_string(minute);
            else
                out += n >= 2 ? Padded(month, 2) : std::to_string(month);
            break;
        case 'd':
            out += n >= 2 ? Padded(day, 2) : std::to_string(day);
            break;
        case 'h':
            out += n >= 2 ? Padded(hour, 2) : std::to_string(hour);
            break;
        case 'n':
            out += n >= 2 ? Padded(minute, 2) : std::to_string(minute);
            break;
        case 's':
            out += n >= 2 ? Padded(second, 2) : std::to_string(second);
            break;
        case 'z':
            out += n >= 3 ? Padded(msec, 3) : std::to_string(msec);
            break;
        // Other characters, and letters with no meaning here, are copied one at a time.
        default:
            out += c;
            n = 1;
            break;
        }
        // Only letters reset the "h" state, so in "hh:mm" the ":" keeps it and "mm" prints
        // minutes, while "dd mm" prints the month.
        if (lower == 'h' && n)
            afterHour = true;
        else if (lower >= 'a' && lower <= 'z')
            afterHour = false;
        i += n;
    }
    return out;
}

std::string Trim(const std::string& s) {
    size_t first = 0, last = s.size();
    // Every byte up to ' ', control characters included, counts as blank; bytes above 0x7F never
    // do.
    while (first < last && (unsigned char)s[first] <= ' ')
        ++first;
    while (last > first && (unsigned char)s[last - 1] <= ' ')
        --last;
    return s.substr(first, last - first);
}

std::string UpperCase(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 0x20);
    return out;
}

std::string LowerCase(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        c = char(FoldAscii((unsigned char)c));
    return out;
}

bool SameText(const std::string& a, const std::string& b) {
    return SameFolded(a, b, FoldAscii);
}
bool AnsiSameText(const std::string& a, const std::string& b) {
    // Works like SameText but also folds Latin-1 capital letters; strings of different lengths
    // never match.
    return SameFolded(a, b, FoldLatin1);
}
bool AnsiSameStr(const std::string& a, const std::string& b) {
    return a == b;
}

// text must be null-terminated, since it is measured into a string_view. With no number, *end is
// text and the result is 0.
double CStrToDouble(const char* text, const char** end) {
    double value = 0;
    const size_t read = ScanReal(text, value);
    if (end) *end = text + read;
    return value;
}
