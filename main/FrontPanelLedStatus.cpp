/*
 * Decodes the front-panel LED status text. LedStatusByte cuts one byte out by its index and
 * converts it, and each of the other functions maps such a byte to one picture or flag. The
 * functions share no state, so a caller reads a byte once and passes it to the rule for that
 * port's kind.
 */
#include "main/FrontPanelLedStatus.h"

#include "platform/SysUtils.h"

int LedStatusByte(const std::string& text, int index) {
    // Byte i starts at character 2i, so in "0A1B2C" byte 2 is "2C", which is 44.
    const size_t at = size_t(index) * 2;
    // A text that ends inside the byte yields what is left, as a copy of the
    // two characters would; only an empty rest fails the conversion.
    const std::string digits = at < text.size() ? text.substr(at, 2) : std::string();
    return StrToInt("0x" + digits);
}

TLinkPicture CopperPortPicture(int v) {
    switch (v & 3) {
    case 3: return TLinkPicture::Green;
    case 1:
    case 2: return TLinkPicture::Orange;
    default: return TLinkPicture::None;
    }
}

TLinkPicture UplinkPortPicture(int v) {
    if ((v & 3) == 3) return TLinkPicture::Orange;
    if (v & 4) return TLinkPicture::Green;
    return TLinkPicture::None;
}

TLinkPicture PoePortPicture(int v) {
    if (v == 2) return TLinkPicture::Green;
    if (v == 1) return TLinkPicture::Orange;
    return TLinkPicture::None;
}

TComboState ComboPortState(int v) {
    // Only the bits in 0x37 decide the first two tests, so 0x63 masks to 0x23 and is copper green,
    // while 0x03 with bit 0x20 clear is fibre green.
    if ((v & 0x37) == 0x03) return {TComboConnector::Fiber, TLinkPicture::Green};
    if ((v & 0x37) == 0x23) return {TComboConnector::Copper, TLinkPicture::Green};
    if ((v & 0x62) == 0x62 || (v & 0x61) == 0x61) return {TComboConnector::Copper, TLinkPicture::Orange};
    if (v & 0x02) return {TComboConnector::Fiber, TLinkPicture::Orange};
    return {TComboConnector::None, TLinkPicture::None};
}

bool ConsoleCableShown(int v) { return v == 2; }
bool SdCardShown(int v) { return v == 2; }

// Six exact values show the link picture, and any other byte, 0 included, hides it.
bool MgmtLinkShown(int v) {
    switch (v) {
    case 1:
    case 2:
    case 3:
    case 9:
    case 10:
    case 11: return true;
    default: return false;
    }
}

bool FirstStackLinkShown(int v) { return (v & 0x02) != 0; }
bool SecondStackLinkShown(int v) { return (v & 0x01) != 0; }
