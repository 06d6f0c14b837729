/*
 * Walks a slot array up to its null List, building each option list front to back and emptying
 * them back to front.
 */
#include "mibdefs/ModuleOptionLists.h"

#include "kvsnmp/KvOptionList.h"

void ConstructOptionLists(const KvOptionListSlot* slots) {
    for (const KvOptionListSlot* s = slots; s->List; ++s)
        s->List->Construct(s->Rows, s->ValueType, 0);
}

void DestroyOptionLists(const KvOptionListSlot* slots) {
    const KvOptionListSlot* end = slots;
    while (end->List)
        ++end;
    while (end != slots)
        (--end)->List->Destroy();
}
