// The binder family of the form-bound request and its value steps, without
// the network: values are put into the variable list directly.
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "tests/kvsnmp/test_fixture.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Option rows end with a zero row whose name is null; only the two named rows become items, so the
// combo box and the radio group each get a count of 2, in the order listed here.
const KvOptionDef EnabledRows[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
// The objectid variable is bound to this prefix list. Binding that variable as a combo box fails
// with kvTooFewControls, not kvNoOptionList.
const KvOptionDef PrefixRows[] = {{"1.3.6.1.2.1", "mib-2"}, {nullptr, nullptr}};
KvOptionList Enabled(EnabledRows, KvOptionList::vtInteger, 0);
KvOptionList Prefixes(PrefixRows, KvOptionList::vtTextPrefix, 0);

// The list ends with a null row. The rows are in the same order as the enum below, so its names
// work as variable indexes for the binders and for Value.
const KvSNMPVarDef Defs[] = {
    {"1.3.6.1.4.1.99.3.1", "State", integer, readwrite, &Enabled},
    {"1.3.6.1.4.1.99.3.2", "Name", displaystr, readwrite},
    {"1.3.6.1.4.1.99.3.3", "Flags", octetstr, readwrite},
    {"1.3.6.1.4.1.99.3.4", "Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.99.3.5", "Uptime", timeticks, readonly},
    {"1.3.6.1.4.1.99.3.6", "Object", objectid, readwrite, &Prefixes},
    {nullptr, nullptr, 0, 0},
};
// These positions match the rows of Defs; Uptime is read-only and is never bound in these tests.
enum { State, Name, Flags, Ports, Uptime, Object };

using kvtest::CodeOf;

class Edits : public testing::Test {
protected:
    // Every test starts from a new list built from Defs. Tests put values into it directly, as if
    // a Get had filled it.
    void SetUp() override { Req->Request.VarList = KvSNMPVarList(Defs, SVT_SV, 0); }
    // Returns a reference, so a test can write a value just as a read would leave it.
    std::string& Value(int index) { return Req->Request.VarList.GetVar(index)->Value; }
    // The form owns and parents the control. The form therefore frees it, and no test deletes
    // controls itself.
    template <class T> T* New() {
        auto* c = new T(Form.get());
        c->SetParent(Form.get());
        return c;
    }

    // Form is declared before Req, so the form exists when Req is built from it and is destroyed
    // after Req.
    kvtest::FormPtr Form{Create<TForm>(Application)};
    std::unique_ptr<KvSNMPRequest2Edits> Req = std::make_unique<KvSNMPRequest2Edits>(Form.get());
};

TEST_F(Edits, ComboBoxBecomesADropDownListOfTheVariablesNames) {
    auto* box = New<TComboBox>();
    // "disabled" is the second option row, so it maps to item index 1; item 0 maps back to
    // "enabled".
    Req->BindComboBox(State, box);
    EXPECT_EQ(box->Style(), csDropDownList);
    ASSERT_EQ(box->Items()->Count(), 2);
    Value(State) = "disabled";
    // Passing -1 covers every binding, while a variable index such as Flags limits the step to one
    // variable.
    Req->ValuesToControls(-1);
    EXPECT_EQ(box->ItemIndex(), 1);
    box->SetItemIndex(0);
    Req->ControlsToValues(-1);
    EXPECT_EQ(Value(State), "enabled");
}

TEST_F(Edits, ChoiceControlsNeedAUsableOptionList) {
    // Each failing bind throws its error code and leaves no binding behind, as the empty check
    // below confirms.
    EXPECT_EQ(CodeOf([&] { Req->BindComboBox(Name, New<TComboBox>()); }), kvNoOptionList);
    EXPECT_EQ(CodeOf([&] { Req->BindControl(Name, New<TRadioGroup>()); }), kvNoOptionList);
    EXPECT_EQ(CodeOf([&] { Req->BindComboBox(Object, New<TComboBox>()); }), kvTooFewControls);
    // A part binding with a null option list fails the same way as a whole-variable binding.
    EXPECT_EQ(CodeOf([&] { Req->BindComboBoxPart(Flags, 0, uint8, nullptr, New<TComboBox>()); }),
              kvNoOptionList);
    EXPECT_TRUE(Req->Bindings.empty());
    auto* group = New<TRadioGroup>();
    // A radio group bound to a variable that has an option list gets one item per named option
    // row.
    Req->BindControl(State, group);
    EXPECT_EQ(group->Items()->Count(), 2);
}

TEST_F(Edits, EditsTakeOneEditPerConversionAndAreConstrained) {
    auto* a = New<TEdit>();
    auto* b = New<TEdit>();
    auto* c = New<TEdit>();
    // The format has two %h conversions, so only a and b are used; c is left over, gets no binding
    // slot and no constraint record.
    Req->BindEditsPart(Flags, 0, octetstr, nullptr, "%h{l2}%h{l2}", a, b, c);
    ASSERT_EQ(Req->Bindings.size(), 1u);
    EXPECT_EQ(Req->Bindings[0]->ControlCount, 2);
    EXPECT_NE(Req->Constraint->FindRecord(a), nullptr);
    EXPECT_NE(Req->Constraint->FindRecord(b), nullptr);
    EXPECT_EQ(Req->Constraint->FindRecord(c), nullptr);
    // Each {l2} conversion takes two characters: "0AFF" splits into "0A" for a and "FF" for b.
    Value(Flags) = "0AFF";
    Req->ValuesToControls(Flags);
    EXPECT_EQ(a->Text(), "0A");
    EXPECT_EQ(b->Text(), "FF");
    // The hex constraint cuts out what is not hex.
    a->SetText("1x");
    EXPECT_EQ(a->Text(), "1");
    // Two conversions with only one edit fails before anything is bound.
    EXPECT_EQ(CodeOf([&] { Req->BindEdits(Flags, "%h%h", New<TEdit>()); }), kvTooFewControls);
}

// Accepts any text; the test only checks that this exact function is stored.
bool AcceptAll(TEdit*) {
    return true;
}

TEST_F(Edits, EditWithValidatorGetsItForOptionZ) {
    auto* e = New<TEdit>();
    // Option Z in the braces is what puts the validator on the edit's constraint record.
    Req->BindEdit(Name, "%s{Z}", e, &AcceptAll);
    ASSERT_NE(Req->Constraint->FindRecord(e), nullptr);
    EXPECT_EQ(Req->Constraint->FindRecord(e)->Validator, &AcceptAll);
}

TEST_F(Edits, CheckBoxesTakeOneBoxPerBitIndex) {
    auto* b0 = New<TCheckBox>();
    auto* b9 = New<TCheckBox>();
    // "0,9" gives bit indexes in the order of the boxes: b0 shows bit 0, b9 shows bit 9.
    Req->BindCheckBoxArgs(Flags, "0,9", b0, b9);
    // 0x80 sets the top bit of the first byte, which is bit 0. 0x40 sets the second bit of the
    // second byte, which is bit 9. Both boxes end up checked.
    Value(Flags) = "8040";
    Req->ValuesToControls(-1);
    EXPECT_TRUE(b0->Checked());
    EXPECT_TRUE(b9->Checked());
    // Three indexes with two boxes is too few controls.
    EXPECT_EQ(CodeOf([&] { Req->BindCheckBoxes(Flags, "0,1,2", {b0, b9}); }), kvTooFewControls);
}

TEST_F(Edits, UnbindDetachesEditsAndGivesEventsBack) {
    auto* e = New<TEdit>();
    auto* box = New<TComboBox>();
    int own = 0;
    // One handler counts the calls that reach the window's own code, through either control.
    TNotifyEvent ownChange = [&](TObject*) { ++own; };
    e->OnChange = ownChange;
    box->OnChange = ownChange;
    Req->BindEdits(State, "%i", e);
    Req->BindComboBox(State, box);
    Req->BindControl(Name, New<TLabel>());
    // Both State bindings go, the edit and the combo box; only the Name label is left.
    Req->Unbind(State);
    ASSERT_EQ(Req->Bindings.size(), 1u);
    EXPECT_EQ(Req->Constraint->FindRecord(e), nullptr);
    // With its constraint record gone, the edit keeps whatever text it is given. This change is
    // the first call counted by own.
    e->SetText("x"); // no longer filtered
    EXPECT_EQ(e->Text(), "x");
    // The combo box's own handler is back in place, so this direct call counts again, giving 2.
    box->OnChange(box);
    EXPECT_EQ(own, 2);
}

TEST_F(Edits, InvalidVariablesAreNeitherShownNorBuilt) {
    auto* label = New<TLabel>();
    auto* name = New<TEdit>();
    Req->BindControl(State, label);
    Req->BindEdits(Name, "%s", name);
    Value(State) = "enabled";
    Value(Name) = "sw";
    // With the invalid bit set, ValuesToControls skips State. The label keeps its empty caption
    // even though the value is "enabled".
    Req->Request.VarList.GetVar(State)->Access |= invalid;
    Req->ValuesToControls(-1);
    EXPECT_EQ(label->Caption(), "");
    EXPECT_EQ(name->Text(), "sw");
    // The same bit makes ControlsToValues skip Name, so the edited text never reaches the value.
    Req->Request.VarList.GetVar(Name)->Access |= invalid;
    name->SetText("other");
    Req->ControlsToValues(-1);
    EXPECT_EQ(Value(Name), "sw");
}

TEST_F(Edits, PrepareSetRebuildsFromControlsAndEmptiesTheRest) {
    auto* name = New<TEdit>();
    auto* ports = New<TEdit>();
    Req->BindEdits(Name, "%s", name);
    Req->BindControl(Ports, ports);
    Value(Name) = "old";
    // F0 sets the top four bits of the first byte; the bit list counts from 1, giving "1-4".
    Value(Ports) = "F000";
    Value(Uptime) = "0:00:01.00";
    Req->ValuesToControls(-1);
    EXPECT_EQ(ports->Text(), "1-4");
    name->SetText("new");
    // Port 2 is 0x40 in the first byte and port 16 is 0x01 in the second. Together they give
    // "4001".
    ports->SetText("2,16");
    Req->PrepareSet();
    EXPECT_EQ(Value(Name), "new");
    // The port list keeps the width of the value it was read with.
    EXPECT_EQ(Value(Ports), "4001");
    // Uptime and State have no control here, so PrepareSet empties their values rather than
    // keeping what was read.
    EXPECT_EQ(Value(Uptime), "");
    EXPECT_EQ(Value(State), "");
}

TEST_F(Edits, EnableControlsReachesEveryBoundControl) {
    auto* e = New<TEdit>();
    auto* b = New<TCheckBox>();
    Req->BindEdits(Name, "%s", e);
    Req->BindCheckBoxArgs(Flags, "3", b);
    // Edits and check boxes alike follow the flag.
    Req->EnableControls(false);
    EXPECT_FALSE(e->Enabled());
    EXPECT_FALSE(b->Enabled());
    Req->EnableControls(true);
    EXPECT_TRUE(e->Enabled());
}

TEST_F(Edits, HooksRunAtTheEndsOfTheirSteps) {
    std::string seen;
    // Each hook appends its own letter, so the string shows which hooks ran and in what order.
    Req->BeforeGetHook = [&] { seen += "g"; };
    Req->AfterGetHook = [&] { seen += "G"; };
    Req->BeforeSetHook = [&] { seen += "s"; };
    Req->AfterSetHook = [&] { seen += "S"; };
    Req->BeforeGet();
    Req->AfterGet();
    Req->BeforeSet();
    Req->AfterSet();
    EXPECT_EQ(seen, "gGsS");
}

TEST_F(Edits, WithoutAListViewEveryReadRowIsShown) {
    auto* label = New<TLabel>();
    Req->BindControl(State, label);
    Value(State) = "disabled";
    // With no list view bound, each row's values go straight to the bound controls.
    Req->OnGetRow();
    EXPECT_EQ(label->Caption(), "disabled");
}

} // namespace
