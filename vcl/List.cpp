/*
 * TList is a vector of untyped pointers whose indexed operations throw EListError outside the
 * valid range.
 */
#include "vcl/Classes.h"

#include <algorithm>

// allowEnd lets Insert take Count() to append; every other caller needs an existing index.
void TList::CheckIndex(int index, bool allowEnd) const {
    int limit = allowEnd ? Count() : Count() - 1;
    if (index < 0 || index > limit)
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

void* TList::Items(int index) const {
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)];
}

void TList::Put(int index, void* item) {
    CheckIndex(index);
    FItems[static_cast<size_t>(index)] = item;
}

int TList::Add(void* item) {
    FItems.push_back(item);
    return Count() - 1;
}

void TList::Insert(int index, void* item) {
    CheckIndex(index, true);
    FItems.insert(FItems.begin() + index, item);
}

void TList::Delete(int index) {
    CheckIndex(index);
    FItems.erase(FItems.begin() + index);
}

// Only the first occurrence is removed; the result is its former index, or -1 when absent.
int TList::Remove(void* item) {
    int index = IndexOf(item);
    if (index >= 0) Delete(index);
    return index;
}

void* TList::Extract(void* item) {
    return Remove(item) >= 0 ? item : nullptr;
}

void TList::Clear() {
    FItems.clear();
}

int TList::IndexOf(const void* item) const {
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TList::Exchange(int a, int b) {
    CheckIndex(a);
    CheckIndex(b);
    std::swap(FItems[static_cast<size_t>(a)], FItems[static_cast<size_t>(b)]);
}

// The item is removed first, so to is its index in the shortened list; e.g. [A,B,C] Move(0,2)
// gives [B,C,A].
void TList::Move(int from, int to) {
    CheckIndex(from);
    CheckIndex(to);
    if (from == to) return;
    void* item = FItems[static_cast<size_t>(from)];
    FItems.erase(FItems.begin() + from);
    FItems.insert(FItems.begin() + to, item);
}

// Removes every null entry, keeping the order of the rest.
void TList::Pack() {
    FItems.erase(std::remove(FItems.begin(), FItems.end(), nullptr), FItems.end());
}
