// The panels of the generic windows without an agent: the button column and
// its glyphs, the editor rows' layout and states, the Tag dependencies, the
// button choice of a settings editor and the fitting of its window.
#include "gui/GUIConfigForm.h"
#include "gui/GUIGenerator.h"
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "tests/kvsnmp/bind_pump.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using vcl::testing::BoxRecorder;
namespace fs = std::filesystem;

namespace {

// Option list shared by the Mode and Admin State rows; the zero, null entry ends it, and item
// indexes follow table order, so "none" is 0, "tunnel" 1 and "bridge" 2, which the dependency
// test's choices rely on.
const KvOptionDef ModeRows[] = {{1, "none"}, {2, "tunnel"}, {3, "bridge"}, {0, nullptr}};
KvOptionList Modes(ModeRows, KvOptionList::vtInteger, 0);

// One row of each kind the tests check: a writable text, a writable IP address, a writable option
// list, and two read-only rows, one plain and one with an option list; the null entry ends the
// table and becomes a sixth row of kind 0.
const KvSNMPVarDef MixedDefs[] = {
    {"1.3.6.1.4.1.99.20.1", "Name", displaystr, readwrite},
    {"1.3.6.1.4.1.99.20.2", "Gateway Address", ipaddress, readwrite},
    {"1.3.6.1.4.1.99.20.3", "Mode", integer, readwrite, &Modes},
    {"1.3.6.1.4.1.99.20.4", "Uptime", timeticks, readonly},
    {"1.3.6.1.4.1.99.20.5", "Admin State", integer, readonly, &Modes},
    {nullptr, nullptr, 0, 0},
};
// Row indexes in MixedDefs order, used both to index Rows and as the Tag each row's check box is
// expected to carry.
enum { Name, Gateway, Mode, Uptime, AdminState };

// Seven drop-down lists for the dependency codes.
const KvSNMPVarDef ComboDefs[] = {
    {"1.3.6.1.4.1.99.21.0", "C0", integer, readwrite, &Modes},
    {"1.3.6.1.4.1.99.21.1", "C1", integer, readwrite, &Modes},
    {"1.3.6.1.4.1.99.21.2", "C2", integer, readwrite, &Modes},
    {"1.3.6.1.4.1.99.21.3", "C3", integer, readwrite, &Modes},
    {"1.3.6.1.4.1.99.21.4", "C4", integer, readwrite, &Modes},
    {"1.3.6.1.4.1.99.21.5", "C5", integer, readwrite, &Modes},
    {"1.3.6.1.4.1.99.21.6", "Tunnel endpoint", displaystr, readwrite},
    {nullptr, nullptr, 0, 0},
};

// Only read-only rows, so the editor offers no set button at all.
const KvSNMPVarDef ReadOnlyDefs[] = {
    {"1.3.6.1.4.1.99.22.1", "Stacking Version", integer, readonly},
    {"1.3.6.1.4.1.99.22.2", "Number of Units", integer, readonly},
    {nullptr, nullptr, 0, 0},
};

// Exactly one writable row between two read-only ones, which switches the button column to a
// single Set button.
const KvSNMPVarDef OneWritableDefs[] = {
    {"1.3.6.1.4.1.99.23.1", "Version", integer, readonly},
    {"1.3.6.1.4.1.99.23.2", "Power Limit", integer, readwrite},
    {"1.3.6.1.4.1.99.23.3", "Units", integer, readonly},
    {nullptr, nullptr, 0, 0},
};

// Terminator only: an editor with no rows, used for the smallest panel and window sizes.
const KvSNMPVarDef NoDefs[] = {{nullptr, nullptr, 0, 0}};

// Every panel of a test is built on one form; the requests are owned here, and the form is
// declared after them, so it is destroyed first and the panels built on it go while the requests
// they point at still exist.
class Panels : public testing::Test {
protected:
    // Each request lives in a unique_ptr, so its address stays valid while the vector grows; keys
    // is passed on to KvSNMPVarList unchanged.
    KvSNMPRequest2Edits* NewRequest(const KvSNMPVarDef* defs, int keys = 0) {
        Requests.push_back(std::make_unique<KvSNMPRequest2Edits>(Form.get()));
        KvSNMPRequest2Edits* r = Requests.back().get();
        r->Request.VarList = KvSNMPVarList(defs, SVT_SV, keys);
        return r;
    }
    // Builds the editor and fits the fixture form to it before any test looks at its layout.
    TSNMPEditorPanel* NewEditor(const KvSNMPVarDef* defs, int keys = 0) {
        auto* panel = new TSNMPEditorPanel(Form.get(), NewRequest(defs, keys));
        panel->FitHostForm(Form.get());
        return panel;
    }
    // Collects the captions of visible buttons in LayoutList order, skipping controls that are not
    // buttons such as the sample counter, so the result reads like the column from top to bottom.
    static std::vector<std::string> VisibleButtons(TCtrlBtnPanel* c) {
        std::vector<std::string> names;
        for (TControl* b : c->LayoutList)
            if (auto* button = dynamic_cast<TButton*>(b); button && button->Visible())
                names.push_back(button->Caption());
        return names;
    }

