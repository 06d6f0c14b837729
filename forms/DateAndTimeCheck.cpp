/*
 * Accepts a DateAndTime text only when the library parses it and each field names a real moment,
 * with the day checked against its month's length.
 */
#include "forms/DateAndTimeCheck.h"

int DaysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month != 2) return days[month - 1];
    // Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
}

std::optional<KvDateTime> CheckDateAndTimeText(const std::string& text) {
    std::optional<KvDateTime> value = KvDateTime::Parse(text);
    if (!value) return std::nullopt;
    const KvDateTime& v = *value;
    if (v.Day < 1 || v.Day > DaysInMonth(v.Year, v.Month)) return std::nullopt;
    if (v.Hour > 23 || v.Minutes > 59 || v.Seconds > 60 || v.DeciSeconds > 9) return std::nullopt;
    if (v.HoursFromUTC > 14 || v.MinutesFromUTC > 59) return std::nullopt;
    return value;
}
