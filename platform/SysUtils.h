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

// Declared here, implemented in SysUtils.cpp.
int StrToInt(const std::string& s);                      // EConvertError "'X' is not a valid integer value"
int StrToIntDef(const std::string& s, int def);
int64_t StrToInt64(const std::string& s);
std::string IntToStr(int64_t v);
std::string FloatToStr(double v);                        // general format, 15 significant digits
std::string FormatDateTime(const std::string& format, double dateTime);  // "hh:nn:ss", "yyyy/mm/dd hh:nn:ss"
double Now();                                            // TDateTime: days since 1899-12-30, local time
