/*
 * Builds and searches tables that map values to display names, taken from definition rows ended by
 * a null name. AppendRows copies each row into a heap KvOptionEntry and reads the integer or the
 * text side of the row's union according to ValueType, so ValueType must be set before rows are
 * appended. Look-ups compare whole strings, or for the prefix type only the stored prefix, and are
 * case-sensitive when CaseSensitivity is nonzero. The converters return the input unchanged when
 * no entry matches.
 */
#include "kvsnmp/KvOptionList.h"

#include "platform/SysUtils.h"

namespace {

// Only the first prefix.size() characters of text are compared, so a text shorter than the prefix
// never matches.
bool SamePrefixAscii(const std::string& text, const std::string& prefix, bool caseSensitive) {
    if (text.size() < prefix.size()) return false;
    if (caseSensitive) return text.compare(0, prefix.size(), prefix) == 0;
    return SameText(text.substr(0, prefix.size()), prefix);
}

bool SameWhole(const std::string& a, const std::string& b, bool caseSensitive) {
    return caseSensitive ? AnsiSameStr(a, b) : AnsiSameText(a, b);
}

} // namespace

KvOptionList::KvOptionList(const KvOptionDef* rows, uint32_t valueType, uint8_t caseSensitivity)
    : ValueType(valueType), CaseSensitivity(caseSensitivity) {
    AppendRows(rows);
}

KvOptionList::~KvOptionList() {
    Clear();
}

void KvOptionList::Construct(const KvOptionDef* rows, uint32_t valueType, uint8_t caseSensitivity) {
    Clear();
    ValueType = valueType;
    CaseSensitivity = caseSensitivity;
    AppendRows(rows);
}

int KvOptionList::CountRows(const KvOptionDef* rows) {
    int n = 0;
    if (rows)
        while (rows[n].Name)
            ++n;
    return n;
}

void KvOptionList::AppendRows(const KvOptionDef* rows) {
    const int n = CountRows(rows);
    if (n == 0) return;
    // The grown array is filled completely before it replaces the old one. If an allocation
    // throws, the new entries and the array are freed, and the list keeps its old entries and
    // Count.
    auto** grown = new KvOptionEntry*[size_t(Count) + size_t(n)];
    for (int i = 0; i < Count; ++i)
        grown[i] = Entries[i];
    int filled = Count;
    try {
        for (int i = 0; i < n; ++i) {
            auto* entry = new KvOptionEntry;
            if (ValueType == vtInteger)
                entry->IntValue = rows[i].IntValue;
            else if (rows[i].TextValue)
                entry->TextValue = rows[i].TextValue;
            entry->Name = rows[i].Name;
            grown[filled++] = entry;
        }
    } catch (...) {
        for (int i = Count; i < filled; ++i)
            delete grown[i];
        delete[] grown;
        throw;
    }
    delete[] Entries;
    Entries = grown;
    Count = filled;
}

void KvOptionList::Clear() {
    for (int i = 0; i < Count; ++i)
        delete Entries[i];
    delete[] Entries;
    Entries = nullptr;
    Count = 0;
}

int KvOptionList::IndexOfName(const std::string& text) const {
    const bool exact = CaseSensitivity != 0;
    for (int i = 0; i < Count; ++i) {
        const std::string& name = Entries[i]->Name;
        // The first matching entry wins, so with the prefix type an earlier short prefix shadows a
        // longer one listed after it.
        if (ValueType == vtTextPrefix ? SamePrefixAscii(text, name, exact) : SameWhole(text, name, exact))
            return i;
    }
    return -1;
}

int KvOptionList::IndexOfValue(const std::string& text) const {
    const bool exact = CaseSensitivity != 0;
    if (ValueType == vtInteger) {
        int value;
        // The literal text (NULL), and any text that is not an integer, never matches an integer
        // entry.
        if (text == "(NULL)" || !TryStrToInt(text, value)) return -1;
        for (int i = 0; i < Count; ++i)
            if (Entries[i]->IntValue == value) return i;
        return -1;
    }
    for (int i = 0; i < Count; ++i) {
        const std::string& value = Entries[i]->TextValue;
        if (ValueType == vtTextPrefix ? SamePrefixAscii(text, value, exact) : SameWhole(text, value, exact))
            return i;
    }
    return -1;
}

std::string KvOptionList::ValueToName(const std::string& text) const {
    const int i = IndexOfValue(text);
    if (i < 0) return text;
    const KvOptionEntry& entry = *Entries[i];
    if (ValueType == vtTextPrefix) return entry.Name + text.substr(entry.TextValue.size());
    return entry.Name;
}

std::string KvOptionList::NameToValue(const std::string& text) const {
    const int i = IndexOfName(text);
    if (i < 0) return text;
    const KvOptionEntry& entry = *Entries[i];
    if (ValueType == vtInteger) return IntToStr(entry.IntValue);
    if (ValueType == vtTextPrefix) return entry.TextValue + text.substr(entry.Name.size());
    return entry.TextValue;
}
