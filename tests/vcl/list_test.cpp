// VCL's pointer list.
#include "vcl/Classes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The addresses of these four ints serve as distinct pointer values. d is never added, so every
// lookup for it misses.
int a, b, c, d;

// Copies the list through Count and the index operator into a vector, so that one EXPECT_EQ can
// check both the contents and their order.
std::vector<void*> Contents(const TList& list) {
    std::vector<void*> out;
    for (int i = 0; i < list.Count(); ++i)
        out.push_back(list[i]);
    return out;
}

TEST(List, AddInsertRemoveKeepOrder) {
    TList list;
    EXPECT_EQ(list.Add(&a), 0);
    EXPECT_EQ(list.Add(&b), 1);
    EXPECT_EQ(list.Add(&a), 2); // duplicates are kept
    // Insert at 0 shifts every item up by one, so a, b, a becomes c, a, b, a.
    list.Insert(0, &c);
    EXPECT_EQ(Contents(list), (std::vector<void*>{&c, &a, &b, &a}));
    EXPECT_EQ(list.IndexOf(&a), 1);
    EXPECT_EQ(list.IndexOf(&d), -1);
    // Remove returns the index where it found the pointer, 1 here. The second a, at index 3, moves
    // down to 2.
    EXPECT_EQ(list.Remove(&a), 1); // the first occurrence only
    EXPECT_EQ(Contents(list), (std::vector<void*>{&c, &b, &a}));
    EXPECT_EQ(list.Remove(&d), -1);
    // Extract returns the pointer it took out, or nullptr when the pointer is absent, where Remove
    // reports -1.
    EXPECT_EQ(list.Extract(&b), &b);
    EXPECT_EQ(list.Extract(&b), nullptr);
    list.Delete(0);
    EXPECT_EQ(Contents(list), (std::vector<void*>{&a}));
    EXPECT_EQ(list.First(), &a);
    EXPECT_EQ(list.Last(), &a);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(List, ExchangeMovePutAndPack) {
    TList list;
    for (void* p : {static_cast<void*>(&a), static_cast<void*>(&b), static_cast<void*>(nullptr),
                    static_cast<void*>(&c)})
        list.Add(p);
    // Exchange swaps two slots. Move then takes c out of slot 0 and reinserts it at 3, which
    // shifts b, nullptr and a left.
    list.Exchange(0, 3);
    EXPECT_EQ(Contents(list), (std::vector<void*>{&c, &b, nullptr, &a}));
    list.Move(0, 3);
    EXPECT_EQ(Contents(list), (std::vector<void*>{&b, nullptr, &a, &c}));
    // Put overwrites b in place, giving d, nullptr, a, c. Pack then drops the null entry.
    list.Put(0, &d);
    list.Pack();
    EXPECT_EQ(Contents(list), (std::vector<void*>{&d, &a, &c}));
}

TEST(List, IndexesOutsideTheListRaiseListError) {
    TList list;
    EXPECT_THROW(list.Items(0), EListError);
    EXPECT_THROW(list.First(), EListError);
    EXPECT_THROW(list.Delete(0), EListError);
    // On an empty list Insert accepts only index 0, which equals Count. Index 1 is past the end.
    EXPECT_THROW(list.Insert(1, &a), EListError);
    list.Insert(0, &a); // the end is a valid insertion point
    EXPECT_THROW(list.Items(-1), EListError);
    EXPECT_THROW(list.Put(1, &b), EListError);
    EXPECT_THROW(list.Exchange(0, 1), EListError);
    EXPECT_THROW(list.Move(1, 0), EListError);
    // The error message carries the offending index.
    try {
        list.Items(5);
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message, "List index out of bounds (5)");
    }
}

} // namespace
