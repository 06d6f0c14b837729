#pragma once
// Exceptions and text helpers in the VCL manner. Lives below vcl/ so that the
// SNMP library core can raise and catch them without any GUI header.
#include <cstdint>
#include <stdexcept>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message, int helpContext = 0)
        : Message(std::move(message)), HelpContext(helpContext) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
    int HelpContext = 0;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EListError : public Exception {
public:
    using Exception::Exception;
};

// Days since 1899-12-30, the time of day as the fraction.
using TDateTime = double;

int StrToInt(const std::string& s); // EConvertError "'X' is not a valid integer value"
int StrToIntDef(const std::string& s, int def);
int64_t StrToInt64(const std::string& s);
// Non-throwing forms of the two conversions above.
bool TryStrToInt(const std::string& s, int& value);
bool TryStrToInt64(const std::string& s, int64_t& value);
std::string IntToStr(int64_t v);
std::string FloatToStr(double v); // general format, 15 significant digits
// "hh:nn:ss", "yyyy/mm/dd hh:nn:ss"; EConvertError for NaN, infinities and
// dates outside the years 1 to 9999.
std::string FormatDateTime(const std::string& format, TDateTime dateTime);
TDateTime Now(); // local time, through the wall-clock hook of Clock.h
// "yyyy/mm/dd", "yyyy/mm/dd hh:nn" or "yyyy/mm/dd hh:nn:ss" ("-" also
// between the date parts, blanks around the text), a real date and time of
// the years 1 to 9999; false for anything else.
bool TryStrToDateTime(const std::string& text, TDateTime& value);

// Blanks and control characters (anything up to ' ') removed at the ends.
std::string Trim(const std::string& s);
std::string UpperCase(const std::string& s);                   // ASCII letters only
std::string LowerCase(const std::string& s);                   // ASCII letters only
bool SameText(const std::string& a, const std::string& b);     // ASCII case folded
bool AnsiSameText(const std::string& a, const std::string& b); // Latin-1 case folded
bool AnsiSameStr(const std::string& a, const std::string& b);  // exact

// The C library's string-to-double reading (leading blanks skipped, stops at
// the first character that cannot continue a number, 0 when nothing is read),
// always with "." as the decimal point whatever the process locale is.
double CStrToDouble(const char* text, const char** end = nullptr);

// Calendar conversions of TDateTime (proleptic Gregorian, no time zone).
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec);
void DecodeDateTime(TDateTime dt, int& year, int& month, int& day, int& hour, int& minute, int& second,
                    int& msec);