    std::vector<std::unique_ptr<KvSNMPRequest2Edits>> Requests;
    kvtest::FormPtr Form{Create<TForm>(Application)};
};

// ------------------------------------------------------------ button column

TEST_F(Panels, ButtonColumnStacksVisibleControlsAndHiddenOnesTakeTheNextPlace) {
    auto* column = new TCtrlBtnPanel(Form.get());
    // 116 wide: the 96-pixel controls checked below plus a 10-pixel margin on each side.
    EXPECT_EQ(column->Width(), 116);
    EXPECT_EQ(column->Align(), alRight);
    EXPECT_FALSE(column->AddBtn->Visible());
    EXPECT_FALSE(column->DeleteBtn->Visible());
    EXPECT_FALSE(column->StopBtn->Visible());
    EXPECT_EQ(column->SampleCounter->Caption(), "0");
    EXPECT_EQ(column->SamplesLabel->Caption(), "Samples");

    // Walks the layout from top 10; each visible control moves the next one down by its height
    // plus 5, a hidden one leaves its place to the next control, and the arranged height ends 10
    // below Close.
    auto check = [&] {
        int top = 10;
        for (TControl* c : column->LayoutList) {
            EXPECT_EQ(c->Left(), 10);
            EXPECT_EQ(c->Width(), 96);
            EXPECT_EQ(c->Top(), top);
            if (c->Visible()) top += c->Height() + 5;
        }
        EXPECT_EQ(column->ArrangedHeight(), column->CloseBtn->Top() + column->CloseBtn->Height() + 10);
    };
    check();
    // Stop stands above Close; a hidden control does not advance.
    EXPECT_EQ(column->StopBtn->Top(), column->CloseBtn->Top());
    // Showing Stop and hiding Edit changes no top until ArrangeButtons runs; afterwards Edit
    // shares its top with Set Checked, which has moved up into Edit's place.
    column->StopBtn->Show();
    column->EditBtn->Hide();
    column->ArrangeButtons();
    check();
    EXPECT_EQ(column->StopBtn->Top() + column->StopBtn->Height() + 5, column->CloseBtn->Top());
    EXPECT_EQ(column->EditBtn->Top(), column->SetCheckedBtn->Top());
}

// Each test runs in a fresh temporary directory made current, since the button column looks for
// its glyph files by bare name; TearDown returns to the earlier directory before removing it.
class GlyphDir : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so the buffer must be writable and afterwards
        // holds the created directory's name.
        std::string pattern = (fs::temp_directory_path() / "vqrglyphXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
        Before = fs::current_path();
        fs::current_path(Dir);
    }
    void TearDown() override {
        fs::current_path(Before);
        std::error_code ec;
        fs::remove_all(Dir, ec);
    }
    void WriteBitmap(const char* name) {
        // A valid 16 by 16 bitmap, so a loaded glyph can be told by its width.
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(QColor(0, 128, 0));
        ASSERT_TRUE(image.save(QString::fromStdString((Dir / name).string()), "BMP"));
    }
    fs::path Dir;
    fs::path Before;
    kvtest::FormPtr Form{Create<TForm>(Application)};
};

