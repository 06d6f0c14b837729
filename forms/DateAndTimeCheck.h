#pragma once
// The check a DateAndTime text passes before it is written: the library
// converts any numbers that fit their octets (month 13, 31 April), so the
// windows ask for a real point in time first.
#include "kvsnmp/KvDateTime.h"

#include <optional>
#include <string>

// The value of text when it is of a form the library converts ("y-m-d",
// "y-m-d,h:m:s.d", "y-m-d,h:m:s.d,+h:m" or "-h:m") and names a real date
// and time: a calendar date (29 February in leap years only), hour 0-23,
// minutes 0-59, seconds 0-60 (a leap second), deci-seconds 0-9 and a zone
// of at most 14 hours and 59 minutes; empty otherwise.
std::optional<KvDateTime> CheckDateAndTimeText(const std::string& text);

// Days of the month (1-12) in that year; 0 for a month out of range.
int DaysInMonth(int year, int month);
