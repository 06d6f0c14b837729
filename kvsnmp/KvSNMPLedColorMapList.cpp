/*
 * Keeps LED byte to colour entries in one heap array, filled from static rows that end with colour
 * -1, and stores the masks and fallback colours beside them. Construct empties the array and
 * refills it, AppendRows grows it by reallocating and copying, and lookups scan it in order.
 */
#include "kvsnmp/KvSNMPLedColorMapList.h"

#include <algorithm>

KvSNMPLedColorMapList::KvSNMPLedColorMapList(const KvSNMPLedColorDef* rows, uint8_t valueMask,
                                             uint8_t blinkMask, KvSNMPColor offColor,
                                             KvSNMPColor absentColor) {
    Construct(rows, valueMask, blinkMask, offColor, absentColor);
}

KvSNMPLedColorMapList::~KvSNMPLedColorMapList() {
    Clear();
}

void KvSNMPLedColorMapList::Construct(const KvSNMPLedColorDef* rows, uint8_t valueMask, uint8_t blinkMask,
                                      KvSNMPColor offColor, KvSNMPColor absentColor) {
    // The array is emptied first, so rebuilding a global map frees its old array.
    Clear();
    ValueMask = valueMask;
    BlinkMask = blinkMask;
    OffColor = offColor;
    AbsentColor = absentColor;
    AppendRows(rows);
}

int KvSNMPLedColorMapList::CountRows(const KvSNMPLedColorDef* rows) {
    int n = 0;
    // A null row pointer counts as zero rows.
    if (rows)
        while (rows[n].Color != -1)
            ++n;
    return n;
}

void KvSNMPLedColorMapList::AppendRows(const KvSNMPLedColorDef* rows) {
    const int n = CountRows(rows);
    if (n == 0) return;
    auto* items = new KvSNMPLedColorEntry[Count + n];
    std::copy(Items, Items + Count, items);
    // Only the low byte of each source value is kept: 0x1FF becomes 0xFF.
    for (int i = 0; i < n; ++i)
        items[Count + i] = {static_cast<uint8_t>(rows[i].Value & 0xFF), rows[i].Color};
    delete[] Items;
    Items = items;
    Count += n;
}

int KvSNMPLedColorMapList::IndexOfValue(uint8_t value) const {
    // When values repeat, the earliest entry wins.
    for (int i = 0; i < Count; ++i)
        if (Items[i].Value == value) return i;
    return -1;
}

KvSNMPColor KvSNMPLedColorMapList::ColorOf(uint8_t value) const {
    const int i = IndexOfValue(value);
    constexpr KvSNMPColor black = 0x000000;
    // An unlisted value gives black, not OffColor or AbsentColor.
    return i < 0 ? black : Items[i].Color;
}

void KvSNMPLedColorMapList::Clear() {
    delete[] Items;
    Items = nullptr;
    Count = 0;
}
