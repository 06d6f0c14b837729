// The rule-window base form: scaling, the control operations, skip marking
// and the port check.
#include "gui/AccessMarkGuard.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/TBasicFormUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

using namespace vcl::testing;

namespace {

class BasicFormTest : public ::testing::Test {
protected:
    void SetUp() override { Application->Initialize(); }
    void TearDown() override {
        Screen->SetPixelsPerInch(0);
        StackModeText.clear();
        StackUnitListView = nullptr;
        StackUnitCount = 0;
    }
};

// A window as a subclass designs it: its size is set before the base scales.
class DesignedForm : public TBasicForm {
public:
    explicit DesignedForm(TComponent* owner) : TBasicForm(owner) {
        SetWidth(401);
        SetHeight(300);
    }
};

// The fixture's pixels-per-inch value stays at 144 after this loop, so the form built after the
// loop is made at that density, and TearDown later puts the value back to 0.
TEST_F(BasicFormTest, ScalesOnlyOffNinetySixDpi) {
    struct Case {
        int ppi, w, h;
    };
    // The expected sizes show a single factor of 1.25 for any density other than 96. At 144 the
    // form gets the same 501 × 375 as at 120, and a width of 401 × 1.25 = 501.25 ends up as 501.
    for (const Case c : {Case{96, 401, 300}, Case{120, 501, 375}, Case{144, 501, 375}}) {
        SCOPED_TRACE(c.ppi);
        Screen->SetPixelsPerInch(c.ppi);
        std::unique_ptr<TBasicForm> f(Create<DesignedForm>(Application));
        EXPECT_EQ(f->Width(), c.w);
        EXPECT_EQ(f->Height(), c.h);
        // The same step for windows that are not rule windows.
        TForm probe(nullptr);
        probe.SetWidth(401);
        probe.SetHeight(300);
        ScaleDesignedForm(&probe);
        EXPECT_EQ(probe.Width(), c.w);
        EXPECT_EQ(probe.Height(), c.h);
    }
    // A newly made form is centred on the main form and starts with empty FieldCheckBoxes and
    // ValueControls lists, which the by-tag and marking tests fill in pairs.
    std::unique_ptr<TBasicForm> f(Create<DesignedForm>(Application));
    EXPECT_EQ(f->Position(), poMainFormCenter);
    EXPECT_EQ(f->FieldCheckBoxes->Count(), 0);
    EXPECT_EQ(f->ValueControls->Count(), 0);
}

TEST_F(BasicFormTest, DisableAndEnableByKind) {
    std::unique_ptr<TBasicForm> f(Create<DesignedForm>(Application));
    auto* edit = new TEdit(f.get());
    edit->SetParent(f.get());
    edit->SetText("10.0.0.1");
    auto* combo = new TComboBox(f.get());
    combo->SetParent(f.get());
    combo->Items()->Add("permit");
    combo->SetItemIndex(0);
    auto* box = new TCheckBox(f.get());
    box->SetParent(f.get());
    box->SetChecked(true);
    auto* radio = new TRadioButton(f.get());
    radio->SetParent(f.get());
    radio->SetChecked(true);

    // Disabling works by kind of control: an edit is greyed to clMenu and emptied, a combo is
    // greyed but keeps its text, and check boxes and radio buttons are unchecked.
    f->DisableControls({edit, combo, box, radio});
    EXPECT_FALSE(edit->Enabled());
    EXPECT_EQ(edit->Color(), clMenu);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_FALSE(combo->Enabled());
    EXPECT_EQ(combo->Color(), clMenu);
    EXPECT_EQ(combo->Text(), "permit");
    EXPECT_FALSE(box->Enabled());
    EXPECT_FALSE(box->Checked());
    EXPECT_FALSE(radio->Checked());

    // The box is checked again before enabling, to show that EnableControls keeps that state; the
    // edit's cleared text is not restored.
    box->SetChecked(true);
    f->EnableControls({edit, combo, box, radio});
    EXPECT_TRUE(edit->Enabled());
    EXPECT_EQ(edit->Color(), clWindow);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(combo->Color(), clWindow);
    EXPECT_TRUE(box->Enabled());
    EXPECT_TRUE(box->Checked()); // enabling keeps the state
    EXPECT_TRUE(radio->Enabled());

    // When made read-only, an edit stays enabled but can't be focused, while a combo is disabled;
    // both turn clBtnFace.
    f->SetReadOnlyControls({edit, combo, box});
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_TRUE(edit->Enabled());
    EXPECT_FALSE(edit->TabStop());
    EXPECT_EQ(edit->Color(), clBtnFace);
    EXPECT_FALSE(combo->Enabled());
    EXPECT_FALSE(combo->TabStop());
    EXPECT_EQ(combo->Color(), clBtnFace);
    EXPECT_TRUE(box->Enabled()); // other kinds are left alone
}

// DisableControlsByTag walks FieldCheckBoxes and ValueControls in step. The pair at index 1 has a
// null box, so its edit is left enabled with its text kept, even though its Tag matches.
TEST_F(BasicFormTest, ByTagSkipsEntriesWithoutCheckBox) {
    std::unique_ptr<TBasicForm> f(Create<DesignedForm>(Application));
    auto* boxed = new TEdit(f.get());
    auto* box = new TCheckBox(f.get());
    auto* loose = new TEdit(f.get());
    for (TControl* c : std::initializer_list<TControl*>{boxed, box, loose})
        c->Tag = 7;
    boxed->SetText("a");
    loose->SetText("b");
    f->FieldCheckBoxes->Add(box);
    f->ValueControls->Add(boxed);
    f->FieldCheckBoxes->Add(nullptr);
    f->ValueControls->Add(loose);
    f->DisableControlsByTag(7);
    EXPECT_FALSE(box->Enabled());
    EXPECT_FALSE(boxed->Enabled());
    EXPECT_TRUE(loose->Enabled());
    EXPECT_EQ(loose->Text(), "b");
    f->EnableControlsByTag(7);
    EXPECT_TRUE(box->Enabled());
    EXPECT_TRUE(boxed->Enabled());
}

// There are seven variables, with the null row ending the table. Index 0 and 1 are the keys
// (KeyCount 2), and index 6 is the RowStatus given to the form below.
constexpr KvSNMPVarDef RuleDefs[] = {
    {"1.3.6.1.4.1.171.12.9.3.1.1", "Profile", integer, readonly},
    {"1.3.6.1.4.1.171.12.9.3.1.2", "Access", integer, readonly},
    {"1.3.6.1.4.1.171.12.9.3.1.3", "Vlan", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.4", "Source", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.5", "Dest", octetstr, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.6", "Priority", integer, readwrite},
    {"1.3.6.1.4.1.171.12.9.3.1.7", "RowStatus", integer, readwrite},
    {nullptr, nullptr, 0, 0},
};

TEST_F(BasicFormTest, UncheckedFieldsSkippedWhileTheGuardLives) {
    std::unique_ptr<TBasicForm> f(Create<DesignedForm>(Application));
    KvSNMPRequest2Edits edits(f.get());
    KvSNMPRequest& request = edits.Request;
    request.VarList.AppendRows(RuleDefs);
    request.VarList.KeyCount = 2;
    f->FieldCount = 7;
    f->FieldKeyCount = 2;
    f->RowStatusIndex = 6;
    auto box = [&](bool checked, bool enabled) {
        auto* b = new TCheckBox(f.get());
        b->SetChecked(checked);
        b->SetEnabled(enabled);
        return b;
    };
    auto* radio = new TRadioButton(f.get());
    radio->SetParent(f.get());
    // Keys carry boxes too: they must never be marked.
    TControl* boxes[] = {box(false, true), box(false, true), box(true, true),
                         box(true, false), nullptr,          radio,
                         box(false, true)};
    for (TControl* b : boxes) {
        f->FieldCheckBoxes->Add(b);
        // ValueControls gets a null for each box, so both lists stay the same length and pair by
        // index.
        f->ValueControls->Add(nullptr);
    }
    {
        // Traced case by case: the keys at 0–1, the checked box at 2, the null at 4 and the
        // RowStatus at 6 stay unmarked, even when their box is unchecked. The checked but disabled
        // box at 3 and the radio button at 5 are marked invalid.
        TAccessMarkGuard marks(edits);
        f->MarkUncheckedSkip(marks);
        const bool marked[] = {false, false, false, true, false, true, false};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ((request.VarList.GetVar(i)->Access & invalid) != 0, marked[i]) << i;
    }
    // Once the guard is gone, every invalid bit it set has been cleared again.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(request.VarList.GetVar(i)->Access & invalid, 0u) << i;
}

// The stack globals are set before CreatePortSelector runs and are cleared by TearDown. Each unit
// row has a caption followed by eight cells, and only the mode and model differ between the two
// rows.
TEST_F(BasicFormTest, PortSelectorAndAtLeastOnePort) {
    std::unique_ptr<TBasicForm> f(Create<DesignedForm>(Application));
    f->SetClientWidth(560);
    f->SetClientHeight(300);
    auto* units = new TListView(f.get());
    units->SetViewStyle(vsReport);
    for (auto [unit, mode, model] :
         {std::tuple{"1", "master", "VQR-7480-28TC"}, {"2", "slave", "VQR-7480-52T"}}) {
        TListItem* item = units->Items()->Add();
        item->SetCaption(unit);
        for (const char* cell : {"00-01-02-03-04-05", "1", "28", "", mode, "1.00", model, "exist"})
            item->SubItems()->Add(cell);
    }
    StackUnitListView = units;
    StackUnitCount = 2;
    StackModeText = "disabled";
    auto* panel = new TPanel(f.get());
    panel->SetParent(f.get());
    panel->SetAlign(alBottom);
    panel->SetHeight(200);
    f->CreatePortSelector(panel, 14);
    ASSERT_NE(f->PortSelector, nullptr);
    EXPECT_EQ(f->PortSelector->Parent(), panel);
    {
        // When no port box is checked, CheckPortChosen shows this message and returns false.
        // BoxRecorder expects the message, so the box never waits for a click.
        BoxRecorder boxes;
        boxes.Expect("You must choose at least 1 port!");
        EXPECT_FALSE(f->CheckPortChosen());
    }
    // Checking any one box, here index 3, is enough for CheckPortChosen to pass.
    f->PortSelector->PortBoxes()[3]->SetChecked(true);
    EXPECT_TRUE(f->CheckPortChosen());
}

} // namespace
