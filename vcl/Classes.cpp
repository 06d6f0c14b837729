/*
 * Implements component ownership and string lists. A TComponent registers with its owner when it
 * is built and can move between owners. On destruction it frees whatever it still owns, last added
 * first, and then leaves its own owner. TStrings keeps items of text plus an object pointer and
 * sends each edit through Changed. BeginUpdate/EndUpdate hold Changed back, so a batch fires
 * ChangeHook and OnChange once. TStringList adds optional sorting with either a case-sensitive
 * comparison or ASCII case folding; sorted adds go through a binary search that also applies the
 * Duplicates rule.
 */
#include "vcl/Classes.h"

#include <algorithm>

namespace {

// ASCII-only folding: only a–z are raised to A–Z, and other bytes compare as unsigned values. So
// "abc" equals "ABC", "ab" sorts before "abc" as the shorter string, and "_" (95) sorts after "Z"
// (90) and so after every letter.
int CompareNoCase(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        if (ca >= 'a' && ca <= 'z') ca = static_cast<unsigned char>(ca - 32);
        if (cb >= 'a' && cb <= 'z') cb = static_cast<unsigned char>(cb - 32);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Runs body between BeginUpdate and EndUpdate, balanced also when an insert
// throws (a sorted list refusing a duplicate), so OnChange keeps firing.
template <typename Body> void InUpdate(TStrings& strings, Body body) {
    strings.BeginUpdate();
    try {
        body();
    } catch (...) {
        strings.EndUpdate();
        throw;
    }
    strings.EndUpdate();
}

} // namespace

// ---------------------------------------------------------------- TComponent

TComponent::TComponent(TComponent* AOwner) {
    // A component with an owner is listed there at once, so the owner frees it unless it is
    // removed first.
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    BeginDestroy();
    DestroyComponents();
    // Owned components are already freed here. Leaving the owner's list keeps the owner from
    // freeing this one again.
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::BeforeDestruction() {
    MarkDestroying();
}

void TComponent::MarkDestroying() {
    FDestroying = true;
    // Recursive, so the whole owned tree is marked, not just the direct children.
    for (TComponent* c : FComponents)
        c->MarkDestroying();
}

void TComponent::SetName(const std::string& name) {
    if (name == FName) return;
    // Names are unique within one owner and compared without case. Empty names and components
    // without an owner are not checked. A rename that only changes case passes, because the match
    // found is this same component.
    if (!name.empty() && FOwner) {
        TComponent* other = FOwner->FindComponent(name);
        if (other && other != this) throw EComponentError("A component named " + name + " already exists");
    }
    FName = name;
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FComponents[static_cast<size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    // An empty name never matches, so unnamed components are never found by name.
    if (name.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (CompareNoCase(c->FName, name) == 0) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    // A component already owned here is left alone, so it is never listed twice.
    if (!component || component->FOwner == this) return;
    // Removing it from its previous owner first keeps each component in at most one owner's list.
    if (component->FOwner) component->FOwner->RemoveComponent(component);
    FComponents.push_back(component);
    component->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* component) {
    auto it = std::find(FComponents.begin(), FComponents.end(), component);
    if (it == FComponents.end()) return;
    FComponents.erase(it);
    component->FOwner = nullptr;
}

// Taken from the back and removed before Free, so the list shrinks each turn and the freed
// component's destructor no longer finds itself listed here.
void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* c = FComponents.back();
        RemoveComponent(c);
        c->Free();
    }
}

// ------------------------------------------------------------------ TStrings

TStrings::TStrings(const TStrings& other) : TObject(), FItems(other.FItems) {}

// Goes through Assign, so it fires Changed. The copy constructor copies only the items and fires
// nothing.
TStrings& TStrings::operator=(const TStrings& other) {
    Assign(other);
    return *this;
}

void TStrings::CheckIndex(int index, bool allowEnd) const {
    // allowEnd lets index equal Count, the slot after the last item, which only insertion may use.
    int limit = allowEnd ? Count() : Count() - 1;
    if (index < 0 || index > limit)
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& TStrings::Strings(int index) const {
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)].S;
}

void TStrings::Put(int index, const std::string& s) {
    CheckIndex(index);
    FItems[static_cast<size_t>(index)].S = s;
    Changed();
}

TObject* TStrings::Objects(int index) const {
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)].Obj;
}

