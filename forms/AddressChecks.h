#pragma once
// The address checks of the Layer-3, system and security windows. Each shows
// its own message when it refuses the text. IPv6 and MAC addresses are typed
// as contiguous hex digits (32 and 12), the same digit tests the generic
// windows' edits use.
#include <string>

inline constexpr const char* CheckIPv4Message = "Please input a valid IP";
inline constexpr const char* CheckIPv6HexMessage = "Please input a valid IPv6 address";
inline constexpr const char* CheckIPv6AddressMessage = "Invalid Ipv6 Address value";
inline constexpr const char* CheckMacMessage = "Invalid MAC address";

// Dotted decimal, four parts: the first three of 1 to 3 digits with a value
// 0..255, the last of any length read exactly; a zero part is written without
// "00". Leading zeros of a non-zero part pass (010 is 10), and CanonicalIPv4Text
// gives the form to write.
bool IsCheckedIPv4Text(const std::string& text);
bool CheckIPv4Text(const std::string& text);
// The same check under the name the binding windows use.
inline bool CheckIPAddress(const std::string& text) {
    return CheckIPv4Text(text);
}
// The address without leading zeros in its parts, for a text the check
// accepted; any other text comes back as it is.
std::string CanonicalIPv4Text(const std::string& text);

bool CheckIPv6HexText(const std::string& text);
bool CheckIPv6Address(const std::string& text);
bool CheckMacHexText(const std::string& text);