TEST_F(GlyphDir, AGlyphFileGivesAPictureWithoutCaption) {
    WriteBitmap("Get.bmp");
    WriteBitmap("Close.bmp");
    auto* column = new TCtrlBtnPanel(Form.get());
    EXPECT_EQ(column->RefreshBtn->Caption(), "");
    EXPECT_EQ(column->RefreshBtn->Glyph()->Width(), 16);
    EXPECT_EQ(column->CloseBtn->Caption(), "");
    EXPECT_FALSE(column->CloseBtn->Glyph()->Empty());
    // No file: the caption stays.
    EXPECT_EQ(column->EditBtn->Caption(), "Edit");
    EXPECT_TRUE(column->EditBtn->Glyph()->Empty());
}

TEST_F(GlyphDir, ADamagedFileKeepsItsCaptionAndEndsGlyphLoading) {
    WriteBitmap("Get.bmp");
    // Starts like a bitmap but holds no image data, so loading it fails.
    std::ofstream(Dir / "Set.bmp") << "BM this is not a bitmap";
    WriteBitmap("SetCheck.bmp");
    auto* column = new TCtrlBtnPanel(Form.get());
    EXPECT_EQ(column->RefreshBtn->Caption(), "");
    EXPECT_EQ(column->EditBtn->Caption(), "Edit");
    EXPECT_TRUE(column->EditBtn->Glyph()->Empty());
    // Later rows of the table are not tried.
    EXPECT_EQ(column->SetCheckedBtn->Caption(), "Set Checked");
    EXPECT_TRUE(column->SetCheckedBtn->Glyph()->Empty());
}

TEST_F(Panels, MessageLineIsTheRequestsStatusOutput) {
    TSNMPEditorPanel* panel = NewEditor(MixedDefs);
    ASSERT_NE(panel->MsgPanel, nullptr);
    EXPECT_EQ(panel->MsgPanel->Height(), 20);
    EXPECT_EQ(panel->Request->StatusOutput(), panel->MsgPanel->StatusBar);
    // A panel sharing that line has none of its own.
    auto* second = new TSNMPPanel(Form.get(), panel->MsgPanel, NewRequest(ReadOnlyDefs));
    EXPECT_EQ(second->MsgPanel, nullptr);
    EXPECT_EQ(second->Request->StatusOutput(), panel->MsgPanel->StatusBar);
}

// --------------------------------------------------------------- editor rows

TEST_F(Panels, RowKindsFormatsAndStates) {
    TSNMPEditorPanel* panel = NewEditor(MixedDefs);
    TEditsPanel* e = panel->Editor;
    // Five defined rows plus the terminator row.
    ASSERT_EQ(e->Rows.size(), 6u);
    // Expected kind, format and control per row: read-only rows are kind 1 or 4, writable text
    // kind 2 and writable option lists kind 3, and only the IP address row gets the "%s{I}"
    // format.
    const struct {
        int row;
        int kind;
        const char* format;
        bool combo;
    } cases[] = {
        {Name, 2, "%s", false},         {Gateway, 2, "%s{I}", false}, {Mode, 3, "%s", true},
        {Uptime, 1, "%s", false},       {AdminState, 4, "%s", false},
    };
    for (const auto& c : cases) {
        const UISnmpVar& r = e->Rows[size_t(c.row)];
        EXPECT_EQ(r.Kind, c.kind) << c.row;
        EXPECT_EQ(r.Format, c.format) << c.row;
        EXPECT_EQ(dynamic_cast<TComboBox*>(r.ValueCtrl) != nullptr, c.combo) << c.row;
        EXPECT_EQ(r.Label->Caption(), MixedDefs[c.row].Label);
        EXPECT_EQ(r.CheckBox->Tag, c.row);
        // Combo boxes keep Tag 0, since their Tag holds a dependency code, while other value
        // controls carry their row index.
        EXPECT_EQ(r.ValueCtrl->Tag, c.combo ? 0 : c.row);
        // Only kinds 2 and 3 get a visible check box and a white field; every other kind is drawn
        // on the grey button face.
        const bool writable = c.kind == 2 || c.kind == 3;
        EXPECT_EQ(r.CheckBox->Visible(), writable) << c.row;
        EXPECT_FALSE(r.CheckBox->Checked()) << c.row;
        EXPECT_EQ(r.ValueCtrl->Color(), writable ? clWhite : clBtnFace) << c.row;
        EXPECT_EQ(r.ValueCtrl->Font()->Color(), clBlack) << c.row;
    }
    EXPECT_EQ(e->Rows.back().Kind, 0);
    // The plain read-only row is a read-only edit; the read-only row with an option list is an
    // edit that Tab skips.
    EXPECT_TRUE(static_cast<TEdit*>(e->Rows[Uptime].ValueCtrl)->ReadOnly());
    EXPECT_FALSE(static_cast<TEdit*>(e->Rows[AdminState].ValueCtrl)->TabStop());
}

