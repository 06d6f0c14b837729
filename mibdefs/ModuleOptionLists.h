#pragma once
// The global option lists of one definition module, in declaration order.
#include <cstdint>

class KvOptionList;
struct KvOptionDef;

struct KvOptionListSlot {
    KvOptionList* List; // null ends a slot array
    const KvOptionDef* Rows;
    uint32_t ValueType;
};

// Builds each list in place, first to last.
void ConstructOptionLists(const KvOptionListSlot* slots);
// Empties each list, last to first.
void DestroyOptionLists(const KvOptionListSlot* slots);
