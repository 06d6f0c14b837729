// Components, ownership and string lists.
#include "vcl/Classes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// A component that appends its Label to a shared log when destroyed, so a test can read the order
// of destruction; the log is not owned and must outlive every Tracked.
class Tracked : public TComponent {
public:
    Tracked(TComponent* owner, std::vector<std::string>* log, std::string name)
        : TComponent(owner), Log(log), Label(std::move(name)) {}
    ~Tracked() override { Log->push_back(Label); }
    std::vector<std::string>* Log;
    std::string Label;
};

TEST(Component, OwnerDestroysOwnedComponents) {
    std::vector<std::string> log;
    auto* owner = new TComponent(nullptr);
    auto* a = new Tracked(owner, &log, "a");
    // Owned by a, not by owner, so owner counts only two components.
    new Tracked(a, &log, "a.child");
    new Tracked(owner, &log, "b");
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(a->Owner(), owner);
    delete owner;
    // b comes before a, so owned components are freed from the last added; "a" comes before
    // "a.child" because Tracked's destructor body runs before the TComponent part that frees what
    // a owns.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "a.child"}));
}

TEST(Component, DestroyedComponentLeavesItsOwner) {
    std::vector<std::string> log;
    // log is declared before owner, so it is still alive when owner's destructor frees b at the
    // end of the test.
    TComponent owner(nullptr);
    auto* a = new Tracked(&owner, &log, "a");
    auto* b = new Tracked(&owner, &log, "b");
    delete a;
    // Deleting a took it out of its owner's list: b moved to index 0, and index 1 is now out of
    // range.
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), b);
    EXPECT_THROW(owner.Components(1), EListError);
}

TEST(Component, FindComponentIgnoresCase) {
    TComponent owner(nullptr);
    auto* edit = new TComponent(&owner);
    edit->SetName("edtVlanId");
    EXPECT_EQ(owner.FindComponent("EDTVLANID"), edit);
    EXPECT_EQ(owner.FindComponent("edtvlanid"), edit);
    // Only a whole name matches; a prefix finds nothing.
    EXPECT_EQ(owner.FindComponent("edtVlan"), nullptr);
    EXPECT_EQ(owner.FindComponent(""), nullptr);
    auto* other = new TComponent(&owner);
    EXPECT_THROW(other->SetName("EdtVlanID"), EComponentError)
        << "names are unique per owner, case-insensitively";
}

TEST(Component, WeakReferenceEmptiesWhenTargetDies) {
    auto* c = new TComponent(nullptr);
    TComponentRef<TComponent> ref = c;
    EXPECT_EQ(ref.Get(), c);
    delete c;
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ref);
}

TEST(Component, CreateRunsAfterConstructionOnTheWholeObject) {
    struct Derived : TComponent {
        explicit Derived(TComponent* o) : TComponent(o) {}
        // Create calls AfterConstruction once the whole object is built, so Value's initializer
        // has already run; a virtual call made from TComponent's own constructor would reach only
        // the base version.
        void AfterConstruction() override { Seen = Value; }
        int Value = 42;
        int Seen = 0;
    };
    auto* d = Create<Derived>(nullptr);
    EXPECT_EQ(d->Seen, 42);
    EXPECT_TRUE(d->InheritsFrom<TComponent>());
    EXPECT_FALSE(static_cast<TObject*>(d)->InheritsFrom<TStrings>());
    d->Free();
}

// ------------------------------------------------------------------ strings

TEST(Strings, EditingOperations) {
    TStringList s;
    EXPECT_EQ(s.Add("one"), 0);
    EXPECT_EQ(s.Add("two"), 1);
    // The list is now zero, one, two; Delete(1) leaves zero, two; Put(1) makes it zero, TWO.
    s.Insert(0, "zero");
    s.Delete(1);
    s.Put(1, "TWO");
    TObject marker;
    s.PutObject(0, &marker);
    ASSERT_EQ(s.Count(), 2);
    EXPECT_EQ(s[0], "zero");
    EXPECT_EQ(s.Strings(1), "TWO");
    EXPECT_EQ(s.Objects(0), &marker);
    EXPECT_EQ(s.IndexOfObject(&marker), 0);
    EXPECT_EQ(s.IndexOf("two"), 1) << "IndexOf ignores case";
    EXPECT_EQ(s.IndexOf("three"), -1);
    // Move(0, 1) gives TWO, zero; the Exchange below swaps them back to zero, TWO.
    s.Move(0, 1);
    EXPECT_EQ(s[1], "zero");
    s.Exchange(0, 1);
    EXPECT_EQ(s[0], "zero");
    s.Clear();
    EXPECT_EQ(s.Count(), 0);
}