TEST_F(Panels, ArrangeRowsPlacesVisibleRowsOnePerLineAndCountsEveryLabel) {
    TSNMPEditorPanel* panel = NewEditor(MixedDefs);
    TEditsPanel* e = panel->Editor;
    // A hidden row's label still counts toward the widest label, so the value column lines up as
    // if Uptime were shown.
    e->Rows[Uptime].Label->SetCaption("A label longer than every other label");
    e->HideRow(Uptime);
    e->Rows[Gateway].ValueCtrl->SetHeight(15);
    e->SetEditWidth(150, 2);

    const int widest = e->Rows[Uptime].Label->Width();
    // Rows start at top 20 and follow 5 apart; check boxes sit at left 20, labels at 45, values 5
    // right of the widest label, and check box and label are centred on their value control's
    // height.
    int top = 20;
    int bottom = 0;
    for (int i = 0; i < e->RowCount(); ++i) {
        const UISnmpVar& r = e->Rows[size_t(i)];
        if (i == Uptime) continue;
        if (i != 0) top += r.ValueCtrl->Height() + 5;
        EXPECT_EQ(r.ValueCtrl->Top(), top) << i;
        EXPECT_EQ(r.ValueCtrl->Width(), 150);
        EXPECT_EQ(r.CheckBox->Left(), 20);
        EXPECT_EQ(r.Label->Left(), 45);
        EXPECT_EQ(r.ValueCtrl->Left(), 45 + widest + 5);
        EXPECT_EQ(r.CheckBox->Top(), top + (r.ValueCtrl->Height() - r.CheckBox->Height()) / 2);
        EXPECT_EQ(r.Label->Top(), top + (r.ValueCtrl->Height() - r.Label->Height()) / 2);
        bottom = top + r.ValueCtrl->Height();
    }
    // Gateway was set to 15 before arranging; the layout raised it to 21, the height the loop
    // above already used.
    EXPECT_EQ(e->Rows[Gateway].ValueCtrl->Height(), 21) << "lower than 20 becomes 21";
    // For a widest label of 100 the values start at 150 and the panel is 150 + 150 + 40 = 340
    // wide, with the same 40 margin below the last row.
    EXPECT_EQ(e->Width(), 45 + widest + 5 + 150 + 40);
    EXPECT_EQ(e->Height(), bottom + 40);

    // With no rows only the 40 by 40 margins remain.
    auto* empty = new TEditsPanel(panel->ClientPanel, NewRequest(NoDefs));
    EXPECT_EQ(empty->Width(), 40);
    EXPECT_EQ(empty->Height(), 40);
}

