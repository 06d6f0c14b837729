// One variable, or a byte or bit part of it, shown in controls and built
// back from them.
#include "kvsnmp/KvControlBinding.h"
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "tests/kvsnmp/test_fixture.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Option tables end with the row whose name is nullptr.
const KvOptionDef EnabledRows[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const KvOptionDef OffOnRows[] = {{0, "off"}, {1, "on"}, {0, nullptr}};

using kvtest::CodeOf;

class Binding : public testing::Test {
protected:
    // Makes a read-write variable whose value is held as text, in the form each syntax shows, such
    // as hex octets or dotted numbers.
    KvSNMPVar Var(uint32_t syntax, std::string value, KvOptionList* options = nullptr) {
        KvSNMPVar v;
        v.Oid = "1.3.6.1.4.1.171.1";
        v.Syntax = syntax;
        v.Access = readwrite;
        v.Options = options;
        v.Value = std::move(value);
        return v;
    }
    TEdit* Edit(std::string text = "") {
        auto* e = new TEdit(Form.get());
        e->SetText(text);
        return e;
    }
    std::vector<TEdit*> Edits(int n) {
        std::vector<TEdit*> edits;
        for (int i = 0; i < n; ++i)
            edits.push_back(Edit());
        return edits;
    }
    static std::vector<TControl*> Controls(const std::vector<TEdit*>& edits) {
        return std::vector<TControl*>(edits.begin(), edits.end());
    }
    static std::vector<std::string> Texts(const std::vector<TEdit*>& edits) {
        std::vector<std::string> texts;
        for (TEdit* e : edits)
            texts.push_back(e->Text());
        return texts;
    }
    // The variable's own value is passed as the value to build into, so part bindings change
    // octets of the current text in place.
    static void Build(KvSNMPVar& v, std::initializer_list<const KvControlBinding*> bindings) {
        KvControlBinding::BuildValue(v, bindings, v.Value);
    }

    // Every control the tests create is owned by this form and freed with it.
    kvtest::FormPtr Form{Create<TForm>(Application)};
    KvOptionList Enabled{EnabledRows, KvOptionList::vtInteger, 0};
};

// The constructor's second argument is the octet offset. Octets 4 and 5 of "010203040A0B" are 0A
// and 0B, shown in decimal as 10 and 11. Then 200 and 7 are written back as C8 and 07, and octets
// 0 to 3 are kept.
TEST_F(Binding, TwoBytePartsRoundTripAndLeaveTheOtherOctets) {
    KvSNMPVar v = Var(octetstr, "010203040A0B");
    TEdit* a = Edit();
    TEdit* b = Edit();
    KvControlBinding first(0, 4, uint8, nullptr, {a});
    KvControlBinding second(0, 5, uint8, nullptr, {b});
    first.ShowValue(v);
    second.ShowValue(v);
    EXPECT_EQ(a->Text(), "10");
    EXPECT_EQ(b->Text(), "11");
    a->SetText("200");
    b->SetText("7");
    Build(v, {&first, &second});
    EXPECT_EQ(v.Value, "01020304C807");
}

// A uint16 part at offset 1 reads octets 1 and 2, high one first: 00 05 gives 5, and 258 = 0x0102
// writes 01 02. Building from an unchanged edit gives the value back unchanged.
TEST_F(Binding, SixteenBitPartIsMostSignificantOctetFirst) {
    KvSNMPVar v = Var(octetstr, "FF0005");
    TEdit* e = Edit();
    KvControlBinding part(0, 1, uint16, nullptr, {e});
    part.ShowValue(v);
    EXPECT_EQ(e->Text(), "5");
    Build(v, {&part});
    EXPECT_EQ(v.Value, "FF0005");
    e->SetText("258");
    Build(v, {&part});
    EXPECT_EQ(v.Value, "FF0102");
}

// Offset 5 with uint16 needs octets 5 and 6, but the value has only octets 0 to 5.
TEST_F(Binding, PartBeyondTheValueIsAnError) {
    KvSNMPVar v = Var(octetstr, "0102030405FF");
    KvControlBinding part(0, 5, uint16, nullptr, {Edit()});
    EXPECT_EQ(CodeOf([&] { part.ShowValue(v); }), kvPartIndexOutOfRange);
}

// Building would copy the part before the value's first octet.
TEST_F(Binding, PartBeforeTheValueIsRefusedWhenBound) {
    // Negative offsets are refused at construction, before any value is seen.
    for (int32_t offset : {-1, -4, INT32_MIN}) {
        EXPECT_EQ(CodeOf([&] { KvControlBinding(0, offset, uint8, nullptr, {Edit("9")}); }),
                  kvPartIndexOutOfRange)
            << offset;
    }
}

// Writing octet 3 of the one-octet "01" zero-fills octets 1 and 2 and then writes 09.
TEST_F(Binding, PartWrittenBeyondTheValueExtendsItWithZeros) {
    KvSNMPVar v = Var(octetstr, "01");
    TEdit* e = Edit("9");
    KvControlBinding part(0, 3, uint8, nullptr, {e});
    Build(v, {&part});
    EXPECT_EQ(v.Value, "01000009");
}

class CheckBoxBits : public Binding {
protected:
    std::vector<TCheckBox*> Boxes(int n) {
        std::vector<TCheckBox*> boxes;
        for (int i = 0; i < n; ++i)
            boxes.push_back(new TCheckBox(Form.get()));
        return boxes;
    }
    // Binds the boxes to an octetstr at offset 0, with one bit number per box in box order.
    KvControlBinding Bits(std::vector<TCheckBox*> boxes, std::vector<int32_t> bits) {
        return KvControlBinding(0, 0, octetstr, nullptr, std::vector<TControl*>(boxes.begin(), boxes.end()),
                                &bits);
    }
};

// Bit n is in octet n / 8, with bit 0 as 0x80. In "8040", bit 0 (0x80 of octet 0) and bit 9 (0x40
// of octet 1) are set, and bits 1 and 8 are clear. Clearing bit 0 and setting bit 1 turns octet 0
// into 40.
TEST_F(CheckBoxBits, BitNIsOctetNDiv8FromTheMostSignificantBit) {
    KvSNMPVar v = Var(octetstr, "8040");
    auto boxes = Boxes(4);
    auto binding = Bits(boxes, {0, 9, 1, 8});
    binding.ShowValue(v);
    EXPECT_TRUE(boxes[0]->Checked());
    EXPECT_TRUE(boxes[1]->Checked());
    EXPECT_FALSE(boxes[2]->Checked());
    EXPECT_FALSE(boxes[3]->Checked());
    boxes[0]->SetChecked(false);
    boxes[2]->SetChecked(true);
    Build(v, {&binding});
    EXPECT_EQ(v.Value, "4040");
}

// Bit 16 would be in octet 2, which "8040" lacks, so its box is shown unchecked even though it was
// checked before. Setting it again adds octet 80.
TEST_F(CheckBoxBits, BitsBeyondAShortValueShowClearAndExtendItWhenSet) {
    KvSNMPVar v = Var(octetstr, "8040");
    auto boxes = Boxes(3);
    boxes[2]->SetChecked(true);
    auto binding = Bits(boxes, {0, 9, 16});
    binding.ShowValue(v);
    EXPECT_TRUE(boxes[0]->Checked());
    EXPECT_TRUE(boxes[1]->Checked());
    EXPECT_FALSE(boxes[2]->Checked());
    boxes[2]->SetChecked(true);
    Build(v, {&binding});
    EXPECT_EQ(v.Value, "804080");
}

// Showing changes only Checked, never Enabled.
TEST_F(CheckBoxBits, ShowingKeepsTheBoxesEnabledState) {
    KvSNMPVar v = Var(octetstr, "80");
    auto boxes = Boxes(1);
    boxes[0]->SetEnabled(false);
    auto binding = Bits(boxes, {0});
    binding.ShowValue(v);
    EXPECT_TRUE(boxes[0]->Checked());
    EXPECT_FALSE(boxes[0]->Enabled());
}

// With an option list, the integer's value text is the option name. The box shows the item of that
// name, and building gives back the chosen item's name.
TEST_F(Binding, ComboBoxShowsTheNameAndGivesBackTheChosenOne) {
    KvSNMPVar v = Var(integer, "disabled", &Enabled);
    auto* box = new TComboBox(Form.get());
    Enabled.FillComboBox(box);
    KvControlBinding binding(0, 0, integer, nullptr, {box});
    binding.ShowValue(v);
    EXPECT_EQ(box->ItemIndex(), 1);
    box->SetItemIndex(0);
    Build(v, {&binding});
    EXPECT_EQ(v.Value, "enabled");
}

// Both bindings are applied in the order listed, so the later combo box decides the value.
TEST_F(Binding, LastBindingOfAVariableDecidesItsValue) {
    KvSNMPVar v = Var(integer, "enabled", &Enabled);
    auto* label = new TLabel(Form.get());
    auto* box = new TComboBox(Form.get());
    Enabled.FillComboBox(box);
    KvControlBinding shown(0, 0, integer, nullptr, {label});
    KvControlBinding chosen(0, 0, integer, nullptr, {box});
    shown.ShowValue(v);
    chosen.ShowValue(v);
    EXPECT_EQ(label->Caption(), "enabled");
    EXPECT_EQ(box->Text(), "enabled");
    box->SetItemIndex(1);
    Build(v, {&shown, &chosen});
    EXPECT_EQ(v.Value, "disabled");
}

// With no item chosen, the built value is empty, not the old text.
TEST_F(Binding, ComboBoxWithoutSelectionGivesAnEmptyValue) {
    KvSNMPVar v = Var(displaystr, "old", &Enabled);
    auto* box = new TComboBox(Form.get());
    Enabled.FillComboBox(box);
    KvControlBinding binding(0, 0, displaystr, nullptr, {box});
    Build(v, {&binding});
    EXPECT_EQ(v.Value, "");
}

// A radio group with no selection raises EListError, and the variable keeps its value.
TEST_F(Binding, RadioGroupWithoutSelectionRaisesTheListError) {
    KvSNMPVar v = Var(integer, "enabled", &Enabled);
    auto* group = new TRadioGroup(Form.get());
    Enabled.FillRadioGroup(group);
    KvControlBinding binding(0, 0, integer, nullptr, {group});
    EXPECT_THROW(Build(v, {&binding}), EListError);
    EXPECT_EQ(v.Value, "enabled");
}

// For a whole-value binding the built value is exactly the typed text; no tail of a longer old
// value remains.
TEST_F(Binding, WholeValueIsReplacedNotOverlaid) {
    struct Case {
        uint32_t syntax;
        const char* before;
        const char* typed;
        const char* after;
    };
    for (const Case& c :
         {Case{displaystr, "a much longer old text", "ab", "ab"}, Case{octetstr, "0A0B0C0D", "FF", "FF"},
          Case{objectid, "1.3.6.1.2.1", "1.3", "1.3"}}) {
        KvSNMPVar v = Var(c.syntax, c.before);
        TEdit* e = Edit(c.typed);
        KvControlBinding binding(0, 0, c.syntax, nullptr, {e});
        Build(v, {&binding});
        EXPECT_EQ(v.Value, c.after) << c.before;
    }
}

// A check box without bit numbers works here with an option list or with a bool8 part. With the
// list, checked is "on" and unchecked is "off". With bool8 at octet 1 of "0001", checked is 01 and
// unchecked is 00. A plain integer without a list is refused both when showing and when building.
TEST_F(Binding, CheckBoxWithoutBits) {
    KvOptionList offOn(OffOnRows, KvOptionList::vtInteger, 0);
    auto* box = new TCheckBox(Form.get());
    KvSNMPVar listed = Var(integer, "on", &offOn);
    KvControlBinding withList(0, 0, integer, nullptr, {box});
    withList.ShowValue(listed);
    EXPECT_TRUE(box->Checked());
    box->SetChecked(false);
    Build(listed, {&withList});
    EXPECT_EQ(listed.Value, "off");

    KvSNMPVar flag = Var(octetstr, "0001");
    KvControlBinding boolPart(0, 1, bool8, nullptr, {box});
    boolPart.ShowValue(flag);
    EXPECT_TRUE(box->Checked());
    box->SetChecked(false);
    Build(flag, {&boolPart});
    EXPECT_EQ(flag.Value, "0000");

    KvSNMPVar number = Var(integer, "1");
    KvControlBinding noList(0, 0, integer, nullptr, {box});
    EXPECT_EQ(CodeOf([&] { noList.ShowValue(number); }), kvBadPartSyntax);
    EXPECT_EQ(CodeOf([&] { Build(number, {&noList}); }), kvBadPartSyntax);
}

// Port n is bit n - 1 counted from the most significant bit, so "E000" sets bits 0 to 2 and is
// shown as "1-3". "2,9-10" sets 0x40 in octet 0 and 0xC0 in octet 1, giving "40C0".
TEST_F(Binding, PortListEdit) {
    KvSNMPVar v = Var(bitlist, "E000");
    TEdit* e = Edit();
    KvControlBinding binding(0, 0, bitlist, nullptr, {e});
    binding.ShowValue(v);
    EXPECT_EQ(e->Text(), "1-3");
    e->SetText("2,9-10");
    Build(v, {&binding});
    EXPECT_EQ(v.Value, "40C0");
    // A list that does not parse, or names a port the value has no bit for,
    // is refused and the value stays.
    for (const char* bad : {"3-2", "17", "x"}) {
        e->SetText(bad);
        EXPECT_EQ(CodeOf([&] { Build(v, {&binding}); }), kvBadPartValue) << bad;
        EXPECT_EQ(v.Value, "40C0");
    }
}

// The text goes into the caption as it stands, without being read as an address.
TEST_F(Binding, LabelAndStaticTextShowTheText) {
    KvSNMPVar v = Var(ipaddress, "(NOTDONE)");
    auto* label = new TLabel(Form.get());
    auto* text = new TStaticText(Form.get());
    KvControlBinding a(0, 0, ipaddress, nullptr, {label});
    KvControlBinding b(0, 0, ipaddress, nullptr, {text});
    a.ShowValue(v);
    b.ShowValue(v);
    EXPECT_EQ(label->Caption(), "(NOTDONE)");
    EXPECT_EQ(text->Caption(), "(NOTDONE)");
}

// A control of an unsupported class is an error when showing, but building skips it and leaves the
// value.
TEST_F(Binding, ControlOfAnotherClassIsRefused) {
    KvSNMPVar v = Var(integer, "1");
    KvControlBinding binding(0, 0, integer, nullptr, {new TPanel(Form.get())});
    EXPECT_EQ(CodeOf([&] { binding.ShowValue(v); }), kvBadControlType);
    Build(v, {&binding});
    EXPECT_EQ(v.Value, "1");
}

// Once its control is deleted, the binding neither shows nor builds, and raises nothing.
TEST_F(Binding, DestroyedControlMakesTheBindingInert) {
    KvSNMPVar v = Var(integer, "5");
    TEdit* e = Edit("7");
    KvControlBinding binding(0, 0, integer, nullptr, {e});
    delete e;
    binding.ShowValue(v);
    Build(v, {&binding});
    EXPECT_EQ(v.Value, "5");
}

struct EditGroup {
    uint32_t syntax;
    const char* value;
    std::vector<std::string> shown;
    const char* rebuilt; // value text made back from the edits as shown
};

class EditGroupTest : public Binding, public testing::WithParamInterface<EditGroup> {};

// The value is cleared before building, so the result comes from the edits alone.
TEST_P(EditGroupTest, ShowsOnePiecePerEditAndBuildsTheValueBack) {
    const EditGroup& g = GetParam();
    KvSNMPVar v = Var(g.syntax, g.value);
    auto edits = Edits(int(g.shown.size()));
    KvControlBinding binding(0, 0, g.syntax, nullptr, Controls(edits));
    binding.ShowValue(v);
    EXPECT_EQ(Texts(edits), g.shown);
    v.Value = "";
    Build(v, {&binding});
    EXPECT_EQ(v.Value, g.rebuilt);
}

// Each syntax gets one edit per piece, and numbers are shown without leading zeros. So "03" shows
// as "3", yet bcdatetime rebuilds it as "03", and its seventh edit holds a zero that the value
// text does not carry.
INSTANTIATE_TEST_SUITE_P(
    Syntaxes, EditGroupTest,
    testing::Values(EditGroup{octetstr, "0A0BFF", {"0A", "0B", "FF"}, "0A0BFF"},
                    EditGroup{ipaddress, "10.1.2.254", {"10", "1", "2", "254"}, "10.1.2.254"},
                    EditGroup{
                        macaddress, "001122AABBCC", {"00", "11", "22", "AA", "BB", "CC"}, "001122AABBCC"},
                    EditGroup{objectid, "1.3.6.1.4", {"1", "3", "6", "1", "4"}, "1.3.6.1.4"},
                    EditGroup{inetaddress, "192.168.0.1", {"192", "168", "0", "1"}, "192.168.0.1"},
                    EditGroup{timeticks, "1 day 1:01:01.01", {"1", "1", "1", "1", "1"}, "1 day 1:01:01.01"},
                    EditGroup{datetime,
                              "2011-3-21,14:5:9.3,+8:0",
                              {"2011", "3", "21", "14", "5", "9", "3", "+", "8", "0"},
                              "2011-3-21,14:5:9.3,+8:0"},
                    EditGroup{bcdatetime,
                              "2011/03/21 14:05:09",
                              {"2011", "3", "21", "14", "5", "9", "0"},
                              "2011/03/21 14:05:09"}));

TEST_F(Binding, EditGroupsPadHexAndRefuseWhatDoesNotConvert) {
    KvSNMPVar mac = Var(macaddress, "");
    auto edits = Edits(6);
    KvControlBinding binding(0, 0, macaddress, nullptr, Controls(edits));
    for (int i = 0; i < 6; ++i)
        edits[i]->SetText(i == 0 ? "" : i == 1 ? "A" : "1F");
    Build(mac, {&binding});
    EXPECT_EQ(mac.Value, "000A1F1F1F1F");

    KvSNMPVar ip = Var(ipaddress, "1.2.3.4");
    auto four = Edits(4);
    KvControlBinding quad(0, 0, ipaddress, nullptr, Controls(four));
    for (auto* e : four)
        e->SetText("1");
    four[3]->SetText("256");
    EXPECT_EQ(CodeOf([&] { Build(ip, {&quad}); }), kvBadPartValue);
    four[3]->SetText("x");
    EXPECT_THROW(Build(ip, {&quad}), EConvertError);
    EXPECT_EQ(ip.Value, "1.2.3.4");

    KvSNMPVar when = Var(bcdatetime, "");
    auto seven = Edits(7);
    KvControlBinding date(0, 0, bcdatetime, nullptr, Controls(seven));
    const char* feb30[] = {"2011", "2", "30", "0", "0", "0", "0"};
    for (int i = 0; i < 7; ++i)
        seven[i]->SetText(feb30[i]);
    EXPECT_THROW(Build(when, {&date}), EConvertError);
}

// Every impossible date or time in the seven date edits is a conversion
// error, whichever field makes it impossible; the value is left alone.
TEST_F(Binding, ImpossibleDateInTheSevenEditsIsAConversionError) {
    struct Case {
        const char* name;
        std::array<const char*, 7> fields;
    };
    const Case cases[] = {
        {"month 13", {"2011", "13", "1", "0", "0", "0", "0"}},
        {"month 0", {"2011", "0", "1", "0", "0", "0", "0"}},
        {"day 32", {"2011", "1", "32", "0", "0", "0", "0"}},
        {"day 0", {"2011", "1", "0", "0", "0", "0", "0"}},
        {"29 February of a common year", {"1900", "2", "29", "0", "0", "0", "0"}},
        {"hour 24", {"2011", "1", "1", "24", "0", "0", "0"}},
        {"minute 60", {"2011", "1", "1", "0", "60", "0", "0"}},
        {"second 60", {"2011", "1", "1", "0", "0", "60", "0"}},
        {"millisecond 1000", {"2011", "1", "1", "0", "0", "0", "1000"}},
        {"year 0", {"0", "1", "1", "0", "0", "0", "0"}},
        {"year 10000", {"10000", "1", "1", "0", "0", "0", "0"}},
        {"negative hour", {"2011", "1", "1", "-1", "0", "0", "0"}},
        {"month past any integer", {"2011", "4294967297", "1", "0", "0", "0", "0"}},
    };
    // One binding and one set of edits serve all cases; each case starts from a fresh variable, so
    // any change to the value would be seen.
    auto seven = Edits(7);
    KvControlBinding date(0, 0, bcdatetime, nullptr, Controls(seven));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KvSNMPVar when = Var(bcdatetime, "2011/03/21 14:05:09");
        for (int i = 0; i < 7; ++i)
            seven[i]->SetText(c.fields[size_t(i)]);
        EXPECT_THROW(Build(when, {&date}), EConvertError);
        EXPECT_EQ(when.Value, "2011/03/21 14:05:09");
    }
}

