#pragma once
// Checks of typed texts: dotted IPv4 addresses and masks, MAC addresses, hex
// values and the two timer and rate ranges; number lists and their 512-entry
// map. Address parts are decimal only: a leading zero never makes a part octal.
#include <cstdint>
#include <string>

// The message shown when an edit holds no IPv4 address.
extern const char* const InvalidIPv4Message;

bool IsIPv4Text(const std::string& text);
bool IsIPv4MulticastText(const std::string& text);
bool IsNetmaskText(const std::string& text);
bool IsHex32Text(const std::string& text);
bool IsMacAddressText(const std::string& text);
bool IsPlainMacText(const std::string& text);
// Six octets as IsMacAddressText takes them, of the one kind of address.
bool IsMulticastMacText(const std::string& text);
bool IsUnicastMacText(const std::string& text);
// The text upper-cased and padded to four digits; false when it is no hex
// value of at most four digits.
bool NormalizeHex4Text(const std::string& text, std::string& normalized);
bool IsZeroOr60To1000000Text(const std::string& text);
bool IsZeroOr64To10240000Text(const std::string& text);

// Number map: entry k stands for number k + 1 of a block of 512 numbers.
constexpr int PortMapSize = 512;
extern uint8_t PortListMap[PortMapSize];

uint8_t PortBitsToByte(const int32_t entries[8]);
// Fills the map from a list such as "1-3,7" (numbers wrap modulo 512; 0 has no
// entry). False when a range ends below its start; a non-numeric or negative
// item, or a number above 2147483647, raises EConvertError.
bool ParsePortListText(const std::string& text);
// Replaces a number list by the 128-digit hex image of its map; unchanged
// when the list has a descending range.
void PortListToHex(std::string& text);
std::string HexToPortList(const std::string& hex, int block, bool bracket);