TEST_F(Panels, HiddenRowKeepsItsMarkAfterShowRow) {
    TSNMPEditorPanel* panel = NewEditor(MixedDefs);
    TEditsPanel* e = panel->Editor;
    KvSNMPVar* var = panel->Request->Request.VarList.GetVar(Name);
    // Hiding sets the hidden bit in the variable's access and marks the check box with
    // RowHiddenTag; ShowRow clears the bit and shows the controls but leaves that mark, which the
    // single-row rule test depends on.
    e->HideRow(Name);
    EXPECT_TRUE(var->Access & hidden);
    EXPECT_FALSE(e->Rows[Name].Label->Visible());
    EXPECT_EQ(e->Rows[Name].CheckBox->Tag, RowHiddenTag);
    e->ShowRow(Name);
    EXPECT_FALSE(var->Access & hidden);
    EXPECT_TRUE(e->Rows[Name].ValueCtrl->Visible());
    EXPECT_EQ(e->Rows[Name].CheckBox->Tag, RowHiddenTag);
}

TEST_F(Panels, DisabledRowsTakeTheReadOnlyColoursAndEnabledRowsBlackOnWhite) {
    TSNMPEditorPanel* panel = NewEditor(MixedDefs);
    TEditsPanel* e = panel->Editor;
    // The first colour goes to the font and the second to the field, as the expectations below
    // show.
    e->SetReadOnlyColors(clNavy, clSilver);
    // A writable edit and a writable combo, so both control kinds go through DisableRow and back.
    for (int row : {Name, Mode}) {
        const UISnmpVar& r = e->Rows[size_t(row)];
        e->DisableRow(row);
        EXPECT_FALSE(r.ValueCtrl->Enabled()) << row;
        EXPECT_FALSE(r.CheckBox->Enabled()) << row;
        EXPECT_EQ(r.ValueCtrl->Font()->Color(), clNavy) << row;
        EXPECT_EQ(r.ValueCtrl->Color(), clSilver) << row;
        e->EnableRow(row);
        EXPECT_TRUE(r.ValueCtrl->Enabled()) << row;
        EXPECT_TRUE(r.CheckBox->Enabled()) << row;
        EXPECT_EQ(r.ValueCtrl->Font()->Color(), clBlack) << row;
        EXPECT_EQ(r.ValueCtrl->Color(), clWhite) << row;
    }
}

TEST_F(Panels, RowReadOnlyBeyondTheRowsSaysSoAndChangesNothing) {
    TSNMPEditorPanel* panel = NewEditor(MixedDefs);
    BoxRecorder boxes;
    // Index 5 is the terminator row of MixedDefs, one past the last defined row, so the call only
    // shows this box.
    boxes.Expect("aIdx is overtop!\n you may define < 5");
    panel->Editor->SetRowReadOnly(5);
    EXPECT_TRUE(boxes.AllShown());
}

TEST_F(Panels, RowTextsAndEmptiness) {
    TSNMPEditorPanel* panel = NewEditor(MixedDefs);
    TEditsPanel* e = panel->Editor;
    e->SetRowText(Name, "core-1");
    e->SetRowText(Mode, "bridge");
    EXPECT_EQ(e->GetRowText(Name), "core-1");
    EXPECT_EQ(e->GetRowText(Mode), "bridge");
    EXPECT_EQ(panel->Request->Request.VarList.GetVar(Mode)->Value, "bridge");
    // A text that is no item of the list leaves the combo without a selection, so the row reads
    // back empty.
    e->SetRowText(Mode, "no such item");
    EXPECT_EQ(e->GetRowText(Mode), "");

    // Emptiness by row, text and value-control Tag: an empty text makes a row with a visible check
    // box empty, NeverEmptyTag overrides that, and the read-only Uptime row never counts as empty.
    const struct {
        int row;
        std::string text;
        int tag;
        bool empty;
    } cases[] = {
        {Name, "", Name, true},
        {Name, "x", Name, false},
        {Name, "", NeverEmptyTag, false},
        {Gateway, "", Gateway, true},
        {Mode, "", 0, true},
        {Mode, "tunnel", 0, false},
        {Uptime, "", Uptime, false}, // no visible check box
    };
    for (const auto& c : cases) {
        e->SetRowText(c.row, c.text);
        e->Rows[size_t(c.row)].ValueCtrl->Tag = c.tag;
        EXPECT_EQ(e->IsRowEmpty(c.row), c.empty) << c.row << " \"" << c.text << "\" tag " << c.tag;
    }
    // Clearing a combo row drops its selection to -1 and empties the variable's value too.
    e->ClearRow(Mode);
    EXPECT_EQ(static_cast<TComboBox*>(e->Rows[Mode].ValueCtrl)->ItemIndex(), -1);
    EXPECT_EQ(panel->Request->Request.VarList.GetVar(Mode)->Value, "");
}

