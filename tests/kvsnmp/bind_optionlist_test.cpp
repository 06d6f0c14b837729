// Option lists filling and selecting combo boxes and radio groups.
#include "kvsnmp/KvOptionList.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each table ends at a row whose name is null; only the rows before it become items, so
// EnabledRows gives two.
const KvOptionDef EnabledRows[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
// The names are digits that equal the other row's value, so a search for "1" matches row 2 by name
// and row 1 by value.
const KvOptionDef SwappedRows[] = {{1, "2"}, {2, "1"}, {0, nullptr}};
// Rows keyed by dotted text instead of integers; the select cases use them with value type 2.
const KvOptionDef AuthRows[] = {
    {"1.3.6.1.6.3.10.1.1.1", "None"}, {"1.3.6.1.6.3.10.1.1.2", "MD5"}, {nullptr, nullptr}};

// The deleter calls Free, so the form, and the combo box and radio group it owns, are released
// when each test ends.
struct FormDeleter {
    void operator()(TForm* f) const { f->Free(); }
};

class OptionControls : public testing::Test {
protected:
    // Form is declared before Box and Group because members start in declaration order, and both
    // controls are created with the form as owner.
    std::unique_ptr<TForm, FormDeleter> Form{Create<TForm>(Application)};
    TComboBox* Box = new TComboBox(Form.get());
    TRadioGroup* Group = new TRadioGroup(Form.get());
};

// The stale items show that filling clears the control before it adds the names.
TEST_F(OptionControls, FillReplacesItemsWithNamesInEntryOrder) {
    Box->Items()->Add("stale");
    Group->Items()->Add("stale");
    KvOptionList list(EnabledRows, KvOptionList::vtInteger, 0);
    list.FillComboBox(Box);
    list.FillRadioGroup(Group);
    for (TStrings* items : {Box->Items(), Group->Items()}) {
        ASSERT_EQ(items->Count(), 2);
        EXPECT_EQ(items->Strings(0), "enabled");
        EXPECT_EQ(items->Strings(1), "disabled");
    }
}

// A null row table gives an empty list, and filling from it still clears the control.
TEST_F(OptionControls, EmptyListLeavesNoItems) {
    Box->Items()->Add("stale");
    KvOptionList list(nullptr, KvOptionList::vtInteger, 0);
    list.FillComboBox(Box);
    EXPECT_EQ(Box->Items()->Count(), 0);
}

// One select case: the row table, the value type given to KvOptionList, the text searched for and
// the index both controls must end on.
struct Selection {
    const KvOptionDef* rows;
    uint32_t type;
    const char* text;
    int index;
};

class SelectTest : public OptionControls, public testing::WithParamInterface<Selection> {};

// Both controls start on index 0, so a search that finds nothing must set them to -1 rather than
// leave them as they are.
TEST_P(SelectTest, ComboBoxAndRadioGroupSelectByNameThenByValue) {
    const Selection& s = GetParam();
    KvOptionList list(s.rows, s.type, 0);
    list.FillComboBox(Box);
    list.FillRadioGroup(Group);
    Box->SetItemIndex(0);
    Group->SetItemIndex(0);
    list.SelectComboBox(Box, s.text);
    list.SelectRadioGroup(Group, s.text);
    EXPECT_EQ(Box->ItemIndex(), s.index);
    EXPECT_EQ(Group->ItemIndex(), s.index);
}

// Worked cases: "2" finds the second row by value, "DISABLED" and "md5" match names regardless of
// case, and "", "7" and "(NULL)" clear the selection.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectTest,
    testing::Values(Selection{EnabledRows, 1, "2", 1}, Selection{EnabledRows, 1, "enabled", 0},
                    Selection{EnabledRows, 1, "DISABLED", 1}, Selection{EnabledRows, 1, "", -1},
                    Selection{EnabledRows, 1, "7", -1}, Selection{EnabledRows, 1, "(NULL)", -1},
                    // A name is found before a value of the same text.
                    Selection{SwappedRows, 1, "1", 1}, Selection{AuthRows, 2, "1.3.6.1.6.3.10.1.1.2", 1},
                    Selection{AuthRows, 2, "md5", 1}));

// The box holds only small's two names; "c" is large's third row, index 2, which the box lacks, so
// the selection is cleared rather than kept at 0.
TEST_F(OptionControls, SelectingInAControlFilledFromAnotherListClearsTheSelection) {
    KvOptionList small(EnabledRows, KvOptionList::vtInteger, 0);
    const KvOptionDef rows[] = {{1, "a"}, {2, "b"}, {3, "c"}, {0, nullptr}};
    KvOptionList large(rows, KvOptionList::vtInteger, 0);
    small.FillComboBox(Box);
    Box->SetItemIndex(0);
    large.SelectComboBox(Box, "c");
    EXPECT_EQ(Box->ItemIndex(), -1);
}

// A selection made from code must fire the group's OnClick exactly once.
TEST_F(OptionControls, SelectingARadioItemFromCodeRunsItsClickHandler) {
    KvOptionList list(EnabledRows, KvOptionList::vtInteger, 0);
    list.FillRadioGroup(Group);
    int clicks = 0;
    Group->OnClick = [&](TObject*) { ++clicks; };
    list.SelectRadioGroup(Group, "disabled");
    EXPECT_EQ(clicks, 1);
}

} // namespace
