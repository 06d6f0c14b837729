// Number lists and port lists against their bitmaps: the 512-entry map of
// the list edits and the port bitmaps of the value texts. A list that
// converts must convert back to a list with the same bits.
#include "fuzz/FuzzInput.h"
#include "kvsnmp/KvSNMPOctets.h"
#include "kvsnmp/KvTextChecks.h"
#include "platform/SysUtils.h"

#include <array>
#include <cstring>

namespace {

void NumberMap(const std::string& text) {
    std::string hex = text;
    try {
        PortListToHex(hex);
    } catch (const EConvertError&) {
        return;
    }
    if (hex == text && !ParsePortListText(text)) return; // a descending range
    if (hex.size() != 128) fuzz::Fail("the map's image is not 128 digits", fuzz::Show(text));
    std::array<uint8_t, PortMapSize> map;
    std::memcpy(map.data(), PortListMap, map.size());
    const std::string list = HexToPortList(hex, 0, false);
    if (!ParsePortListText(list == "0" ? "" : list) || std::memcmp(map.data(), PortListMap, map.size()) != 0)
        fuzz::Fail("the list of a map gives another map", fuzz::Show(text) + " -> " + fuzz::Show(list));
}

void PortBitmap(const std::string& list, const std::string& templateHex) {
    std::string hex;
    if (!PortListToBitmap(list, templateHex, hex)) return;
    const std::string back = BitmapToPortList(hex, false);
    std::string again;
    if (!PortListToBitmap(back == "0" ? "" : back, templateHex, again) || again != hex)
        fuzz::Fail("the port list of a bitmap gives another bitmap",
                   fuzz::Show(list) + " template " + fuzz::Show(templateHex) + " -> " + fuzz::Show(hex) + " -> " +
                       fuzz::Show(back) + " -> " + fuzz::Show(again));
    (void)BitmapFromCell(list + "[" + templateHex + "]");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const uint8_t mode = in.Byte();
    if (mode & 1) {
        std::string templateHex = in.Field();
        // Bitmaps arrive as whole octets.
        if (templateHex.size() % 2) templateHex += '0';
        PortBitmap(in.Remaining(), templateHex);
    } else {
        NumberMap(in.Remaining());
    }
    return 0;
}
