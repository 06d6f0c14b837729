#pragma once
// Colour maps of front-panel LEDs: one LED byte -> colour and blink flag.
#include <cstdint>

// A colour as the toolkit layer keeps it (0x00BBGGRR, its TColor), so that
// the maps are static data of the library core.
using KvSNMPColor = int32_t;

// A static source row; a row whose colour is -1 ends an array.
struct KvSNMPLedColorDef {
    int32_t Value;
    KvSNMPColor Color;
};

struct KvSNMPLedColorEntry {
    uint8_t Value;
    KvSNMPColor Color;
};

class KvSNMPLedColorMapList {
public:
    // The empty state is a constant expression, so maps can be constinit
    // globals that views bind by address.
    constexpr KvSNMPLedColorMapList() = default;
    KvSNMPLedColorMapList(const KvSNMPLedColorDef* rows, uint8_t valueMask, uint8_t blinkMask,
                          KvSNMPColor offColor, KvSNMPColor absentColor);
    ~KvSNMPLedColorMapList();
    KvSNMPLedColorMapList(const KvSNMPLedColorMapList&) = delete;
    KvSNMPLedColorMapList& operator=(const KvSNMPLedColorMapList&) = delete;

    // Builds a global map in place (start-up) and empties it again (exit).
    void Construct(const KvSNMPLedColorDef* rows, uint8_t valueMask, uint8_t blinkMask, KvSNMPColor offColor,
                   KvSNMPColor absentColor);
    void Destroy() { Clear(); }

    static int CountRows(const KvSNMPLedColorDef* rows);
    void AppendRows(const KvSNMPLedColorDef* rows);
    int IndexOfValue(uint8_t value) const;
    KvSNMPColor ColorOf(uint8_t value) const;
    void Clear();

    uint8_t ValueMask = 0;
    uint8_t BlinkMask = 0;
    KvSNMPColor OffColor = 0;
    KvSNMPColor AbsentColor = 0; // -1: a missing LED byte is an error
    int32_t Count = 0;
    KvSNMPLedColorEntry* Items = nullptr;
};
