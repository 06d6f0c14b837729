#pragma once
// The group-address checks of the IGMP and MLD snooping windows: each shows
// its own message on a failure and returns false.
#include <string>

// A dotted IPv4 text, read up to its 15th character: four parts of digits,
// the parts before a dot at most three characters, each 0..255 and none
// "00"; the last part may carry leading zeros. "Please input a valid IP".
bool IsDottedIPv4Text(const std::string& text);
// 32 hexadecimal digits, either case. "Invalid Ipv6 Address value".
bool IsHexIPv6Text(const std::string& text);

// The same checks without their messages.
bool DottedIPv4TextPasses(const std::string& text);
bool HexIPv6TextPasses(const std::string& text);