TEST(Strings, IndexErrors) {
    TStringList s;
    s.Add("a");
    // Reads and deletes accept 0 through Count - 1; Insert also accepts Count, which appends, so
    // with one item 1 is valid and 3 is not.
    EXPECT_THROW(s.Strings(1), EListError);
    EXPECT_THROW(s.Strings(-1), EListError);
    EXPECT_THROW(s.Delete(1), EListError);
    EXPECT_THROW(s.Insert(3, "x"), EListError);
    EXPECT_NO_THROW(s.Insert(1, "end"));
}

TEST(Strings, TextRoundTrip) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
        const char* back;
    };
    // SetText breaks lines at CRLF, LF or a lone CR; Text joins every line with CRLF, the last one
    // included, so "a\nb" comes back as "a\r\nb\r\n"; bytes above 127 pass through untouched.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
        {"a\nb", {"a", "b"}, "a\r\nb\r\n"},
        {"a\rb\r\n\r\nc", {"a", "b", "", "c"}, "a\r\nb\r\n\r\nc\r\n"},
        {"", {}, ""},
        {"caf\xE9", {"caf\xE9"}, "caf\xE9\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TStringList s;
        s.SetText(c.text);
        std::vector<std::string> got;
        for (int i = 0; i < s.Count(); ++i)
            got.push_back(s[i]);
        EXPECT_EQ(got, c.lines);
        EXPECT_EQ(s.Text(), c.back);
    }
}

TEST(Strings, CommaText) {
    struct Case {
        const char* in;
        std::vector<std::string> items;
        const char* out;
    };
    // A quoted item may hold spaces and a doubled quote stands for one quote; outside quotes a
    // space separates items as a comma does; empty items, a trailing one too, are kept; CommaText
    // quotes the items holding a space or a quote.
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}, "a,b,c"},
        {"\"a b\",c", {"a b", "c"}, "\"a b\",c"},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {"a b", {"a", "b"}, "a,b"},
        {"a,,b", {"a", "", "b"}, "a,,b"},
        {"a,", {"a", ""}, "a,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        TStringList s;
        s.SetCommaText(c.in);
        std::vector<std::string> got;
        for (int i = 0; i < s.Count(); ++i)
            got.push_back(s[i]);
        EXPECT_EQ(got, c.items);
        EXPECT_EQ(s.CommaText(), c.out);
    }
}

TEST(Strings, SortedListKeepsOrderAndDuplicatesRule) {
    TStringList s;
    s.SetSorted(true);
    s.Add("pear");
    s.Add("Apple");
    s.Add("banana");
    // Sorting ignores case, so Apple sorts before banana and pear.
    EXPECT_EQ(s.CommaText(), "Apple,banana,pear");
    EXPECT_EQ(s.Add("APPLE"), 0) << "dupIgnore returns the existing index";
    EXPECT_EQ(s.Count(), 3);
    // dupError refuses a second pear by throwing; dupAccept then lets it in.
    s.Duplicates = dupError;
    EXPECT_THROW(s.Add("pear"), EListError);
    s.Duplicates = dupAccept;
    s.Add("pear");
    EXPECT_EQ(s.Count(), 4);
    EXPECT_EQ(s.IndexOf("BANANA"), 1);
}

TEST(Strings, ChangeNotificationsAreBatchedByUpdate) {
    TStringList s;
    int changes = 0;
    s.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &s);
        ++changes;
    };
    s.Add("a");
    EXPECT_EQ(changes, 1);
    // Each Add outside an update notifies once; between BeginUpdate and EndUpdate the changes are
    // held and announced once at EndUpdate.
    s.BeginUpdate();
    s.Add("b");
    s.Add("c");
    EXPECT_EQ(changes, 1);
    s.EndUpdate();
    EXPECT_EQ(changes, 2);
    s.SetText("x\ny\nz");
    EXPECT_EQ(changes, 3) << "SetText notifies once";
}

// An insert refused by a sorted list with dupError must not leave the list
// inside an update: its OnChange would never fire again.
TEST(Strings, RefusedDuplicateLeavesNoUpdateOpen) {
    TStringList source;
    source.Add("a");
    // source holds "a" twice, so every fill below puts a duplicate into the sorted dupError list.
    source.Add("a");
    const std::pair<const char*, std::function<void(TStringList&)>> fills[] = {
        {"Assign", [&](TStringList& s) { s.Assign(source); }},
        {"AddStrings", [&](TStringList& s) { s.AddStrings(source); }},
        {"SetText", [](TStringList& s) { s.SetText("a\na"); }},
        {"SetCommaText", [](TStringList& s) { s.SetCommaText("a,a"); }},
    };
    for (const auto& [name, fill] : fills) {
        TStringList s;
        s.SetSorted(true);
        s.Duplicates = dupError;
        int changes = 0;
        s.OnChange = [&](TObject*) { ++changes; };
        // The first "a" goes in and the second throws; the update that held the change must still
        // be closed, which the next Add's own notification proves.
        EXPECT_THROW(fill(s), EListError) << name;
        EXPECT_EQ(changes, 1) << name << ": the items that went in are announced";
        s.Add("b");
        EXPECT_EQ(changes, 2) << name;
    }
}

} // namespace