void TStrings::PutObject(int index, TObject* obj) {
    CheckIndex(index);
    FItems[static_cast<size_t>(index)].Obj = obj;
    Changed();
}

int TStrings::AddObject(const std::string& s, TObject* obj) {
    int index = Count();
    DoInsert(index, s, obj);
    return index;
}

void TStrings::InsertObject(int index, const std::string& s, TObject* obj) {
    CheckIndex(index, true);
    DoInsert(index, s, obj);
}

void TStrings::DoInsert(int index, const std::string& s, TObject* obj) {
    // Inserts at exactly this index with no sorting; TStringList::AddObject calls it after Find
    // has chosen the place.
    FItems.insert(FItems.begin() + index, Item{s, obj});
    Changed();
}

void TStrings::Delete(int index) {
    CheckIndex(index);
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TStrings::Clear() {
    // Clearing an empty list reports no change.
    if (FItems.empty()) return;
    FItems.clear();
    Changed();
}

void TStrings::Exchange(int a, int b) {
    CheckIndex(a);
    CheckIndex(b);
    std::swap(FItems[static_cast<size_t>(a)], FItems[static_cast<size_t>(b)]);
    Changed();
}

void TStrings::Move(int from, int to) {
    CheckIndex(from);
    CheckIndex(to);
    if (from == to) return;
    // A copy is taken before the erase. The item is then inserted at `to` in the shortened list:
    // [A,B,C] with Move(0,2) gives [B,C,A].
    Item item = FItems[static_cast<size_t>(from)];
    FItems.erase(FItems.begin() + from);
    FItems.insert(FItems.begin() + to, item);
    Changed();
}

int TStrings::IndexOf(const std::string& s) const {
    for (int i = 0; i < Count(); ++i)
        if (CompareNoCase(FItems[static_cast<size_t>(i)].S, s) == 0) return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* obj) const {
    for (int i = 0; i < Count(); ++i)
        if (FItems[static_cast<size_t>(i)].Obj == obj) return i;
    return -1;
}

void TStrings::Assign(const TStrings& other) {
    // Self-assignment returns early, because clearing FItems first would empty the source too.
    if (&other == this) return;
    InUpdate(*this, [&] {
        FItems.clear();
        for (const Item& it : other.FItems)
            AddObject(it.S, it.Obj);
        // Inside the update this only sets the flag; EndUpdate fires the single change.
        Changed();
    });
}

void TStrings::AddStrings(const TStrings& other) {
    InUpdate(*this, [&] {
        // The source items are copied first, so AddStrings(*this) adds each item once instead of
        // walking a list that grows as it goes.
        std::vector<Item> copy = other.FItems;
        for (const Item& it : copy)
            AddObject(it.S, it.Obj);
    });
}

std::string TStrings::Text() const {
    std::string out;
    for (const Item& it : FItems) {
        out += it.S;
        // Each item ends with CRLF, the last one too: ["a","b"] gives "a\r\nb\r\n".
        out += "\r\n";
    }
    return out;
}

void TStrings::SetText(const std::string& text) {
    InUpdate(*this, [&] {
        FItems.clear();
        size_t start = 0;
        size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            if (c == '\r' || c == '\n') {
                AddObject(text.substr(start, i - start), nullptr);
                // CR LF counts as one break, and a lone CR or LF each end a line. "a\n\nb" gives
                // a, "", b, and a break at the end adds no empty item.
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                start = i + 1;
            }
            ++i;
        }
        // Adds the last piece when the text does not end with a line break.
        if (start < text.size()) AddObject(text.substr(start), nullptr);
        Changed();
    });
}

