/*
 * Holds the fields of an SNMP DateAndTime and converts them between text, eleven wire octets and
 * the clock. The text form is year-month-day,hour:minutes:seconds.deciseconds with an optional
 * ,sign hours:minutes zone. Two readers exist. The string constructor scans with ScanNumbers,
 * leaves fields it cannot read at zero and truncates values into the fields' widths. Parse is
 * strict and refuses anything malformed or out of range. ToText writes the zone only when it is
 * nonzero. ToWire and FromWire store the year high byte first.
 */
#include "kvsnmp/KvDateTime.h"

#include <cctype>
#include <climits>

#include "platform/NumberText.h"
#include "platform/SysUtils.h"

namespace {

// Formatted scanning limited to what the DateAndTime patterns use: "%d"
// (blanks skipped, optional sign, digits) and literal characters. Returns
// how many numbers were read before the text stopped matching. Large numbers
// saturate instead of overflowing.
int ScanNumbers(const char* text, const char* pattern, long long* numbers) {
    int read = 0;
    const char* t = text;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 'd') {
            ++p;
            // Blanks are skipped only before a number, never before a literal.
            while (std::isspace((unsigned char)*t))
                ++t;
            bool negative = false;
            if (*t == '+' || *t == '-') negative = *t++ == '-';
            uint64_t value = 0;
            const size_t digits = ScanUInt(t, value);
            if (digits == 0) return read;
            t += digits;
            // Values past LLONG_MAX are clamped to it before the sign is applied, so a huge
            // negative number becomes -LLONG_MAX.
            const long long saturated = value > uint64_t(LLONG_MAX) ? LLONG_MAX : (long long)value;
            numbers[read++] = negative ? -saturated : saturated;
        } else if (*t++ != *p) {
            return read;
        }
    }
    return read;
}

} // namespace

KvDateTime::KvDateTime() {
    int year, month, day, hour, minute, second, msec;
    DecodeDateTime(Now(), year, month, day, hour, minute, second, msec);
    Year = uint16_t(year);
    Month = uint8_t(month);
    Day = uint8_t(day);
    Hour = uint8_t(hour);
    Minutes = uint8_t(minute);
    Seconds = uint8_t(second);
}

KvDateTime::KvDateTime(const std::string& text) {
    long long n[9] = {};
    const char* s = text.c_str();
    // The '+' zone is tried first, then '-', then no zone at all. Numbers a partial match did not
    // reach stay zero from the initialiser.
    if (ScanNumbers(s, "%d-%d-%d,%d:%d:%d.%d,+%d:%d", n) != 9) {
        if (ScanNumbers(s, "%d-%d-%d,%d:%d:%d.%d,-%d:%d", n) == 9)
            Direction = '-';
        else
            ScanNumbers(s, "%d-%d-%d,%d:%d:%d.%d", n);
    }
    // The casts truncate silently, e.g. a year of 70000 is stored as 70000 - 65536 = 4464 and a
    // month of 300 as 44.
    Year = uint16_t(n[0]);
    Month = uint8_t(n[1]);
    Day = uint8_t(n[2]);
    Hour = uint8_t(n[3]);
    Minutes = uint8_t(n[4]);
    Seconds = uint8_t(n[5]);
    DeciSeconds = uint8_t(n[6]);
    HoursFromUTC = uint8_t(n[7]);
    MinutesFromUTC = uint8_t(n[8]);
}

std::optional<KvDateTime> KvDateTime::Parse(const std::string& text) {
    const std::string t = Trim(text);
    // Literal characters between the nine numbers; a date alone stops after
    // the third, a date and time without a zone after the seventh.
    static const char separators[] = "--,::.,:";
    long long n[9] = {};
    char direction = '+';
    size_t i = 0;
    int count = 0;
    while (true) {
        uint64_t v = 0;
        // Signs and blanks are not accepted inside the text; only the trimmed ends may hold
        // blanks.
        const size_t digits = ScanUInt(std::string_view(t).substr(i), v);
        if (digits == 0 || v > 65535) return std::nullopt;
        i += digits;
        n[count++] = (long long)v;
        if (i == t.size()) break;
        // A ninth number must end the text, so anything after it is refused.
        if (count == 9) return std::nullopt;
        if (t[i] != separators[count - 1]) return std::nullopt;
        ++i;
        if (count == 7) { // the zone's sign
            // After the seventh number and its comma, a sign must follow; no sign, or text ending
            // there, is refused.
            if (i == t.size() || (t[i] != '+' && t[i] != '-')) return std::nullopt;
            direction = t[i++];
        }
    }
    // Only a date (3 numbers), a date and time (7) or a full value with zone (9) is accepted. A
    // text ending in a separator fails earlier, because no digits follow it.
    if (count != 3 && count != 7 && count != 9) return std::nullopt;
    for (int k = 1; k < 9; ++k)
        if (n[k] > 255) return std::nullopt;
    KvDateTime d{Empty{}};
    d.Year = uint16_t(n[0]);
    d.Month = uint8_t(n[1]);
    d.Day = uint8_t(n[2]);
    d.Hour = uint8_t(n[3]);
    d.Minutes = uint8_t(n[4]);
    d.Seconds = uint8_t(n[5]);
    d.DeciSeconds = uint8_t(n[6]);
    d.Direction = direction;
    d.HoursFromUTC = uint8_t(n[7]);
    d.MinutesFromUTC = uint8_t(n[8]);
    return d;
}

std::string KvDateTime::ToText() const {
    std::string text = std::to_string(Year) + "-" + std::to_string(Month) + "-" + std::to_string(Day) + "," +
                       std::to_string(Hour) + ":" + std::to_string(Minutes) + ":" + std::to_string(Seconds) +
                       "." + std::to_string(DeciSeconds);
    // A zero offset is left out even when a sign is stored, and so is an offset with a sign that
    // is neither '+' nor '-'.
    if ((HoursFromUTC || MinutesFromUTC) && (Direction == '+' || Direction == '-'))
        text += "," + std::string(1, Direction) + std::to_string(HoursFromUTC) + ":" +
                std::to_string(MinutesFromUTC);
    return text;
}

void KvDateTime::SwapYearBytes() {
    // The two bytes trade places, e.g. 0x1234 becomes 0x3412.
    Year = uint16_t((Year >> 8) | (Year << 8));
}

void KvDateTime::ToWire(uint8_t out[WireSize]) const {
    // The year goes high byte first, then one octet per field, eleven octets in all.
    out[0] = uint8_t(Year >> 8);
    out[1] = uint8_t(Year & 0xFF);
    out[2] = Month;
    out[3] = Day;
    out[4] = Hour;
    out[5] = Minutes;
    out[6] = Seconds;
    out[7] = DeciSeconds;
    out[8] = uint8_t(Direction);
    out[9] = HoursFromUTC;
    out[10] = MinutesFromUTC;
}

KvDateTime KvDateTime::FromWire(const uint8_t in[WireSize]) {
    KvDateTime d{Empty{}};
    d.Year = uint16_t((in[0] << 8) | in[1]);
    d.Month = in[2];
    d.Day = in[3];
    d.Hour = in[4];
    d.Minutes = in[5];
    d.Seconds = in[6];
    d.DeciSeconds = in[7];
    // The sign octet is taken as it is, without checking that it is '+' or '-'.
    d.Direction = char(in[8]);
    d.HoursFromUTC = in[9];
    d.MinutesFromUTC = in[10];
    return d;
}