TEST_F(Panels, TagDependenciesFollowTheChosenItem) {
    // Seven rows: six combos on the Mode list and one text edit in the last row.
    TSNMPEditorPanel* panel = NewEditor(ComboDefs);
    TEditsPanel* e = panel->Editor;
    auto combo = [&](int row) { return static_cast<TComboBox*>(e->Rows[size_t(row)].ValueCtrl); };
    TComboBox* master = combo(4);
    master->Tag = 4506; // controls row 4; dependents 5, 0 and 6

    const struct {
        int choice;
        bool enabled;
        int item;
    } cases[] = {{1, true, 1}, {0, false, 0}, {2, false, 0}};
    for (const auto& c : cases) {
        master->SetItemIndex(c.choice);
        e->ComboChange(master);
        for (int row : {5, 0}) {
            EXPECT_EQ(combo(row)->Enabled(), c.enabled) << c.choice << " row " << row;
            EXPECT_EQ(combo(row)->ItemIndex(), c.item) << c.choice << " row " << row;
            EXPECT_EQ(combo(row)->Color(), c.enabled ? clWhite : clBtnFace);
        }
        // Row 6 is an edit: it is enabled for "tunnel" and otherwise left alone.
        EXPECT_TRUE(e->Rows[6].ValueCtrl->Enabled());
    }

    // Without a selection the controlling row decides: an item index of 1
    // or more there disables the dependents.
    TComboBox* unset = combo(1);
    unset->Tag = 3050; // controlling row 3; dependents 0 and 5
    unset->SetItemIndex(-1);
    // Each pair is the controlling row's item index and the dependents' expected state: 2 disables
    // them and resets row 5 to item 0, while 0 enables them.
    for (const auto& [controlling, enabled] : {std::pair{2, false}, std::pair{0, true}}) {
        combo(3)->SetItemIndex(controlling);
        e->ComboChange(unset);
        EXPECT_EQ(combo(0)->Enabled(), enabled) << controlling;
        EXPECT_EQ(combo(5)->Enabled(), enabled) << controlling;
        if (!enabled) {
            EXPECT_EQ(combo(5)->ItemIndex(), 0);
        }
    }

    // Codes below 1000 name row 0 as the controlling row; Tag 100 is no code.
    TComboBox* low = combo(1);
    // With code 23 and item 0 chosen, rows 2 and 3 end disabled.
    low->Tag = 23;
    low->SetItemIndex(0);
    e->ComboChange(low);
    EXPECT_FALSE(combo(2)->Enabled());
    EXPECT_FALSE(combo(3)->Enabled());
    // KeepStatusTag is no dependency code, so choosing item 1 leaves row 2 as the previous call
    // left it, disabled.
    low->Tag = KeepStatusTag;
    low->SetItemIndex(1);
    e->ComboChange(low);
    EXPECT_FALSE(combo(2)->Enabled());
    // A code naming rows the window lacks touches nothing else.
    low->Tag = 1089;
    // No expectation follows: the call only has to return.
    e->ComboChange(low);
}

// ---------------------------------------------------------- button choice