std::string TStrings::CommaText() const {
    std::string out;
    for (size_t n = 0; n < FItems.size(); ++n) {
        const std::string& s = FItems[n].S;
        if (n) out += ',';
        // An item is quoted when it holds a space, comma, quote or control character. Empty items
        // are written bare, so ["", "x"] gives ",x".
        bool quote = s.empty() ? false : s.find_first_of(" ,\"") != std::string::npos;
        for (char c : s)
            if (static_cast<unsigned char>(c) < ' ') quote = true;
        if (!quote) {
            out += s;
            continue;
        }
        out += '"';
        for (char c : s) {
            // Quotes inside are doubled: He said "hi" becomes "He said ""hi""".
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out;
}

void TStrings::SetCommaText(const std::string& text) {
    InUpdate(*this, [&] {
        FItems.clear();
        size_t i = 0;
        auto skipBlanks = [&] {
            // Any byte up to the space, control characters included, counts as blank.
            while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
                ++i;
        };
        skipBlanks();
        while (i < text.size()) {
            std::string item;
            if (text[i] == '"') {
                ++i;
                while (i < text.size()) {
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            item += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    item += text[i++];
                }
            } else {
                // An unquoted item ends at a blank as well as at a comma, so "a b,c" gives a, b,
                // c.
                while (i < text.size() && static_cast<unsigned char>(text[i]) > ' ' && text[i] != ',')
                    item += text[i++];
            }
            AddObject(item, nullptr);
            skipBlanks();
            if (i < text.size() && text[i] == ',') {
                ++i;
                skipBlanks();
                // A trailing comma adds an empty item: "a," gives a and "".
                if (i == text.size()) AddObject("", nullptr);
            }
        }
        Changed();
    });
}

void TStrings::BeginUpdate() {
    ++FUpdateCount;
}

void TStrings::EndUpdate() {
    if (FUpdateCount == 0) return;
    // Counts nest. Only the outermost EndUpdate fires, and only if something changed, while an
    // EndUpdate without a matching BeginUpdate is ignored.
    if (--FUpdateCount == 0 && FChangedWhileUpdating) {
        FChangedWhileUpdating = false;
        Changed();
    }
}

void TStrings::Changed() {
    if (FUpdateCount > 0) {
        FChangedWhileUpdating = true;
        return;
    }
    // ChangeHook runs before OnChange.
    if (ChangeHook) ChangeHook();
    if (OnChange) OnChange(this);
}

// --------------------------------------------------------------- TStringList

int TStringList::Compare(const std::string& a, const std::string& b) const {
    // Compares bytes as std::string does. CaseSensitive is read on every call, so changing it on a
    // sorted list does not re-sort the items.
    if (CaseSensitive) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return CompareNoCase(a, b);
}

bool TStringList::Find(const std::string& s, int& index) const {
    int lo = 0;
    int hi = Count() - 1;
    bool found = false;
    // Ends with lo at the first item not less than s. A match without dupAccept stops at once: lo
    // = mid and hi = mid - 1 end the loop. In ["a","c"], looking for "b" gives index 1, the
    // insertion point; in ["a","b","b"], looking for "b" gives 1.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = Compare(FItems[static_cast<size_t>(mid)].S, s);
        if (c < 0) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
            if (c == 0) {
                found = true;
                if (Duplicates != dupAccept) lo = mid;
            }
        }
    }
    index = lo;
    return found;
}

// Unsorted lists append. Sorted ones insert at Find's index: dupIgnore returns the existing index
// without inserting, dupError throws before anything changes, and dupAccept inserts before the
// first equal item.
int TStringList::AddObject(const std::string& s, TObject* obj) {
    if (!FSorted) return TStrings::AddObject(s, obj);
    int index = 0;
    if (Find(s, index)) {
        if (Duplicates == dupIgnore) return index;
        if (Duplicates == dupError) throw EListError("String list does not allow duplicates");
    }
    DoInsert(index, s, obj);
    return index;
}

int TStringList::IndexOf(const std::string& s) const {
    // The linear scan uses this list's own comparison, unlike TStrings::IndexOf, which always
    // ignores case.
    if (!FSorted) {
        for (int i = 0; i < Count(); ++i)
            if (Compare(FItems[static_cast<size_t>(i)].S, s) == 0) return i;
        return -1;
    }
    int index = 0;
    return Find(s, index) ? index : -1;
}

void TStringList::Sort() {
    // A stable sort keeps equal items in their previous order.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const Item& a, const Item& b) { return Compare(a.S, b.S) < 0; });
    Changed();
}

void TStringList::SetSorted(bool sorted) {
    if (sorted == FSorted) return;
    // The list is sorted before the flag is set. Turning sorting off leaves the current order as
    // it is.
    if (sorted) Sort();
    FSorted = sorted;
}