// "(NULL)" gives the edits nothing to show, so they keep the texts they had.
TEST_F(Binding, EditGroupsKeepTheirTextsForNoValue) {
    KvSNMPVar v = Var(ipaddress, "(NULL)");
    auto edits = Edits(4);
    for (auto* e : edits)
        e->SetText("9");
    KvControlBinding binding(0, 0, ipaddress, nullptr, Controls(edits));
    binding.ShowValue(v);
    EXPECT_EQ(Texts(edits), std::vector<std::string>(4, "9"));
}

// An ipaddress needs four edits; three are refused both when showing and when building.
TEST_F(Binding, TooFewEditsForTheSyntaxAreRefused) {
    KvSNMPVar v = Var(ipaddress, "1.2.3.4");
    KvControlBinding binding(0, 0, ipaddress, nullptr, Controls(Edits(3)));
    EXPECT_EQ(CodeOf([&] { binding.ShowValue(v); }), kvTooFewControls);
    EXPECT_EQ(CodeOf([&] { Build(v, {&binding}); }), kvTooFewControls);
}

// InstallRelays replaces the controls' handlers with relays that still call the old ones, so one
// change and one click are counted. After RestoreEvents the combo box's own handler runs directly
// again, taking changes to 2.
TEST_F(Binding, RelaysCallTheHandlersTheControlsHadUntilTheyAreGivenBack) {
    auto* box = new TComboBox(Form.get());
    auto* check = new TCheckBox(Form.get());
    auto* edit = Edit();
    int changes = 0, clicks = 0;
    TNotifyEvent onChange = [&](TObject*) { ++changes; };
    box->OnChange = onChange;
    check->OnClick = [&](TObject*) { ++clicks; };
    edit->OnChange = [](TObject*) {};
    KvControlBinding binding(0, 0, integer, &Enabled, {box, check, edit});
    binding.InstallRelays();
    ASSERT_TRUE(box->OnChange);
    box->OnChange(box);
    // SetChecked fires OnClick here, which is how the click gets counted.
    check->SetChecked(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);
    binding.RestoreEvents();
    box->OnChange(box);
    EXPECT_EQ(changes, 2);
}

} // namespace
