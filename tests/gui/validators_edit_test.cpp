// The edit validators as the windows call them, with their messages, and the
// helpers that reset, disable and enable a window's controls.
#include "gui/GUIValidators.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

namespace {

// One parameter row: the validator, the text put into a fresh edit, the answer expected and the
// single box expected. When message is nullptr the test neither registers nor inspects a box, so
// only the answer and the final text are checked.
struct ValidatorCase {
    const char* name;
    // Validators take the edit rather than a string because some of them rewrite its text, as
    // NormalizeHex4Edit does.
    bool (*validator)(TEdit*);
    std::string text;
    bool accepted;
    const char* message; // the one box shown, or nullptr
    std::string after;   // the text afterwards; "=" for unchanged
};

// Lets gtest print a failing case as name("text"), which tells apart the many rows that share one
// validator.
std::ostream& operator<<(std::ostream& os, const ValidatorCase& c) {
    return os << c.name << "(\"" << c.text << "\")";
}

class Validators : public testing::TestWithParam<ValidatorCase> {
protected:
    // The title set here is compared with the caption of every expected box, so the two must stay
    // the same string.
    void SetUp() override {
        Application->Initialize();
        Application->SetTitle("VQR-7480-52P");
    }
};

TEST_P(Validators, AnswerAndMessage) {
    const ValidatorCase& c = GetParam();
    vcl::testing::BoxRecorder boxes;
    // The expectation is registered before the validator runs, because the box is raised inside
    // that call.
    if (c.message) boxes.Expect(c.message);
    TEdit edit(nullptr);
    edit.SetText(c.text);
    EXPECT_EQ(c.validator(&edit), c.accepted);
    if (c.message) {
        // ASSERT rather than EXPECT, so the first recorded box is read only when exactly one was
        // seen.
        ASSERT_EQ(boxes.Seen.size(), 1u);
        EXPECT_EQ(boxes.Seen[0].Caption, "VQR-7480-52P");
        EXPECT_EQ(boxes.Seen[0].Buttons, std::vector<int>{mrOk});
    }
    // The "=" marker means the validator must leave the text untouched; every CASE row uses it,
    // and only the NormalizeHex4Edit rows written out in full expect a rewritten text.
    EXPECT_EQ(edit.Text(), c.after == "=" ? c.text : c.after);
}

// Turns the function name into the printed case name and fills the expected text with the "="
// marker.
#define CASE(f, text, accepted, message)                                                                     \
    ValidatorCase {                                                                                          \
#f, f, text, accepted, message, "="                                                                  \
    }

// These texts are compared with the box's message exactly, so they must match the validators'
// wording character for character.
const char* const BadIp = "Please input a valid IP.";
const char* const BadMac = "Please enter a valid MAC address!";
const char* const Bad60 = "Pleaase Input a Number between 60 and 1000000 or 0.";
const char* const Bad64 = "Pleaase Input a Number between 64-10240000 or 0.";
const std::string Long200(200, '9');

INSTANTIATE_TEST_SUITE_P(
    Addresses, Validators,
    testing::Values(
        CASE(ValidateIPv4Edit, "192.168.0.1", true, nullptr),
        CASE(ValidateIPv4Edit, "192.168.0", false, BadIp), CASE(ValidateIPv4Edit, "1.2.3.4.5", false, BadIp),
        CASE(ValidateIPv4Edit, "256.1.1.1", false, BadIp), CASE(ValidateIPv4Edit, "1.2.3.x", false, BadIp),
        CASE(ValidateIPv4Edit, "1..2.3", false, BadIp), CASE(ValidateIPv4Edit, "", false, BadIp),
        CASE(ValidateIPv4Edit, "0001.002.003.0004", false, BadIp),
        CASE(ValidateIPv4Edit, "010.008.0.09", true, nullptr), CASE(ValidateIPv4Edit, "0", false, BadIp),
        CASE(ValidateIPv4Edit, "-1", false, BadIp), CASE(ValidateIPv4Edit, "1-4294967295", false, BadIp),
        CASE(ValidateIPv4Edit, Long200, false, BadIp), CASE(IsIPv4Edit, "1.2.3.4", true, nullptr),
        CASE(IsIPv4Edit, "1.2.3.256", false, nullptr), CASE(IsIPv4MulticastEdit, "224.0.0.1", true, nullptr),
        CASE(IsIPv4MulticastEdit, "239.255.255.255", true, nullptr),
        CASE(IsIPv4MulticastEdit, "223.1.1.1", false, nullptr),
        CASE(IsIPv4MulticastEdit, "240.0.0.1", false, nullptr),
        CASE(IsNetmaskEdit, "255.255.255.0", true, nullptr),
        CASE(IsNetmaskEdit, "255.0.255.0", false, nullptr), CASE(IsNetmaskEdit, "0", false, nullptr),
        CASE(IsHex32Edit, std::string(32, 'F'), true, nullptr),
        CASE(IsHex32Edit, std::string(31, 'F') + "g", false, nullptr),
        CASE(IsHex32Edit, Long200, false, nullptr)));

// IsMacAddressEdit takes dashes but not colons, IsMacEdit takes dots, and IsPlainMacEdit takes
// only twelve bare hex digits. An empty IsMacEdit gets its own message, while an empty
// IsPlainMacEdit gets BadMac. 01-00-5E-00-00-01 counts as multicast but FF-FF-FF-FF-FF-FF does
// not, and the all-zero address is not unicast.
INSTANTIATE_TEST_SUITE_P(Mac, Validators,
                         testing::Values(CASE(IsMacAddressEdit, "00-11-22-33-44-55", true, nullptr),
                                         CASE(IsMacAddressEdit, "00:11:22:33:44:55", false, nullptr),
                                         CASE(IsMacEdit, "00.11.22.33.44.55", true, nullptr),
                                         CASE(IsMacEdit, "", false, "Please enter a valid MAC Address"),
                                         CASE(IsMacEdit, "00-11-22-33-44", false, BadMac),
                                         CASE(IsMacEdit, "-1", false, BadMac),
                                         CASE(IsPlainMacEdit, "001122334455", true, nullptr),
                                         CASE(IsPlainMacEdit, "00-11-22-33-44-55", false, BadMac),
                                         CASE(IsPlainMacEdit, "", false, BadMac),
                                         CASE(IsMulticastMacEdit, "01-00-5E-00-00-01", true, nullptr),
                                         CASE(IsMulticastMacEdit, "FF-FF-FF-FF-FF-FF", false, nullptr),
                                         CASE(IsUnicastMacEdit, "0A1122334455", true, nullptr),
                                         CASE(IsUnicastMacEdit, "00-00-00-00-00-00", false, nullptr)));

// Both ranges include their ends and also accept 0. "00000000100" is refused though 100 is in
// range, and 4294967296 (2 to the 32) is refused where a 32-bit wrap would give the accepted 0.
// NormalizeHex4Edit pads to four upper-case digits, so "81a" becomes "081A" and "" becomes "0000".
// Five digits, a non-hex letter or a sign are refused, and the text stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Validators,
    testing::Values(CASE(ValidateZeroOr60To1000000Edit, "0", true, nullptr),
                    CASE(ValidateZeroOr60To1000000Edit, "60", true, nullptr),
                    CASE(ValidateZeroOr60To1000000Edit, "1000000", true, nullptr),
                    CASE(ValidateZeroOr60To1000000Edit, "59", false, Bad60),
                    CASE(ValidateZeroOr60To1000000Edit, "1000001", false, Bad60),
                    CASE(ValidateZeroOr60To1000000Edit, "-5", false, Bad60),
                    CASE(ValidateZeroOr60To1000000Edit, "-1", false, Bad60),
                    CASE(ValidateZeroOr60To1000000Edit, "00000000100", false, Bad60),
                    CASE(ValidateZeroOr60To1000000Edit, "4294967296", false, Bad60),
                    CASE(ValidateZeroOr60To1000000Edit, "1-4294967295", false, Bad60),
                    CASE(ValidateZeroOr60To1000000Edit, "-", false, Bad60),
                    CASE(ValidateZeroOr60To1000000Edit, "", false, Bad60),
                    CASE(ValidateZeroOr64To10240000Edit, "0", true, nullptr),
                    CASE(ValidateZeroOr64To10240000Edit, "64", true, nullptr),
                    CASE(ValidateZeroOr64To10240000Edit, "10240000", true, nullptr),
                    CASE(ValidateZeroOr64To10240000Edit, "63", false, Bad64),
                    CASE(ValidateZeroOr64To10240000Edit, "10240001", false, Bad64),
                    CASE(ValidateZeroOr64To10240000Edit, "-1", false, Bad64),
                    CASE(ValidateZeroOr64To10240000Edit, Long200, false, Bad64),
                    CASE(ValidateZeroOr64To10240000Edit, "1-4294967295", false, Bad64),
                    ValidatorCase{"NormalizeHex4Edit", NormalizeHex4Edit, "81a", true, nullptr, "081A"},
                    ValidatorCase{"NormalizeHex4Edit", NormalizeHex4Edit, "", true, nullptr, "0000"},
                    ValidatorCase{"NormalizeHex4Edit", NormalizeHex4Edit, "0", true, nullptr, "0000"},
                    CASE(NormalizeHex4Edit, "12345", false, nullptr),
                    CASE(NormalizeHex4Edit, "G1", false, nullptr),
                    CASE(NormalizeHex4Edit, "-1", false, nullptr)));

