#pragma once
// Checks of typed texts: dotted IPv4 addresses and masks, MAC addresses, hex
// values and the two timer and rate ranges. Address parts are decimal only:
// a leading zero never makes a part octal.
#include <string>

// The message shown when an edit holds no IPv4 address.
extern const char* const InvalidIPv4Message;

bool IsIPv4Text(const std::string& text);
bool IsIPv4MulticastText(const std::string& text);
bool IsNetmaskText(const std::string& text);
bool IsHex32Text(const std::string& text);
bool IsMacAddressText(const std::string& text);
bool IsPlainMacText(const std::string& text);
bool IsMulticastMacText(const std::string& text); // for texts IsMacAddressText accepts
bool IsUnicastMacText(const std::string& text);   // for texts IsMacAddressText accepts
// The text upper-cased and padded to four digits; false when it is no hex
// value of at most four digits.
bool NormalizeHex4Text(const std::string& text, std::string& normalized);
bool IsZeroOr60To1000000Text(const std::string& text);
bool IsZeroOr64To10240000Text(const std::string& text);
