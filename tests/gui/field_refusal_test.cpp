// The step every window ends a refused entry with: the message, then the
// focus on the field when the field can take it, or when its window shows;
// a field that cannot take it (shut, hidden, none at all) costs the focus
// nothing and raises nothing.
#include "gui/FieldRefusal.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using vcl::testing::BoxRecorder;

namespace {

// The states a field can be in when it is refused: usable, disabled, on a hidden panel, or no
// field at all.
enum class Field { Usable, Shut, OnHiddenPanel, None };

struct RefusalCase {
    const char* Name;
    Field State;
    // When true, RefuseField is called without a message and must show no box.
    bool Said; // whether the check has shown its message itself
    // Whether the field must end up focused; when false, the focus must stay on Other.
    bool Focused;
};

class FieldRefusalTest : public ::testing::Test {
protected:
    // Edit sits on Panel, so hiding the panel hides the edit while the window still shows. Other
    // holds the focus first, so any move of the focus to Edit can be seen.
    void SetUp() override {
        Application->Initialize();
        Window.reset(Create<TForm>(Application));
        Panel = new TPanel(Window.get());
        Panel->SetParent(Window.get());
        Other = new TEdit(Window.get());
        Other->SetParent(Window.get());
        Edit = new TEdit(Window.get());
        Edit->SetParent(Panel);
        Window->Show();
        Other->SetFocus();
        // Focus changes arrive through the event loop, so the test waits for them.
        ASSERT_TRUE(vcl::WaitUntil([this] { return Other->Focused(); }));
    }

    std::unique_ptr<TForm> Window;
    TPanel* Panel = nullptr;
    TEdit* Other = nullptr;
    TEdit* Edit = nullptr;
};

class FieldRefusalCases : public FieldRefusalTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FieldRefusalCases, SaysWhyAndFocusesTheFieldWhenItCan) {
    const RefusalCase& c = GetParam();
    if (c.State == Field::Shut) Edit->SetEnabled(false);
    if (c.State == Field::OnHiddenPanel) Panel->SetVisible(false);
    // Null stands for the case with no field.
    TWinControl* field = c.State == Field::None ? nullptr : Edit;
    {
        BoxRecorder boxes;
        // A recorder with nothing expected makes any box fail the test, so a case the check has
        // already spoken for must show nothing.
        if (!c.Said) boxes.Expect("Group ID must be set.");
        // RefuseField returns false in every case, with or without a message.
        EXPECT_FALSE(c.Said ? RefuseField(field) : RefuseField(field, "Group ID must be set."));
    }
    // A move of the focus has to be awaited, while focus that stays put can be checked at once.
    if (c.Focused)
        EXPECT_TRUE(vcl::WaitUntil([this] { return Edit->Focused(); }));
    else
        EXPECT_TRUE(Other->Focused());
}

// Each case is named after its Name field in the test output.
INSTANTIATE_TEST_SUITE_P(Fields, FieldRefusalCases,
                         ::testing::Values(RefusalCase{"Usable", Field::Usable, false, true},
                                           RefusalCase{"UsableSaidByTheCheck", Field::Usable, true, true},
                                           RefusalCase{"Shut", Field::Shut, false, false},
                                           RefusalCase{"OnHiddenPanel", Field::OnHiddenPanel, false, false},
                                           RefusalCase{"ShutSaidByTheCheck", Field::Shut, true, false},
                                           RefusalCase{"None", Field::None, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FieldRefusalTest, AWindowNotShownFocusesTheFieldWhenItShows) {
    // With the window hidden, the focus cannot move yet; it is applied once the window shows.
    Window->Hide();
    {
        BoxRecorder boxes;
        boxes.Expect("Group ID must be set.");
        EXPECT_FALSE(RefuseField(Edit, "Group ID must be set."));
    }
    Window->Show();
    EXPECT_TRUE(vcl::WaitUntil([this] { return Edit->Focused(); }));
}

TEST_F(FieldRefusalTest, APassedCheckShowsNothingAndLeavesTheFocus) {
    BoxRecorder boxes; // any box fails the test
    // A passed check returns true, shows no box and leaves the focus alone, with or without a
    // message.
    EXPECT_TRUE(RequireField(true, Edit, "Group ID must be set."));
    EXPECT_TRUE(RequireField(true, Edit));
    EXPECT_TRUE(Other->Focused());
    boxes.Expect("Group ID must be set.");
    // A failed check behaves like RefuseField: the message box, then the focus on the field.
    EXPECT_FALSE(RequireField(false, Edit, "Group ID must be set."));
    EXPECT_TRUE(vcl::WaitUntil([this] { return Edit->Focused(); }));
}

} // namespace