// A class derived from TEdit, to show that the helpers treat descendants as edits: its text is
// cleared like a plain TEdit's.
class MyEdit : public TEdit {
public:
    using TEdit::TEdit;
};

// Four controls are owned by the form, while Foreign has the form as parent but Application as
// owner. The tests show the helpers leave Foreign alone, so being shown on the form is not enough
// to be reached.
class ChildControls : public testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        Form = Create<TForm>(Application);
        Edit = new TEdit(Form);
        Derived = new MyEdit(Form);
        Combo = new TComboBox(Form);
        Check = new TCheckBox(Form);
        Foreign = new TEdit(Application); // shown on the form, owned elsewhere
        for (TWinControl* c : std::initializer_list<TWinControl*>{Edit, Derived, Combo, Check, Foreign})
            c->SetParent(Form);
        // A drop-down list with item 1 chosen, so that a reset to item 0 shows in both ItemIndex
        // and Text.
        Combo->SetStyle(csDropDownList);
        Combo->Items()->Add("enabled");
        Combo->Items()->Add("disabled");
        Combo->SetItemIndex(1);
        Edit->SetText("a");
        Derived->SetText("b");
        Foreign->SetText("c");
        Check->SetChecked(true);
    }
    void TearDown() override {
        // Foreign is not owned by the form, so deleting the form does not free it.
        delete Foreign;
        delete Form;
    }
    TForm* Form = nullptr;
    TEdit* Edit = nullptr;
    MyEdit* Derived = nullptr;
    TComboBox* Combo = nullptr;
    TCheckBox* Check = nullptr;
    TEdit* Foreign = nullptr;
};

