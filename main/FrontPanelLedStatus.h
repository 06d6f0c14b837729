#pragma once
// Reading the front-panel LED status string: one byte per LED position, kept
// by the request as contiguous hex text, and the rules that turn a byte into
// the link picture of a port.
#include <string>

// Byte index (0 = first) of port n on every model.
constexpr int LedStatusPortByte(int port) { return 31 + port; }

// Byte `index` of the hex text: "0x" and characters 2i+1 and 2i+2 converted
// as an integer. EConvertError when the text ends before the byte or the
// characters are not hex.
int LedStatusByte(const std::string& text, int index);

enum class TLinkPicture { None, Green, Orange };

// Copper and fibre ports: low bits 11 green, 01 or 10 orange.
TLinkPicture CopperPortPicture(int v);
// Uplink ports: low bits 11 orange, else bit 0x04 green.
TLinkPicture UplinkPortPicture(int v);
// Ports of a PoE view in PoE mode: 2 green, 1 orange.
TLinkPicture PoePortPicture(int v);

enum class TComboConnector { None, Copper, Fiber };
struct TComboState {
    TComboConnector Connector;
    TLinkPicture Picture;
    bool operator==(const TComboState&) const = default;
};
// Combo ports 21 to 24 of the 28-port models; the first matching test wins.
TComboState ComboPortState(int v);

// System pictures of the 28-port views; they are only ever switched on.
bool ConsoleCableShown(int v);
bool SdCardShown(int v);
bool MgmtLinkShown(int v);
// Stacking byte 7: green link picture of the first (27 or 51) and second
// (28 or 52) stacking port.
bool FirstStackLinkShown(int v);
bool SecondStackLinkShown(int v);