TEST_F(Panels, SettingsButtonsFollowTheWritableRows) {
    TSNMPEditorPanel* several = NewEditor(MixedDefs);
    // Several writable rows bring the check-box buttons; Set Checked stays disabled until some row
    // is checked and follows each change of a check box.
    EXPECT_EQ(VisibleButtons(several->BtnPanel),
              (std::vector<std::string>{"Refresh", "Set Checked", "Check All", "Clear Checks", "Close"}));
    EXPECT_FALSE(several->BtnPanel->SetCheckedBtn->Enabled());
    EXPECT_FALSE(several->BtnPanel->SamplesLabel->Visible());
    several->Editor->Rows[Name].CheckBox->SetChecked(true);
    EXPECT_TRUE(several->BtnPanel->SetCheckedBtn->Enabled());
    several->Editor->Rows[Name].CheckBox->SetChecked(false);
    EXPECT_FALSE(several->BtnPanel->SetCheckedBtn->Enabled());
    several->CheckAllClick(nullptr);
    // Three: Name, Gateway and Mode are the writable rows, and Check All leaves the read-only rows
    // unchecked.
    EXPECT_EQ(several->Editor->CountCheckedRows(), 3);
    EXPECT_TRUE(several->BtnPanel->SetCheckedBtn->Enabled());
    several->ClearChecksClick(nullptr);
    EXPECT_EQ(several->Editor->CountCheckedRows(), 0);
    EXPECT_FALSE(several->BtnPanel->SetCheckedBtn->Enabled());

    TSNMPEditorPanel* one = NewEditor(OneWritableDefs);
    // One writable row gives a single Set button, already enabled, with every row's check box
    // hidden yet checked.
    EXPECT_EQ(VisibleButtons(one->BtnPanel), (std::vector<std::string>{"Refresh", "Set", "Close"}));
    EXPECT_TRUE(one->BtnPanel->SetCheckedBtn->Enabled());
    for (const UISnmpVar& r : one->Editor->Rows) {
        // Kind 0 marks the terminator row, where the loop stops.
        if (r.Kind == 0) break;
        EXPECT_FALSE(r.CheckBox->Visible());
        EXPECT_TRUE(r.CheckBox->Checked());
    }

    TSNMPEditorPanel* readOnly = NewEditor(ReadOnlyDefs);
    EXPECT_EQ(VisibleButtons(readOnly->BtnPanel), (std::vector<std::string>{"Refresh", "Close"}));

    // An editor with no request: arranging its buttons must throw the message below.
    TEditsPanel bare(several->ClientPanel, nullptr);
    try {
        bare.ArrangeCtrlBtn(several->BtnPanel);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!");
    }
}

TEST_F(Panels, SingleRowRuleLeavesRowsHiddenByHideRowUnchecked) {
    const KvSNMPVarDef defs[] = {
        {"1.3.6.1.4.1.99.24.1", "Limit", integer, readwrite},
        {"1.3.6.1.4.1.99.24.2", "Status", integer, readwrite},
        {nullptr, nullptr, 0, 0},
    };
    TSNMPEditorPanel* panel = NewEditor(defs);
    // Hide and show leave row 1 marked with RowHiddenTag; row 1 is then made editable and row 0's
    // check box disabled before the buttons are arranged.
    panel->Editor->HideRow(1);
    panel->Editor->ShowRow(1);
    panel->Editor->SetRowEditable(1);
    panel->Editor->Rows[0].CheckBox->SetEnabled(false);
    panel->Editor->ArrangeCtrlBtn(panel->BtnPanel);
    // Row 0 ends checked, while the marked row 1 only loses its visible box and stays unchecked.
    EXPECT_TRUE(panel->Editor->Rows[0].CheckBox->Checked());
    EXPECT_FALSE(panel->Editor->Rows[1].CheckBox->Visible());
    EXPECT_FALSE(panel->Editor->Rows[1].CheckBox->Checked()) << "Tag 6666";
}