// The three flags select edits, combo boxes and check boxes, in that order. The first call clears
// both edits but keeps the combo's item and the check mark; the second resets the combo to item 0
// and unchecks the box.
TEST_F(ChildControls, ResetClearsOnlyTheKindsAskedFor) {
    ResetChildControls(Form, true, false, false);
    EXPECT_EQ(Edit->Text(), "");
    EXPECT_EQ(Derived->Text(), "");
    EXPECT_EQ(Foreign->Text(), "c");
    EXPECT_EQ(Combo->ItemIndex(), 1);
    EXPECT_TRUE(Check->Checked());
    ResetChildControls(Form, true, true, true);
    EXPECT_EQ(Combo->ItemIndex(), 0);
    EXPECT_EQ(Combo->Text(), "enabled");
    EXPECT_FALSE(Check->Checked());
}

// Disabling sets edits and combo boxes to clBtnFace and enabling sets them to clWindow. The check
// box only changes state: its colour is captured before and compared after to show it is kept.
// Enabling with (true, true, false) leaves the check box disabled until its own flag is given.
TEST_F(ChildControls, DisableAndEnableSetStateAndColour) {
    DisableChildControls(Form, true, true, true);
    for (TControl* c : std::initializer_list<TControl*>{Edit, Derived, Combo, Check})
        EXPECT_FALSE(c->Enabled());
    EXPECT_EQ(Edit->Color(), clBtnFace);
    EXPECT_EQ(Combo->Color(), clBtnFace);
    EXPECT_TRUE(Foreign->Enabled());
    TColor checkColour = Check->Color();
    EnableChildControls(Form, true, true, false);
    EXPECT_TRUE(Edit->Enabled());
    EXPECT_EQ(Edit->Color(), clWindow);
    EXPECT_EQ(Derived->Color(), clWindow);
    EXPECT_EQ(Combo->Color(), clWindow);
    EXPECT_FALSE(Check->Enabled());
    EnableChildControls(Form, false, false, true);
    EXPECT_TRUE(Check->Enabled());
    EXPECT_EQ(Check->Color(), checkColour);
}

} // namespace
