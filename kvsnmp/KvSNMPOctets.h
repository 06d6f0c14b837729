#pragma once
// Binary images of value texts, the byte and bit parts cut from them, and the
// conversions between hex port bitmaps and port list texts.
#include <cstdint>
#include <string>
#include <vector>

using KvOctets = std::vector<uint8_t>;

// Library errors -511 (unknown syntax), -518 (value too short, or a text that
// is no value of its syntax) and -519 (part beyond the value) are raised.
// "(NOTDONE)", and "(NULL)" but for inetaddress, give no octets.
KvOctets ValueTextToOctets(const std::string& text, uint32_t syntax);
std::string OctetsToValueText(const KvOctets& octets, uint32_t syntax);
KvOctets ExtractOctetPart(const KvOctets& octets, int32_t offset, uint32_t partSyntax);

std::string BitmapToPortList(const std::string& hex, bool withBitmap);
// Runs of set bits as "a-b" items joined by ",", bit 0 (the most significant
// bit of the first octet) numbered firstNumber; "0" when no bit is set.
std::string BitmapToNumberList(const std::string& hex, int64_t firstNumber);
// False, with hex untouched, when the list does not parse or names a port
// beyond the template's width.
bool PortListToBitmap(const std::string& portList, const std::string& templateHex, std::string& hex);
// The same, raising -518 when the list does not parse, so that nothing of an
// unreadable port list is ever sent.
std::string PortListToBitmapChecked(const std::string& portList, const std::string& templateHex);
std::string BitmapFromCell(const std::string& cell);

// The octet-string hex reader and writer of the value texts, on octets.
KvOctets HexTextToOctets(const std::string& text);
std::string OctetsToHexText(const KvOctets& octets);