TEST_F(Panels, VarFormatRebindsEditsAndRefusesOtherRows) {
    TSNMPEditorPanel* panel = NewEditor(MixedDefs);
    // Rebinding an edit's format filters typing: "%i" drops the letters of "12ab3", leaving "123".
    panel->SetVarFormat(Name, "%i");
    auto* name = static_cast<TEdit*>(panel->Editor->Rows[Name].ValueCtrl);
    // The form must be shown so the typed keys reach the edit.
    Form->Show();
    vcl::testing::TypeText(name, "12ab3");
    EXPECT_EQ(name->Text(), "123");
    Form->Hide();
    // Only the edit's input changes; the row's stored format is still "%s".
    EXPECT_EQ(panel->Editor->Rows[Name].Format, "%s") << "the stored format stays";

    const struct {
        int row;
        const char* message;
    } cases[] = {{Mode, "Can not set Var format to a ComboBox!"}};
    for (const auto& c : cases) {
        try {
            panel->SetVarFormat(c.row, "%i");
            ADD_FAILURE() << c.row;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, c.message);
        }
    }
    // An unknown kind set by hand makes the validator call refuse the row.
    panel->Editor->Rows[AdminState].Kind = 5;
    try {
        panel->SetVarFormatValidator(AdminState, "%s{Z}", nullptr);
        ADD_FAILURE() << "kind 5";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Unknow UI Control type!");
    }
}

// -------------------------------------------------------------- fitting

TEST_F(Panels, HostFormIsFittedBetweenItsLimits) {
    std::vector<KvSNMPVarDef> tall;
    // oids is filled completely before any c_str() is taken, since a later push could reallocate
    // and leave the defs pointing at freed strings.
    static std::vector<std::string> oids;
    for (int i = 0; i < 30; ++i)
        oids.push_back("1.3.6.1.4.1.99.25." + std::to_string(i + 1));
    for (int i = 0; i < 30; ++i)
        tall.push_back({oids[size_t(i)].c_str(), "Row", integer, readwrite});
    tall.push_back({nullptr, nullptr, 0, 0});

    const struct {
        const KvSNMPVarDef* defs;
        int width;
        int height;
    } cases[] = {
        {NoDefs, 350, -1},
        {tall.data(), -1, 550},
    };
    for (const auto& c : cases) {
        kvtest::FormPtr host{Create<TForm>(Application)};
        host->SetClientWidth(100);
        host->SetClientHeight(50);
        auto* panel = new TSNMPEditorPanel(host.get(), NewRequest(c.defs));
        panel->FitHostForm(host.get());
        if (c.width > 0) {
            EXPECT_EQ(host->ClientWidth(), c.width);
        }
        if (c.height > 0) {
            EXPECT_EQ(host->ClientHeight(), c.height);
        }
        // In each case the width stays at most 800, the form is centred on the main form and the
        // panel fills it.
        EXPECT_LE(host->ClientWidth(), 800);
        EXPECT_EQ(host->Position(), poMainFormCenter);
        EXPECT_EQ(panel->Align(), alClient);
    }
}

TEST_F(Panels, CloseWithoutHostFormSaysSo) {
    // Without FitHostForm the panel has no host form, so Close only shows the message recorded
    // here.
    auto* panel = new TSNMPEditorPanel(Form.get(), NewRequest(MixedDefs));
    BoxRecorder boxes;
    boxes.Expect("Please initial close form");
    panel->CloseClick(panel->BtnPanel->CloseBtn);
}

// ------------------------------------------------------------ window shape

TEST_F(Panels, ConfigFormShapeIsChosenOnce) {
    kvtest::FormPtr form{Create<TConfigForm>(Application)};
    auto* config = static_cast<TConfigForm*>(form.get());
    EXPECT_EQ(config->Caption(), "ConfigForm");
    // The first editor sets the form's type to 1 and makes the form at least as wide as the panel.
    TSNMPEditorPanel* panel = config->SetEditorPanel(NewRequest(MixedDefs));
    EXPECT_EQ(config->FormType, 1);
    EXPECT_GE(config->ClientWidth(), panel->Width());
    try {
        // A second editor is refused, and neither the type nor the request list changes.
        config->SetEditorPanel(NewRequest(ReadOnlyDefs));
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Can not change Type of a Config Form!");
    }
    EXPECT_EQ(config->FormType, 1);
    EXPECT_EQ(config->RequestList->size(), 1u);
}

} // namespace
