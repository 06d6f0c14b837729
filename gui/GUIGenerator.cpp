/*
 * Builds the SNMP editing windows. It provides a right-hand button column, a status line, a
 * scrolling grid of check box, label and value rows bound to a request's variable list, and panels
 * that put these together as an editor or as a table with modal add and edit dialogs. TEditsPanel
 * creates one row per variable and binds each value control to the request. TSNMPPanel lays out
 * the button column, a splitter and a client area, and routes Refresh, Stop and Close to the
 * request. TSNMPEditorPanel checks and writes the ticked rows, and TSNMPListViewPanel shows the
 * table, lends the same editor to each dialog and takes it back, then reads the table again. The
 * request's Active, Busy and Mode flags are shared state that each handler sets before it reads or
 * writes.
 */
#include "gui/GUIGenerator.h"

#include "gui/AccessMarkGuard.h"
#include "gui/FieldRefusal.h"
#include "gui/GUIValidators.h"
#include "gui/MainUnitState.h"
#include "gui/RequestIdle.h"
#include "gui/SecretEdit.h"
#include "kvsnmp/KvEditFormat.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "platform/Files.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Every control in the button column is given this width; ButtonGap is the vertical space left
// below each visible one.
constexpr int ButtonWidth = 96;
constexpr int ButtonGap = 5;

// Pairs a bitmap file name with a pointer to one button member of the panel, so LoadGlyphs can
// reach that button through this->*Button without naming it.
struct GlyphFile {
    const char* Name;
    TBitBtn* TCtrlBtnPanel::*Button;
};

// Looked up in the current directory, in this order.
const GlyphFile GlyphFiles[] = {
    {"\\Get.bmp", &TCtrlBtnPanel::RefreshBtn},
    {"\\Set.bmp", &TCtrlBtnPanel::EditBtn},
    {"\\SetCheck.bmp", &TCtrlBtnPanel::SetCheckedBtn},
    {"\\Add.bmp", &TCtrlBtnPanel::AddBtn},
    {"\\Delete.bmp", &TCtrlBtnPanel::DeleteBtn},
    {"\\SelectAll.bmp", &TCtrlBtnPanel::CheckAllBtn},
    {"\\SelectNone.bmp", &TCtrlBtnPanel::ClearChecksBtn},
    {"\\Close.bmp", &TCtrlBtnPanel::CloseBtn},
    {"\\Stop.bmp", &TCtrlBtnPanel::StopBtn},
};

// The button is owned by and parented to the column; its position is set later by ArrangeButtons
// once it is in LayoutList.
TBitBtn* NewButton(TCtrlBtnPanel* column, const char* caption) {
    auto* button = new TBitBtn(column);
    button->SetCaption(caption);
    button->SetParent(column);
    return button;
}

// A row's label as a refusal names it.
std::string RowName(const KvSNMPVar* var) {
    // Trailing spaces and colons are dropped, so "Port :" becomes "Port". A label made only of
    // those characters has no such position (npos) and is kept whole.
    const size_t end = var->Label.find_last_not_of(" :");
    return end == std::string::npos ? var->Label : var->Label.substr(0, end + 1);
}

void SetColors(TControl* control, TColor font, TColor back) {
    control->Font()->SetColor(font);
    control->SetColor(back);
}

// Names a refused row in a box (an empty message: its validator has said why
// itself) and gives it the focus, its text kept. False when the row has no
// edit the user typed into.
bool RefuseRow(KvSNMPRequest2Edits* request, TEditsPanel* editor, int row, const std::string& message) {
    // Only rows inside the grid whose value is a TEdit can be refused here; combo box rows and bad
    // indexes return false so the caller reports another way.
    if (row < 0 || row >= editor->RowCount()) return false;
    auto* edit = dynamic_cast<TEdit*>(editor->Rows[size_t(row)].ValueCtrl);
    if (!edit) return false;
    if (!message.empty())
        MessageBox(GetParentForm(edit),
                   KvFieldMessage(RowName(request->Request.VarList.GetVar(row)), message),
                   Application->Title(), MB_OK);
    // The constraint, when there is one, hears of the refused edit before RefuseField acts on it.
    if (request->Constraint) request->Constraint->NoteRefused(edit);
    RefuseField(edit);
    return true;
}

// A value its edit's format or its variable's syntax refuses goes nowhere:
// the first such row to be written is named in a box and keeps its text and
// the focus, so the user corrects it where it is.
bool WrittenRowsPass(KvSNMPRequest2Edits* request, TEditsPanel* editor, const std::vector<int>& rows) {
    const KvSNMPVarList& list = request->Request.VarList;
    // The rows come in the order SetCheckedClick collected them (keys first, then the unmarked
    // rows), so the row refused is the first in that order.
    for (int i : rows) {
        const UISnmpVar& row = editor->Rows[size_t(i)];
        auto* edit = dynamic_cast<TEdit*>(row.ValueCtrl);
        // Only what the user types: read-only edits (keys of an existing row,
        // number pickers) hold what was read.
        if (!edit || edit->ReadOnly() || !edit->Visible()) continue;
        const KvSNMPVar* var = list.GetVar(i);
        std::string message;
        KvEditValidator validator = nullptr;
        // No constraint counts as passed. A refusal without text but with a named validator gets
        // its text from SilentValidatorMessage, so the box below is never empty when a validator
        // is known.
        bool passed = !request->Constraint || request->Constraint->Accepts(edit, message, &validator);
        if (!passed && message.empty() && validator) message = SilentValidatorMessage(validator);
        // The syntax check runs only on non-empty text that passed the format check; the third
        // argument is true for key rows, the first KeyCount variables.
        if (passed && !edit->Text().empty())
            passed = CheckSyntaxText(var->Syntax, edit->Text(), i < list.KeyCount, message);
        if (passed) continue;
        // The first failure stops the loop and returns false, so the caller sends nothing for any
        // row.
        RefuseRow(request, editor, i, message);
        return false;
    }
    return true;
}

} // namespace

// ------------------------------------------------------------- TCtrlBtnPanel

TCtrlBtnPanel::TCtrlBtnPanel(TComponent* AOwner) : TPanel(AOwner) {
    // The counter and its label go into LayoutList first, so ArrangeButtons stacks them above
    // every button.
    SampleCounter = new TStaticText(this);
    SampleCounter->SetCaption("0");
    SampleCounter->SetParent(this);
    SamplesLabel = new TLabel(this);
    SamplesLabel->SetCaption("Samples");
    SamplesLabel->SetParent(this);
    LayoutList.push_back(SampleCounter);
    LayoutList.push_back(SamplesLabel);

    RefreshBtn = NewButton(this, "Refresh");
    SamplesLabel->SetAlignment(taCenter);
    SampleCounter->SetAlignment(taCenter);
    SampleCounter->SetBorderStyle(sbsSunken);
    SampleCounter->SetAutoSize(false);

    EditBtn = NewButton(this, "Edit");
    SetCheckedBtn = NewButton(this, "Set Checked");
    AddBtn = NewButton(this, "Add");
    DeleteBtn = NewButton(this, "Delete");
    CheckAllBtn = NewButton(this, "Check All");
    ClearChecksBtn = NewButton(this, "Clear Checks");
    StopBtn = NewButton(this, "Stop");
    CloseBtn = NewButton(this, "Close");
    HiddenLabel = CreateHiddenLabel(this);

    // The order of LayoutList is the top-to-bottom order of the column: counter, label, then
    // Refresh through Close, then the hidden label.
    for (TControl* c :
         std::initializer_list<TControl*>{RefreshBtn, EditBtn, SetCheckedBtn, AddBtn, DeleteBtn, CheckAllBtn,
                                          ClearChecksBtn, StopBtn, CloseBtn, HiddenLabel})
        LayoutList.push_back(c);

    // Glyph files found in the current directory replace the captions of their buttons.
    LoadGlyphs();
    LeftMargin = 10;
    TopStart = 10;
    // Add, Delete and Stop start hidden. ArrangeButtons gives them bounds but lets the next
    // control take their place.
    AddBtn->Hide();
    DeleteBtn->Hide();
    StopBtn->Hide();
    ArrangeButtons();

    // Column width is the button plus a margin on each side: 2 * 10 + 96 = 116 when the button
    // keeps ButtonWidth.
    SetWidth(2 * LeftMargin + RefreshBtn->Width());
    // The panel is parented only when its owner is a windowed control; any other owner leaves it
    // unparented.
    if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
    SetAlign(alRight);
}

void TCtrlBtnPanel::LoadGlyphs() {
    try {
        const std::string dir = GetCurrentDir();
        for (const GlyphFile& g : GlyphFiles) {
            const std::string path = dir + g.Name;
            // A missing file is skipped and that button keeps its caption.
            if (!FileExists(path)) continue;
            TBitBtn* button = this->*g.Button;
            button->Glyph()->LoadFromFile(path);
            // The caption is cleared only after the bitmap loaded, so a failed load never leaves a
            // blank button.
            button->SetCaption("");
        }
    } catch (const std::exception&) {
        // Glyphs are decoration: the first file that fails ends the search
        // and the buttons left keep their captions.
    }
}

// The label is owned by this panel but parented to the given control, and it starts hidden.
TLabel* TCtrlBtnPanel::CreateHiddenLabel(TWinControl* parent) {
    auto* label = new TLabel(this);
    label->SetParent(parent);
    label->Hide();
    return label;
}

// Each control goes at LeftMargin with ButtonWidth and its own height. A hidden control is placed
// at the current top without moving it, so the next visible control covers its slot. For example,
// with TopStart 10 and a 17-pixel counter, the next control starts at 10 + 17 + 5 = 32.
void TCtrlBtnPanel::ArrangeButtons() {
    int top = TopStart;
    for (TControl* c : LayoutList) {
        c->SetBounds(LeftMargin, top, ButtonWidth, c->Height());
        if (c->Visible()) top = c->Top() + c->Height() + ButtonGap;
    }
    // The column height ends 10 pixels below Close, whatever follows it in the list.
    // ArrangedHeight exposes this value to SetContent.
    FArrangedHeight = CloseBtn->Top() + CloseBtn->Height() + 10;
    SetHeight(FArrangedHeight);
}

// ----------------------------------------------------------------- TMsgPanel

TMsgPanel::TMsgPanel(TComponent* AOwner) : TPanel(AOwner) {
    // A 20-pixel strip whose single simple-panel status bar fills its bottom; request status text
    // is routed to that bar.
    SetHeight(20);
    StatusBar = new TStatusBar(this);
    StatusBar->SetParent(this);
    StatusBar->SetSimplePanel(true);
    StatusBar->SetHeight(20);
    StatusBar->SetAlign(alBottom);
    if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
}

// --------------------------------------------------------------- TEditsPanel

TEditsPanel::TEditsPanel(TWinControl* parent, KvSNMPRequest2Edits* request) : TPanel(parent) {
    // The scroll box is owned by the parent given but sits inside this panel and fills it; rows
    // move into it in ReparentRows.
    ScrollBox = new TScrollBox(parent);
    ScrollBox->SetBorderStyle(bsNone);
    ScrollBox->SetParent(this);
    ScrollBox->SetAlign(alClient);
    Request = request;
    ValueWidth = 121;
    DefaultChecked = false;
    SetParent(parent);
    // Without a request no rows are built, and the calls after this one find an empty Rows and do
    // nothing per row.
    if (request) BuildRows(request);
    // Rows are first created on this panel (BuildRows lays them out there) and only then moved
    // into the scroll box.
    ReparentRows();
    CreateBottomLabel();
    SetReadOnlyColors(clBlack, clBtnFace);
}

TEditsPanel::~TEditsPanel() = default;

// Rows ends with one sentinel entry of Kind 0, so its size is the variable count plus one.
// RowCount leaves the sentinel out, and an empty vector gives 0.
int TEditsPanel::RowCount() const {
    return Rows.empty() ? 0 : int(Rows.size()) - 1;
}

// Rebuilds Rows from the request's variable list, one entry per variable plus the sentinel, with
// every entry's picker reset.
void TEditsPanel::CreateRowArray() {
    Rows.clear();
    const KvSNMPVarList& list = Request->Request.VarList;
    Rows.resize(size_t(list.GetCount()) + 1);
    for (int i = 0; i < list.GetCount(); ++i) {
        const KvSNMPVar* var = list.GetVar(i);
        UISnmpVar& row = Rows[size_t(i)];
        row.Picker.reset();
        // Kind 1 is a non-settable plain variable and Kind 2 a settable one. Kind 3 is a settable
        // variable with options, which BuildRows shows in a combo box. Kind 4 is a non-settable
        // one with options, shown in an edit with a plain "%s" format.
        if (!list.IsSettable(i))
            row.Kind = var->Options ? 4 : 1;
        else
            row.Kind = var->Options ? 3 : 2;
        // A MAC address is its twelve digits: fewer would be sent as other octets.
        row.Format = var->Syntax == ipaddress ? "%s{I}" : var->Syntax == macaddress ? "%h{l12M}" : "%s";
    }
    // The Kind 0 sentinel is what stops the loops in BuildRows and ReparentRows.
    Rows.back().Kind = 0;
}

void TEditsPanel::BuildRows(KvSNMPRequest2Edits* request) {
    Request = request;
    CreateRowArray();
    // A refused value stays in its row for the user to correct, named.
    if (request->Constraint) {
        // The callback holds a token rather than relying on the panel alone: once the panel is
        // gone, the token has expired and it returns an empty name. An edit that belongs to no row
        // also gets an empty name.
        request->Constraint->FieldName = [this, alive = AliveToken()](TEdit* edit) -> std::string {
            if (alive.expired()) return std::string();
            for (int i = 0; i < RowCount(); ++i)
                if (Rows[size_t(i)].ValueCtrl == edit) return RowName(Request->Request.VarList.GetVar(i));
            return std::string();
        };
        request->Constraint->ValidatorMessage = SilentValidatorMessage;
    }
    // Runs until the sentinel, so every variable gets one check box, one label and one value
    // control.
    for (int i = 0; Rows[size_t(i)].Kind != 0; ++i) {
        UISnmpVar& row = Rows[size_t(i)];
        row.CheckBox = new TCheckBox(this);
        row.CheckBox->SetParent(this);
        row.CheckBox->SetWidth(20);
        // The check box Tag starts as the row index. HideRow later replaces it with RowHiddenTag,
        // which ArrangeCtrlBtn reads.
        row.CheckBox->Tag = i;
        row.CheckBox->OnClick = [this](TObject* sender) { RowCheckClick(sender); };
        // Check boxes are left out of the tab order, so Tab moves from value to value.
        row.CheckBox->SetTabStop(false);

        row.Label = new TLabel(this);
        row.Label->SetParent(this);
        row.Label->SetAutoSize(true);
        row.Label->SetCaption(request->Request.VarList.GetVar(i)->Label);
        row.Label->Tag = i;

        if (row.Kind == 3) {
            auto* box = new TComboBox(this);
            box->SetParent(this);
            // A combo Tag of 0 makes ComboChange ignore it; only a positive code set on the box
            // later enables ApplyTagDependencies.
            box->Tag = 0;
            box->OnChange = [this](TObject* sender) { ComboChange(sender); };
            row.ValueCtrl = box;
            request->BindComboBox(i, box);
        } else {
            auto* edit = new TEdit(this);
            edit->SetParent(this);
            edit->Tag = i;
            row.ValueCtrl = edit;
            // Kind 4 rows hold option text, so they are bound with plain "%s" instead of their
            // syntax format.
            request->BindEdits(i, row.Kind == 4 ? std::string("%s") : row.Format, edit);
        }
    }
    // Applies the read-only or editable look to every row with boxes unticked, then lays the rows
    // out and sizes the panel.
    SetDefaultChecked(false);
    ArrangeRows(2, true);
}

// Moves each row's three controls into the scroll box, stopping at the sentinel.
void TEditsPanel::ReparentRows() {
    for (UISnmpVar& row : Rows) {
        if (row.Kind == 0) break;
        row.Label->SetParent(ScrollBox);
        row.CheckBox->SetParent(ScrollBox);
        if (row.ValueCtrl) row.ValueCtrl->SetParent(ScrollBox);
    }
}

void TEditsPanel::CreateBottomLabel() {
    BottomLabel = new TLabel(this);
    BottomLabel->SetParent(ScrollBox);
    BottomLabel->Hide();
}

// The mode is passed on, but ArrangeRows does not read it; only the new width and the resize
// matter.
void TEditsPanel::SetEditWidth(int width, int mode) {
    ValueWidth = width;
    ArrangeRows(mode, true);
}

// Measures every row, hidden ones included, so the value column does not move when rows are hidden
// or shown.
int TEditsPanel::MaxLabelWidthInColumn() const {
    int widest = 0;
    for (int i = 0; i < RowCount(); ++i)
        widest = std::max(widest, Rows[size_t(i)].Label->Width());
    return widest;
}

// Every value control gets ValueWidth first, hidden or not. Rows flagged hidden on their variable,
// or whose value control is invisible, are then skipped and take no space.
void TEditsPanel::ArrangeRows(int /*mode*/, bool resize) {
    const int n = RowCount();
    for (int i = 0; i < n; ++i)
        Rows[size_t(i)].ValueCtrl->SetWidth(ValueWidth);

    const int checkLeft = 20;
    int top = 20;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < n; ++i) {
        UISnmpVar& row = Rows[size_t(i)];
        const bool laidOut =
            !(Request->Request.VarList.GetVar(i)->Access & hidden) && row.ValueCtrl->Visible();
        if (!laidOut) continue;
        TControl* value = row.ValueCtrl;
        // Row 0 sits at 20 as it is. Each later shown row first raises a value shorter than 20 to
        // 21, then moves top down by its own height plus 5. With 21-pixel edits rows land at 20,
        // 46, 72, and if row 0 is skipped the first shown row starts at 46.
        if (i != 0) {
            if (value->Height() < 20) value->SetHeight(21);
            top += value->Height() + 5;
        }
        value->SetTop(top);
        // The check box and label are centred on the value. For example, a 17-pixel label beside a
        // 21-pixel edit sits 2 pixels lower.
        row.CheckBox->SetTop(top + (value->Height() - row.CheckBox->Height()) / 2);
        row.Label->SetTop(top + (value->Height() - row.Label->Height()) / 2);

        row.CheckBox->SetLeft(checkLeft);
        const int labelLeft = checkLeft + row.CheckBox->Width() + 5;
        row.Label->SetLeft(labelLeft);
        // With the check box at 20 and 20 wide, labels start at 45. If the widest label is 80,
        // every value starts at 45 + 80 + 5 = 130.
        value->SetLeft(labelLeft + MaxLabelWidthInColumn() + 5);

        right = std::max(right, value->Left() + value->Width());
        bottom = std::max(bottom, value->Top() + value->Height());
    }
    // Resizing takes the panel out of alignment and adds a 40-pixel margin right and below the
    // last value.
    if (resize) {
        SetAlign(alNone);
        SetWidth(right + 40);
        SetHeight(bottom + 40);
    }
}

// Non-settable rows and key rows get the read-only look; every other row becomes editable with its
// box ticked as state says.
void TEditsPanel::SetDefaultChecked(bool state) {
    DefaultChecked = state;
    for (int i = 0; i < RowCount(); ++i) {
        if (IsRowReadOnly(i) || IsKeyRow(i))
            SetRowReadOnly(i);
        else
            SetRowEditable(i);
    }
}

// The colours are stored first so the read-only rows restyled here, and any made read-only later,
// use them.
void TEditsPanel::SetReadOnlyColors(TColor fontColor, TColor backColor) {
    ReadOnlyFontColor = fontColor;
    ReadOnlyColor = backColor;
    for (int i = 0; i < RowCount(); ++i)
        if (IsRowReadOnly(i)) SetRowReadOnly(i);
}

// The row must be below a third of the components this panel owns and below RowCount; otherwise a
// message is shown and nothing changes.
void TEditsPanel::SetRowReadOnly(int row) {
    const int limit = ComponentCount() / 3;
    if (row < 0 || row >= limit || row >= RowCount()) {
        ShowMessage("aIdx is overtop!\n you may define < " + IntToStr(limit));
        return;
    }
    UISnmpVar& r = Rows[size_t(row)];
    r.CheckBox->SetEnabled(false);
    r.CheckBox->Hide();
    // The box is also unticked, so a read-only row never adds to CountCheckedRows.
    r.CheckBox->SetChecked(false);
    if (auto* edit = dynamic_cast<TEdit*>(r.ValueCtrl)) {
        edit->SetReadOnly(true);
        edit->SetTabStop(false);
        SetColors(edit, ReadOnlyFontColor, ReadOnlyColor);
    } else if (auto* box = dynamic_cast<TComboBox*>(r.ValueCtrl)) {
        box->SetEnabled(false);
        SetColors(box, ReadOnlyFontColor, ReadOnlyColor);
    }
}

void TEditsPanel::SetRowEditable(int row) {
    // Uses at(), so a row outside Rows throws instead of touching memory. The sentinel index
    // passes at() but has no controls.
    UISnmpVar& r = Rows.at(size_t(row));
    r.CheckBox->SetEnabled(true);
    r.CheckBox->Show();
    r.CheckBox->SetChecked(DefaultChecked);
    if (auto* edit = dynamic_cast<TEdit*>(r.ValueCtrl)) {
        edit->SetReadOnly(false);
        SetColors(edit, clBlack, clWhite);
        edit->SetTabStop(true);
    } else if (auto* box = dynamic_cast<TComboBox*>(r.ValueCtrl)) {
        box->SetEnabled(true);
        SetColors(box, clBlack, clWhite);
    }
}

// The hidden flag on the variable makes ArrangeRows skip the row. RowHiddenTag replaces the row
// index in the box Tag, so ArrangeCtrlBtn leaves this row unticked.
void TEditsPanel::HideRow(int row) {
    UISnmpVar& r = Rows.at(size_t(row));
    Request->Request.VarList.GetVar(row)->Access |= hidden;
    r.ValueCtrl->Hide();
    r.CheckBox->Hide();
    r.Label->Hide();
    r.CheckBox->Tag = RowHiddenTag;
}

// Clears the hidden flag and shows the controls, but the box Tag keeps RowHiddenTag until
// something sets it again.
void TEditsPanel::ShowRow(int row) {
    UISnmpVar& r = Rows.at(size_t(row));
    Request->Request.VarList.GetVar(row)->Access &= ~uint32_t(hidden);
    r.ValueCtrl->Show();
    r.CheckBox->Show();
    r.Label->Show();
}

void TEditsPanel::UncheckRow(int row) {
    Rows.at(size_t(row)).CheckBox->SetChecked(false);
}

void TEditsPanel::EnableRow(int row) {
    UISnmpVar& r = Rows.at(size_t(row));
    r.ValueCtrl->SetEnabled(true);
    r.CheckBox->SetEnabled(true);
    // Only edits and combo boxes are recoloured; other value controls are just enabled.
    if (dynamic_cast<TEdit*>(r.ValueCtrl) || dynamic_cast<TComboBox*>(r.ValueCtrl))
        SetColors(r.ValueCtrl, clBlack, clWhite);
}

void TEditsPanel::DisableRow(int row) {
    UISnmpVar& r = Rows.at(size_t(row));
    r.ValueCtrl->SetEnabled(false);
    r.CheckBox->SetEnabled(false);
    if (dynamic_cast<TEdit*>(r.ValueCtrl) || dynamic_cast<TComboBox*>(r.ValueCtrl))
        SetColors(r.ValueCtrl, ReadOnlyFontColor, ReadOnlyColor);
}

// Clears both the control and the variable's stored value, so a later read of the variable sees
// the row as empty too.
void TEditsPanel::ClearRow(int row) {
    UISnmpVar& r = Rows.at(size_t(row));
    if (auto* edit = dynamic_cast<TEdit*>(r.ValueCtrl))
        edit->SetText("");
    else if (auto* box = dynamic_cast<TComboBox*>(r.ValueCtrl))
        box->SetItemIndex(-1);
    Request->Request.VarList.GetVar(row)->Value.clear();
}

// Counts by variables, not RowCount, so every variable's value is cleared.
void TEditsPanel::ClearAllRows() {
    for (int i = 0; i < Request->Request.VarList.GetCount(); ++i)
        ClearRow(i);
}

// A combo box given text that is not among its items ends with no selection (index -1), while the
// variable still stores the text.
void TEditsPanel::SetRowText(int row, const std::string& text) {
    UISnmpVar& r = Rows.at(size_t(row));
    if (auto* edit = dynamic_cast<TEdit*>(r.ValueCtrl)) {
        edit->SetText(text);
    } else if (auto* box = dynamic_cast<TComboBox*>(r.ValueCtrl)) {
        box->SetItemIndex(box->Items()->IndexOf(text));
    }
    Request->Request.VarList.GetVar(row)->Value = text;
}

// Reads the control, not the variable, so it returns what is shown even when nothing has been
// converted back yet. Other control types give an empty string.
std::string TEditsPanel::GetRowText(int row) const {
    const UISnmpVar& r = Rows.at(size_t(row));
    if (auto* edit = dynamic_cast<TEdit*>(r.ValueCtrl)) return edit->Text();
    if (auto* box = dynamic_cast<TComboBox*>(r.ValueCtrl)) return box->Text();
    return "";
}

bool TEditsPanel::IsRowReadOnly(int row) const {
    return !Request->Request.VarList.IsSettable(row);
}

// Key rows are the first KeyCount variables of the list.
bool TEditsPanel::IsKeyRow(int row) const {
    return row < Request->Request.VarList.KeyCount;
}

// A value tagged NeverEmptyTag and a row whose box is hidden never count as empty. Edits, combo
// boxes and panels are judged by their text; any other control counts as empty.
bool TEditsPanel::IsRowEmpty(int row) const {
    const UISnmpVar& r = Rows.at(size_t(row));
    if (r.ValueCtrl->Tag == NeverEmptyTag) return false;
    if (!r.CheckBox->Visible()) return false;
    if (auto* edit = dynamic_cast<TEdit*>(r.ValueCtrl)) return edit->Text().empty();
    if (auto* box = dynamic_cast<TComboBox*>(r.ValueCtrl)) return box->Text().empty();
    if (auto* panel = dynamic_cast<TPanel*>(r.ValueCtrl)) return panel->Caption().empty();
    return true;
}

// True when no row is both settable and a non-key, that is, when nothing could be written; also
// true with no rows.
bool TEditsPanel::AllRowsReadOnly() const {
    for (int i = 0; i < RowCount(); ++i)
        if (!IsRowReadOnly(i) && !IsKeyRow(i)) return false;
    return true;
}

int TEditsPanel::CountSelectableRows() const {
    int n = 0;
    for (int i = 0; i < RowCount(); ++i)
        if (Rows[size_t(i)].CheckBox->Visible() && Rows[size_t(i)].CheckBox->Enabled()) ++n;
    return n;
}

int TEditsPanel::CountCheckedRows() const {
    int n = 0;
    for (int i = 0; i < RowCount(); ++i)
        if (Rows[size_t(i)].CheckBox->Checked()) ++n;
    return n;
}

// The editor layout always starts from Refresh, Set Checked, Check All, Clear Checks and Close,
// then narrows that by how many rows can be ticked.
void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel* buttons) {
    if (!Request) throw Exception("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!");
    for (TControl* c :
         std::initializer_list<TControl*>{buttons->SamplesLabel, buttons->SampleCounter, buttons->EditBtn,
                                          buttons->AddBtn, buttons->DeleteBtn, buttons->StopBtn})
        c->Hide();
    for (TControl* c :
         std::initializer_list<TControl*>{buttons->RefreshBtn, buttons->SetCheckedBtn, buttons->CheckAllBtn,
                                          buttons->ClearChecksBtn, buttons->CloseBtn})
        c->Show();

    if (AllRowsReadOnly()) {
        buttons->SetCheckedBtn->Hide();
        buttons->CheckAllBtn->Hide();
        buttons->ClearChecksBtn->Hide();
    } else if (CountSelectableRows() <= 1) {
        buttons->CheckAllBtn->Hide();
        buttons->ClearChecksBtn->Hide();
        buttons->SetCheckedBtn->SetCaption("Set");
        buttons->SetCheckedBtn->SetEnabled(true);
        // The row boxes are hidden only when at most one of them is ticked.
        if (CountCheckedRows() <= 1)
            for (int i = 0; i < RowCount(); ++i)
                Rows[size_t(i)].CheckBox->Hide();
        // With the boxes hidden, "Set" writes every writable row except
        // those hidden by HideRow.
        for (int i = 0; i < RowCount(); ++i) {
            TCheckBox* box = Rows[size_t(i)].CheckBox;
            if (box->Visible() && box->Enabled())
                box->SetChecked(false);
            else
                box->SetChecked(box->Tag != RowHiddenTag);
        }
    }
    buttons->ArrangeButtons();
}

// The editor's parent is a client panel whose parent is the hosting TSNMPPanel, possibly a
// dialog's. Set Checked stays enabled only while some box is ticked.
void TEditsPanel::RowCheckClick(TObject* /*sender*/) {
    TWinControl* client = Parent();
    auto* host = client ? dynamic_cast<TSNMPPanel*>(client->Parent()) : nullptr;
    if (!host || !host->BtnPanel) return;
    host->BtnPanel->SetCheckedBtn->SetEnabled(CountCheckedRows() > 0);
}

void TEditsPanel::ComboChange(TObject* sender) {
    auto* box = dynamic_cast<TComboBox*>(sender);
    // Only positive tags other than KeepStatusTag carry a dependency code.
    if (box && box->Tag > 0 && box->Tag != KeepStatusTag) ApplyTagDependencies(box);
}

// The tag packs the controlling row in its thousands and the dependent rows as decimal digits of
// the remainder. For example, 3045 names row 3 as controlling and rows 4 and 5 as dependent, so
// only rows 0 to 9 can be named.
void TEditsPanel::ApplyTagDependencies(TComboBox* box) {
    const int tag = box->Tag;
    if (tag <= 0 || tag == KeepStatusTag) return;
    const int controlling = tag / 1000;
    const std::string digits = IntToStr(tag % 1000);
    auto comboOf = [this](int row) -> TComboBox* {
        return row >= 0 && row < RowCount() ? dynamic_cast<TComboBox*>(Rows[size_t(row)].ValueCtrl) : nullptr;
    };
    auto enable = [](TControl* c) {
        c->SetEnabled(true);
        c->SetColor(clWhite);
    };
    for (char d : digits) {
        const int row = d - '0';
        if (row >= RowCount()) continue; // a code naming a row this window does not have
        TControl* value = Rows[size_t(row)].ValueCtrl;
        TComboBox* dependent = comboOf(row);
        // With nothing selected, dependent combos are enabled when there is no controlling row or
        // its combo stands at index 0 or none. Otherwise they are greyed and reset to item 0, as
        // they also are when a controlling row is named but has no combo.
        if (box->ItemIndex() < 0) {
            if (!dependent) continue;
            TComboBox* master = comboOf(controlling);
            if (controlling < 1 || (master && master->ItemIndex() < 1)) {
                enable(dependent);
            } else {
                dependent->SetEnabled(false);
                dependent->SetColor(clBtnFace);
                dependent->SetItemIndex(0);
            }
        } else if (dependent && box->Text() != "tunnel") {
            dependent->SetEnabled(false);
            dependent->SetColor(clBtnFace);
            dependent->SetItemIndex(0);
        } else {
            // On "tunnel", each dependent is enabled and a combo among them moves to item 1.
            enable(value);
            if (dependent) dependent->SetItemIndex(1);
        }
    }
}

// ---------------------------------------------------------------- TSNMPPanel

TSNMPPanel::TSNMPPanel(TComponent* AOwner, TMsgPanel* sharedMsg, KvSNMPRequest2Edits* request)
    : TPanel(AOwner) {
    Content = nullptr;
    Request = request;
    // A dialog passes the table window's message panel; otherwise the panel makes its own strip.
    // Status text goes to whichever bar is in use.
    if (!sharedMsg) {
        MsgPanel = new TMsgPanel(this);
        MsgPanel->SetAlign(alBottom);
        if (Request) Request->SetStatusOutput(MsgPanel->StatusBar);
    } else if (Request) {
        Request->SetStatusOutput(sharedMsg->StatusBar);
    }
    // The button column is created before the splitter so the splitter can be placed by the
    // column's position.
    BtnPanel = new TCtrlBtnPanel(this);
    BtnPanel->RefreshBtn->OnClick = [this](TObject* s) { RefreshClick(s); };
    BtnPanel->CloseBtn->OnClick = [this](TObject* s) { CloseClick(s); };
    BtnPanel->StopBtn->OnClick = [this](TObject* s) { StopClick(s); };
    BtnPanel->SetAlign(alRight);

    Splitter = new TSplitter(this);
    Splitter->SetParent(this);
    // Left of the column, whatever the panel's width is now.
    Splitter->SetLeft(BtnPanel->Left() - Splitter->Width());
    Splitter->SetAlign(alRight);

    ClientPanel = new TPanel(this);
    ClientPanel->SetParent(this);
    ClientPanel->SetAlign(alClient);

    if (auto* parent = dynamic_cast<TWinControl*>(AOwner)) SetParent(parent);
    // Starts at zero size; SetContent sizes the panel from its content.
    SetWidth(0);
    SetHeight(0);
}

// The previous content is hidden and loosened but stays where it is parented. The new content is
// measured at its own size before alClient stretches it.
void TSNMPPanel::SetContent(TControl* control) {
    if (Content) {
        Content->Hide();
        Content->SetAlign(alNone);
    }
    Content = control;
    Content->Show();
    Content->SetAlign(alNone);
    Content->SetParent(ClientPanel);

    SetAlign(alNone);
    // The panel is wide enough for the content, the column, the splitter and a 3-pixel edge.
    SetWidth(Content->Width() + BtnPanel->Width() + Splitter->Width() + 3);
    const int msgHeight = MsgPanel ? MsgPanel->Height() : 0;
    int height = Content->Height() + msgHeight;
    // The panel never gets shorter than the column. For example, 200-pixel content with a
    // 340-pixel column and a 20-pixel message line gives 360.
    if (height < BtnPanel->ArrangedHeight()) height = BtnPanel->ArrangedHeight() + msgHeight;
    SetHeight(height);
    Content->SetAlign(alClient);
}

// Minimums are applied before the caps, so a 900x600 panel still ends in an 800x550 client area,
// and a 200-pixel panel is widened to 350.
void TSNMPPanel::FitHostForm(TForm* form) {
    SetAlign(alNone);
    HostForm = form;
    form->SetPosition(poMainFormCenter);
    if (form->ClientWidth() < Width()) form->SetClientWidth(Width());
    if (form->ClientWidth() < 350) form->SetClientWidth(350);
    if (form->ClientHeight() < Height()) form->SetClientHeight(Height());
    if (form->ClientHeight() > 550) form->SetClientHeight(550);
    if (form->ClientWidth() > 800) form->SetClientWidth(800);
    SetAlign(alClient);
}

// A refresh starts a Get only when no request is busy, but marks the request active either way. A
// failure goes to the status line and Active stays set.
void TSNMPPanel::RefreshClick(TObject* /*sender*/) {
    if (!Request) return;
    Request->Request.Active = true;
    try {
        if (!Request->Busy) Request->Get();
    } catch (const Exception& e) {
        Request->ShowStatus(e.Message);
        Request->Request.Active = true;
    }
}

// Stopping only clears Active and enables Refresh again.
void TSNMPPanel::StopClick(TObject* /*sender*/) {
    try {
        if (!BtnPanel->RefreshBtn->Enabled()) BtnPanel->RefreshBtn->SetEnabled(true);
        if (Request) Request->Request.Active = false;
    } catch (const std::exception&) {
        ShowMessage("Getting SNMP Data!");
        if (Request) Request->Request.Active = true;
    }
}

// When a request is busy, pending messages are processed once before the form closes. A panel
// without a host form reports this in a message box.
void TSNMPPanel::CloseClick(TObject* /*sender*/) {
    try {
        if (Request) {
            Request->Request.Active = false;
            if (Request->Busy) Application->ProcessMessages();
        }
        TForm* host = HostForm.Get();
        if (!host) throw Exception("no host form");
        host->Close();
    } catch (const std::exception&) {
        ShowMessage("Please initial close form");
    }
}

// ---------------------------------------------------------- TSNMPEditorPanel

TSNMPEditorPanel::TSNMPEditorPanel(TComponent* AOwner, KvSNMPRequest2Edits* request)
    : TSNMPPanel(AOwner, nullptr, request) {
    Editor = new TEditsPanel(ClientPanel, request);
    BtnPanel->SetCheckedBtn->OnClick = [this](TObject* s) { SetCheckedClick(s); };
    BtnPanel->SetCheckedBtn->SetEnabled(false);
    BtnPanel->CheckAllBtn->OnClick = [this](TObject* s) { CheckAllClick(s); };
    BtnPanel->ClearChecksBtn->OnClick = [this](TObject* s) { ClearChecksClick(s); };
    Editor->ArrangeCtrlBtn(BtnPanel);
    SetContent(Editor);
}

// After the rows are resized, the panel and, when it has one, its host form are fitted again.
void TSNMPEditorPanel::SetEditWidth(int width) {
    Editor->SetEditWidth(width, 2);
    SetContent(Editor);
    if (TForm* host = HostForm.Get()) FitHostForm(host);
}

// The row is unbound first. Edit rows of Kind 1 or 2 are bound again with the new format; combo
// rows and Kind 4 rows throw instead.
void TSNMPEditorPanel::SetVarFormat(int row, const std::string& format) {
    UISnmpVar& r = Editor->Rows.at(size_t(row));
    Request->Unbind(row);
    if (r.Kind == 1 || r.Kind == 2)
        Request->BindEdits(row, format, static_cast<TEdit*>(r.ValueCtrl));
    else if (r.Kind == 3)
        throw Exception("Can not set Var format to a ComboBox!");
    else
        throw Exception("Unknow UI Control type!");
}

// Same as SetVarFormat, but binds one edit with a validator through BindEdit.
void TSNMPEditorPanel::SetVarFormatValidator(int row, const std::string& format, KvEditValidator validator) {
    UISnmpVar& r = Editor->Rows.at(size_t(row));
    Request->Unbind(row);
    if (r.Kind == 1 || r.Kind == 2)
        Request->BindEdit(row, format, static_cast<TEdit*>(r.ValueCtrl), validator);
    else if (r.Kind == 3)
        throw Exception("Can not set Var format to a ComboBox!");
    else
        throw Exception("Unknow UI Control type!");
}

// While the editor is lent to a dialog, its buttons are the dialog panel's; otherwise they are
// this panel's own.
TCtrlBtnPanel* TSNMPEditorPanel::HostButtons() const {
    TWinControl* client = Editor->Parent();
    auto* host = client ? dynamic_cast<TSNMPPanel*>(client->Parent()) : nullptr;
    return host ? host->BtnPanel : BtnPanel;
}

// Keys are always written. Other rows are written when ticked and not excluded by the rules below.
// The marks object records the rows left out for the duration of the block.
void TSNMPEditorPanel::SetCheckedClick(TObject* sender) {
    if (!Request) return;
    KvSNMPRequest2Edits* request = Request;
    TEditsPanel* editor = Editor;
    bool itemEmpty = false;
    {
        TAccessMarkGuard marks(*request);
        bool anyLeft = false;
        // Mode 0 is set before any write.
        request->Mode = 0;
        const KvSNMPVarList& list = request->Request.VarList;
        std::vector<int> written;
        for (int i = 0; i < list.KeyCount && i < editor->RowCount(); ++i) {
            written.push_back(i);
            // A new row's key left empty names no row to create.
            auto* key = dynamic_cast<TEdit*>(editor->Rows[size_t(i)].ValueCtrl);
            // Only a visible, typed-into key can make the write count as empty; read-only keys of
            // an existing row hold what was read.
            if (key && key->Visible() && !key->ReadOnly() && editor->IsRowEmpty(i)) itemEmpty = true;
        }
        for (int i = list.KeyCount; i < list.GetCount() && i < editor->RowCount(); ++i) {
            const UISnmpVar& row = editor->Rows[size_t(i)];
            bool leaveOut = !row.CheckBox->Checked();
            // A hidden status row of an existing row is not written again.
            if (!leaveOut && !row.CheckBox->Visible() && row.ValueCtrl->Tag != KeepStatusTag &&
                list.GetVar(i)->Value == "active")
                leaveOut = true;
            // A masked secret goes back only when the user typed it anew.
            if (auto* edit = dynamic_cast<TEdit*>(row.ValueCtrl);
                edit && edit->PasswordChar() && !SecretRetyped(edit))
                leaveOut = true;
            // A row the caller left out already is not written: its emptiness
            // does not matter.
            if (leaveOut)
                marks.Mark(i);
            else if (i != 17 && !marks.IsMarked(i) && editor->IsRowEmpty(i))
                itemEmpty = true;
            // anyLeft tracks whether any non-key row is still unmarked, counting rows the caller
            // marked before this loop.
            anyLeft = anyLeft || !marks.IsMarked(i);
            if (!marks.IsMarked(i)) written.push_back(i);
        }
        // Only a ticked secret that was not retyped: an empty SET would go
        // out and read as written.
        if (!anyLeft) itemEmpty = true;
        // Validation runs only when nothing is empty. A refusal returns before PrepareSet, so
        // nothing is sent and the dialog stays open.
        if (!itemEmpty && !WrittenRowsPass(request, editor, written)) return;
        try {
            // PrepareSet runs even when the warning is shown instead of the Set.
            request->PrepareSet();
            if (itemEmpty)
                MessageDlg("Some items are empty!", mtWarning, TMsgDlgButtons{mbOK});
            else
                request->Set(false, false, "", nullptr);
        } catch (const std::exception& e) {
            // A text no check above could judge (a port list wider than the
            // variable): named like the others, the dialog kept open.
            if (RefuseRow(request, editor, request->RefusedVariable(), e.what())) return;
            // A value refused before anything was sent is still a failed write:
            // the line must not read as a failed read.
            request->MessageIndex = 1;
            request->ShowStatus(e.what());
        }
    }
    // Only a dialog's Set button (Tag 1, set in NewRowDialog) closes its form, and only when
    // nothing was empty.
    if (itemEmpty) return;
    auto* button = dynamic_cast<TControl*>(sender);
    if (!button || button->Tag != 1) return;
    TWinControl* column = button->Parent();
    auto* panel = column ? dynamic_cast<TSNMPPanel*>(column->Parent()) : nullptr;
    // The panel's host form is preferred; otherwise the form the button sits on is closed.
    TForm* dialog = panel && panel->HostForm ? panel->HostForm.Get() : GetParentForm(button);
    if (dialog) dialog->Close();
}

// Disabled boxes, such as key boxes in the add dialog, keep their state.
void TSNMPEditorPanel::CheckAllClick(TObject* /*sender*/) {
    for (int i = 0; i < Editor->RowCount(); ++i) {
        TCheckBox* box = Editor->Rows[size_t(i)].CheckBox;
        if (box->Enabled()) box->SetChecked(true);
    }
    if (Editor->CountCheckedRows() >= 1) HostButtons()->SetCheckedBtn->SetEnabled(true);
}

void TSNMPEditorPanel::ClearChecksClick(TObject* /*sender*/) {
    for (int i = 0; i < Editor->RowCount(); ++i) {
        TCheckBox* box = Editor->Rows[size_t(i)].CheckBox;
        if (box->Enabled()) box->SetChecked(false);
    }
    if (Editor->CountCheckedRows() == 0) HostButtons()->SetCheckedBtn->SetEnabled(false);
}

// -------------------------------------------------------------- number picker

void TEditsPanel::SetNumberPicker(int row, int columns, int count) {
    UISnmpVar& r = Rows.at(size_t(row));
    if (r.Kind != 1 && r.Kind != 2) throw Exception("You can only assign Octet Item to a Edit!");
    auto* edit = static_cast<TEdit*>(r.ValueCtrl);
    edit->OnClick = [this, row](TObject*) { ShowNumberPicker(row); };
    edit->OnKeyPress = [this, row](TObject*, char& key) {
        key = 0;
        ShowNumberPicker(row);
    };
    edit->SetReadOnly(true);
    r.Picker = std::make_unique<UINumberPicker>(UINumberPicker{columns, count});
}

// SetRowEditable clears ReadOnly, so this is called after it to keep picker edits closed to
// typing.
void TEditsPanel::KeepPickersReadOnly() {
    for (int i = 0; i < RowCount(); ++i)
        if (Rows[size_t(i)].Picker) static_cast<TEdit*>(Rows[size_t(i)].ValueCtrl)->SetReadOnly(true);
}

namespace {

// Ticks or clears every check box directly on the sender's parent, which for the picker buttons is
// the picker dialog.
void CheckAllBoxesOf(TObject* sender, bool checked) {
    auto* control = dynamic_cast<TControl*>(sender);
    TWinControl* dialog = control ? control->Parent() : nullptr;
    if (!dialog) return;
    for (int i = 0; i < dialog->ControlCount(); ++i)
        if (auto* box = dynamic_cast<TCheckBox*>(dialog->Controls(i))) box->SetChecked(checked);
}

// Runs its step when the block ends, however it ends; the step's own
// failures are the step's to report.
class TScopeExit {
public:
    explicit TScopeExit(std::function<void()> step) : FStep(std::move(step)) {}
    // Runs the step in the destructor, so it runs on a normal return and while an exception leaves
    // the block.
    ~TScopeExit() {
        try {
            FStep();
        } catch (...) {
            // Nothing may leave a destructor; the step has shown its own failure.
        }
    }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;

private:
    std::function<void()> FStep;
};

} // namespace

void TEditsPanel::PickerCheckAllClick(TObject* sender) {
    CheckAllBoxesOf(sender, true);
}

void TEditsPanel::PickerClearChecksClick(TObject* sender) {
    CheckAllBoxesOf(sender, false);
}

// Columns are at least 1 and count at least 0, so the layout never divides by zero. The unique_ptr
// frees the dialog on every way out.
void TEditsPanel::ShowNumberPicker(int row) {
    UISnmpVar& r = Rows.at(size_t(row));
    if (!r.Picker || !Request) return;
    KvSNMPRequest2Edits* request = Request;
    const int columns = std::max(1, r.Picker->Columns);
    const int count = std::max(0, r.Picker->Count);
    const bool writable = request->Request.VarList.IsSettable(row);

    std::unique_ptr<TForm, void (*)(TForm*)> dialog(Create<TForm>(Application), [](TForm* f) { f->Free(); });
    dialog->SetPosition(poOwnerFormCenter);
    dialog->SetCaption(request->Request.VarList.GetVar(row)->Label);
    dialog->SetBorderIcons(biSystemMenu);

    std::string bits;
    std::vector<TCheckBox*> boxes;
    try {
        // Typed text is converted first so the boxes start from what the edit shows.
        request->ControlsToValues(-1);
    } catch (const std::exception&) {
        // An edit whose text does not convert keeps its last value; the
        // boxes start from that, and the edit's own check speaks on a write.
    }

    int right = 0;
    for (int n = 0; n < count; ++n) {
        auto* label = new TLabel(dialog.get());
        label->SetParent(dialog.get());
        label->SetAutoSize(true);
        label->SetCaption(IntToStr(n + 1));
        auto* box = new TCheckBox(dialog.get());
        box->SetParent(dialog.get());
        box->SetWidth(20);
        box->SetTabStop(false);
        box->SetEnabled(writable);
        boxes.push_back(box);
        // bits lists the box indexes as "0,1,2,…" up to count - 1, in the order the boxes are
        // bound.
        if (!bits.empty()) bits += ",";
        bits += IntToStr(n);

        const int line = n / columns;
        label->SetTop(line * (box->Height() + label->Height()) + 10);
        box->SetTop(label->Height() + line * (label->Height() + box->Height()) + 10);
        label->SetLeft((n % columns) * box->Width() + 10);
        box->SetLeft(label->Left());
        // right is taken from each box that ends a full line. With 8 columns it is 10 + 7 * 20 +
        // 20 + 10 = 180.
        if (n % columns == columns - 1) right = box->Left() + box->Width() + 10;
    }

    // The edit is bound again however the dialog ends: the boxes go with it.
    TScopeExit rebind([request, row, edit = static_cast<TEdit*>(r.ValueCtrl), format = r.Format] {
        request->Unbind(row);
        request->BindEdits(row, format, edit);
        try {
            request->ValuesToControls(row);
            request->ControlsToValues(-1);
        } catch (const std::exception&) {
            // The edit shows the boxes' value already; another edit that does
            // not convert is refused by its own check when it is written.
        }
    });
    request->BindCheckBoxes(row, bits, boxes);
    try {
        // A value the boxes cannot show clears the row and leaves every box unticked.
        request->ValuesToControls(row);
    } catch (const std::exception&) {
        ClearRow(row);
        for (TCheckBox* box : boxes)
            box->SetChecked(false);
    }
    // Fewer boxes than one full line take right from the last box instead.
    if (count > 0 && count < columns) right = boxes.back()->Left() + boxes.back()->Width() + 10;

    const int buttonTop = count > 0 ? boxes.back()->Top() + boxes.back()->Height() + 10 : 10;
    auto newButton = [&](const char* caption, int left) {
        auto* button = new TButton(dialog.get());
        button->SetParent(dialog.get());
        button->SetCaption(caption);
        button->SetTabStop(true);
        button->SetLeft(left);
        button->SetTop(buttonTop);
        return button;
    };
    TButton* ok = newButton("OK", 10);
    ok->SetModalResult(mrOk);
    TButton* cancel = newButton("Cancel", ok->Left() + ok->Width() + 10);
    cancel->SetModalResult(mrCancel);
    TButton* checkAll = newButton("Check All", cancel->Left() + cancel->Width() + 10);
    checkAll->OnClick = [this](TObject* s) { PickerCheckAllClick(s); };
    TButton* clearChecks = newButton("Clear Checks", checkAll->Left() + checkAll->Width() + 10);
    clearChecks->OnClick = [this](TObject* s) { PickerClearChecksClick(s); };
    // A non-settable variable gets only OK, and its boxes are disabled.
    if (!writable) {
        cancel->Hide();
        checkAll->Hide();
        clearChecks->Hide();
    }

    // Narrow pickers still show their whole button row.
    const TButton* lastButton = writable ? clearChecks : ok;
    dialog->SetClientWidth(std::max(right + 50, lastButton->Left() + lastButton->Width() + 10));
    dialog->SetClientHeight(ok->Top() + ok->Height() + 10);

    // Only OK turns the box states into the variable's value; the rebind step then puts that value
    // into the edit.
    if (dialog->ShowModal() == mrOk) request->ControlsToValues(-1);
}

// ------------------------------------------------------------ TListViewPanel

TListViewPanel::TListViewPanel(TWinControl* parent, KvSNMPRequest2Edits* request) : TPanel(parent) {
    // -1 means the table has no status row for adding or deleting.
    DeleteStatusRow = -1;
    AddStatusRow = -1;
    SetParent(parent);
    ListView = new TListView(this);
    ListView->SetParent(this);
    request->BindListView(ListView, false);

    SetAlign(alNone);
    int width = 0;
    // The width allows 8 pixels per caption character, at most 450. For example, columns "Index"
    // and "Name" give 72.
    for (int i = 0; i < ListView->Columns()->Count(); ++i)
        width += 8 * int(ListView->Columns()->Items(i)->Caption().size());
    SetWidth(std::min(width, 450));
    SetHeight(350);
    ListView->SetAlign(alClient);
}

// Edit starts disabled until a row is selected. Add and Delete appear only when a status row is
// set, and Delete also waits for a selection.
void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel* buttons) {
    for (TControl* c :
         std::initializer_list<TControl*>{buttons->SamplesLabel, buttons->SampleCounter, buttons->RefreshBtn,
                                          buttons->EditBtn, buttons->CloseBtn})
        c->Show();
    buttons->EditBtn->SetEnabled(false);
    for (TControl* c : std::initializer_list<TControl*>{buttons->SetCheckedBtn, buttons->CheckAllBtn,
                                                        buttons->ClearChecksBtn, buttons->StopBtn})
        c->Hide();
    buttons->AddBtn->SetVisible(AddStatusRow >= 0);
    buttons->DeleteBtn->SetVisible(DeleteStatusRow >= 0);
    buttons->DeleteBtn->SetEnabled(false);
    buttons->ArrangeButtons();
}

// -------------------------------------------------------- TSNMPListViewPanel

TSNMPListViewPanel::TSNMPListViewPanel(TComponent* AOwner, KvSNMPRequest2Edits* request)
    : TSNMPEditorPanel(AOwner, request) {
    // The base constructor already made the editor the content. SetContent below hides it and
    // shows the table instead, and the editor then waits for the dialogs.
    TableView = new TListViewPanel(ClientPanel, request);
    TListView* view = TableView->ListView;
    view->OnDblClick = [this](TObject* s) { ListDblClick(s); };
    view->OnClick = [this](TObject* s) { ListClick(s); };
    view->OnChange = [this](TObject* s, TListItem* item, TItemChange change) { ListChange(s, item, change); };
    view->OnMouseMove = [this](TObject* s, TShiftState shift, int x, int y) {
        ListMouseMove(s, shift, x, y);
    };

    // The Refresh handler is replaced so the list's own refresh, which guards Edit, Delete and the
    // counter, runs instead of the base one.
    BtnPanel->RefreshBtn->OnClick = [this](TObject* s) { RefreshClick(s); };
    BtnPanel->EditBtn->OnClick = [this](TObject* s) { EditClick(s); };
    BtnPanel->AddBtn->OnClick = [this](TObject* s) { AddClick(s); };
    BtnPanel->StopBtn->OnClick = [this](TObject* s) { StopClick(s); };
    BtnPanel->DeleteBtn->OnClick = [this](TObject* s) { DeleteClick(s); };

    TableView->ArrangeCtrlBtn(BtnPanel);
    // With nothing writable, Edit is hidden and the column closes the gap.
    if (Editor->AllRowsReadOnly()) {
        BtnPanel->EditBtn->Hide();
        BtnPanel->ArrangeButtons();
    }
    SetContent(TableView);
}

namespace {

// Throws with the message followed by the text unless the row holds a combo box listing that text.
void RequireOption(TEditsPanel* editor, int row, const std::string& text, const char* message) {
    auto* box = row >= 0 && row < editor->RowCount()
                    ? dynamic_cast<TComboBox*>(editor->Rows[size_t(row)].ValueCtrl)
                    : nullptr;
    if (!box || box->Items()->IndexOf(text) < 0) throw Exception(message + text);
}

} // namespace

// The status row and text are stored only once they are known to be valid, and then Add becomes
// visible.
void TSNMPListViewPanel::SetAddStatus(int row, const std::string& text) {
    RequireOption(Editor, row, text, "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:");
    TableView->AddStatusRow = row;
    TableView->AddStatusText = text;
    BtnPanel->AddBtn->Show();
    BtnPanel->ArrangeButtons();
}

void TSNMPListViewPanel::SetDeleteStatus(int row, const std::string& text) {
    RequireOption(Editor, row, text, "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:");
    TableView->DeleteStatusRow = row;
    TableView->DeleteStatusText = text;
    BtnPanel->DeleteBtn->Show();
    BtnPanel->ArrangeButtons();
}

void TSNMPListViewPanel::ShowStopButton() {
    BtnPanel->StopBtn->Show();
    BtnPanel->ArrangeButtons();
}

void TSNMPListViewPanel::UpdateSampleCounter() {
    BtnPanel->SampleCounter->SetCaption(IntToStr(TableView->ListView->Items()->Count()));
}

void TSNMPListViewPanel::RefreshClick(TObject* sender) {
    if (!Request) return;
    // The running read goes on; it fills the list itself.
    if (Request->Mode == 1 && Request->Busy) return;
    BtnPanel->EditBtn->SetEnabled(false);
    BtnPanel->DeleteBtn->SetEnabled(false);
    // The base refresh can let the panel be destroyed; the counter is updated only when the token
    // shows the panel still exists.
    const std::weak_ptr<void> alive = AliveToken();
    TSNMPPanel::RefreshClick(sender);
    if (!alive.expired()) UpdateSampleCounter();
}

void TSNMPListViewPanel::EditClick(TObject* /*sender*/) {
    ShowEditDialog();
}

void TSNMPListViewPanel::AddClick(TObject* /*sender*/) {
    if (!Request) return;
    Request->Request.Active = true;
    Editor->ClearAllRows();
    ShowAddDialog();
}

void TSNMPListViewPanel::DeleteClick(TObject* /*sender*/) {
    if (!Request || TableView->DeleteStatusRow < 0) return;
    // Without a selection the variables still hold the row the editor showed
    // last: nothing is written.
    if (!TableView->ListView->Selected()) {
        ShowMessage(NoRowToDeleteMessage);
        return;
    }
    if (MessageDlg("Are you sure to delete it?", mtConfirmation, mbOKCancel) != mrOk) return;
    KvSNMPRequest2Edits* request = Request;
    const uint8_t mode = request->Mode;
    // The mode in force before the delete is put back on every way out, including a failure while
    // writing.
    TScopeExit restoreMode([request, mode] { request->Mode = mode; });
    request->Mode = 0;
    const std::weak_ptr<void> alive = AliveToken();
    WriteSelectedRowStatus(request, TableView->DeleteStatusRow, TableView->DeleteStatusText);
    if (alive.expired()) return;
    // Still synchronous: the table is read completely before this returns.
    if (BtnPanel->RefreshBtn->OnClick) BtnPanel->RefreshBtn->OnClick(BtnPanel->RefreshBtn);
}

// Clicking the list stops an active read. Edit and Delete follow the selection, and losing it
// clears the editor's rows.
void TSNMPListViewPanel::ListClick(TObject* /*sender*/) {
    try {
        if (Request) Request->Request.Active = false;
        const bool selected = TableView->ListView->Selected() != nullptr;
        BtnPanel->EditBtn->SetEnabled(selected);
        BtnPanel->DeleteBtn->SetEnabled(selected);
        if (!selected) Editor->ClearAllRows();
    } catch (const std::exception&) {
        ShowMessage("Please select a entry ");
    }
}

void TSNMPListViewPanel::ListDblClick(TObject* /*sender*/) {
    if (!TableView->ListView->Selected()) return;
    try {
        // The handler the button has now, shown or not.
        if (TNotifyEvent handler = BtnPanel->EditBtn->OnClick) handler(BtnPanel->EditBtn);
    } catch (const std::exception& e) {
        // Shown as a click on the button itself would show it.
        Application->HandleException(e);
    }
}

void TSNMPListViewPanel::ListChange(TObject* /*sender*/, TListItem* /*item*/, TItemChange /*change*/) {
    UpdateSampleCounter();
}

// Builds one hint line per column, with each caption padded by tabs. For example, with a longest
// caption of 10, "IP" gets 8 tabs before its cell.
void TSNMPListViewPanel::ListMouseMove(TObject* /*sender*/, TShiftState /*shift*/, int x, int y) {
    TListView* view = TableView->ListView;
    TListItem* item = view->GetItemAt(x, y);
    if (!item) {
        view->SetShowHint(false);
        return;
    }
    TListColumns* columns = view->Columns();
    size_t longest = 0;
    for (int i = 0; i < columns->Count(); ++i)
        longest = std::max(longest, columns->Items(i)->Caption().size());
    std::string hint;
    for (int i = 0; i < columns->Count(); ++i) {
        const std::string& caption = columns->Items(i)->Caption();
        TStrings* cells = item->SubItems();
        // Column 0 is the item caption and column i is sub item i - 1; a row with fewer sub items
        // shows an empty cell.
        const std::string cell = i == 0                   ? item->Caption()
                                 : i - 1 < cells->Count() ? cells->Strings(i - 1)
                                                          : "";
        hint += caption + std::string(longest - caption.size(), '\t') + "  " + cell + "\n";
    }
    view->SetHint(hint);
    view->SetShowHint(true);
}

// On a form, the form's caption is used; on a tab sheet, the sheet's caption and AgentIpText;
// otherwise the host form's caption, or nothing.
std::string TSNMPListViewPanel::DialogCaption(const std::string& suffix) const {
    TWinControl* parent = Parent();
    if (auto* form = dynamic_cast<TForm*>(parent)) return form->Caption() + suffix;
    if (auto* sheet = dynamic_cast<TTabSheet*>(parent)) return sheet->Caption() + ": " + AgentIpText + suffix;
    TForm* host = HostForm.Get();
    return (host ? host->Caption() : std::string()) + suffix;
}

// The constraint is owned by the dialog while it is open. The Set button carries Tag 1, so
// SetCheckedClick closes the dialog after a good write.
TSNMPPanel* TSNMPListViewPanel::NewRowDialog(TForm* dialog, bool setEnabled) {
    Request->SetConstraintOwner(dialog);
    // No message line of its own: outcomes show in the table window's.
    auto* panel = new TSNMPPanel(dialog, MsgPanel, Request);
    TCtrlBtnPanel* buttons = panel->BtnPanel;
    buttons->SetCheckedBtn->OnClick = [this](TObject* s) { DialogSetClick(s); };
    buttons->SetCheckedBtn->Tag = 1;
    buttons->SetCheckedBtn->SetEnabled(setEnabled);
    buttons->CheckAllBtn->OnClick = [this](TObject* s) { CheckAllClick(s); };
    buttons->ClearChecksBtn->OnClick = [this](TObject* s) { ClearChecksClick(s); };
    return panel;
}

void TSNMPListViewPanel::DialogSetClick(TObject* sender) {
    if (!Request) return;
    // A walk still out would refuse the re-read after the dialog, and its
    // rows would land in the list after the new ones.
    if (!StopRequestAndWait(Request, AliveToken())) return;
    Request->Request.Active = true;
    SetCheckedClick(sender);
}

// The editor is moved back to this panel hidden, with its scroll reset, before the dialog is
// freed. The constraint owner returns to the host form, and the table is read again.
void TSNMPListViewPanel::EndRowDialog(TForm* dialog) {
    Editor->Hide();
    Editor->SetAlign(alNone);
    Editor->SetParent(ClientPanel);
    Editor->ScrollBox->VertScrollBar()->SetPosition(0);
    dialog->Free();
    if (Request) Request->SetConstraintOwner(HostForm.Get());
    try {
        RefreshClick(BtnPanel->RefreshBtn);
    } catch (const std::exception& e) {
        if (Request) Request->ShowStatus(e.what());
    }
}

void TSNMPListViewPanel::ShowAddDialog() {
    if (!Request) return;
    TForm* dialog = Create<TForm>(Application);
    // EndRowDialog runs however the dialog ends, including when a step below throws.
    TScopeExit end([this, dialog] { EndRowDialog(dialog); });
    dialog->SetPosition(poOwnerFormCenter);
    dialog->SetCaption(DialogCaption(" (Add)"));
    TSNMPPanel* panel = NewRowDialog(dialog, true);

    // Keys are always taken from what is typed.
    for (int i = 0; i < Editor->RowCount(); ++i) {
        if (!Editor->IsKeyRow(i)) continue;
        UISnmpVar& row = Editor->Rows[size_t(i)];
        // Key rows become editable, ticked and locked ticked, so every new row's keys are written.
        Editor->SetRowEditable(i);
        row.CheckBox->SetChecked(true);
        row.CheckBox->Show();
        row.CheckBox->SetEnabled(false);
        row.ValueCtrl->SetEnabled(true);
    }
    Editor->KeepPickersReadOnly();
    // The add status row is hidden but ticked and preset to the add text, so it is written with
    // the new row.
    if (const int status = TableView->AddStatusRow; status >= 0 && status < Editor->RowCount()) {
        UISnmpVar& row = Editor->Rows[size_t(status)];
        row.ValueCtrl->SetEnabled(false);
        row.CheckBox->SetEnabled(false);
        row.CheckBox->SetChecked(true);
        row.ValueCtrl->Hide();
        row.CheckBox->Hide();
        row.Label->Hide();
        if (auto* box = dynamic_cast<TComboBox*>(row.ValueCtrl))
            box->SetItemIndex(box->Items()->IndexOf(TableView->AddStatusText));
    }

    Editor->ArrangeCtrlBtn(panel->BtnPanel);
    panel->BtnPanel->RefreshBtn->Hide();
    panel->BtnPanel->ArrangeButtons();
    Editor->ArrangeRows(2, true);
    panel->SetContent(Editor);
    panel->FitHostForm(dialog);

    // The table selection is cleared while adding, so Edit and Delete stay off.
    TableView->ListView->SetSelected(nullptr);
    BtnPanel->EditBtn->SetEnabled(false);
    BtnPanel->DeleteBtn->SetEnabled(false);
    dialog->ShowModal();
}

void TSNMPListViewPanel::ShowEditDialog() {
    if (!Request) return;
    // Without a selection the editor still shows the row it showed last.
    if (!TableView->ListView->Selected()) {
        ShowMessage("Please select a entry ");
        return;
    }
    if (Request->Mode == 1) {
        Request->Request.Active = false;
        // A running read is stopped and waited for (1000) before editing; if the wait fails, no
        // dialog opens.
        if (!WaitUntilRequestIdle(Request, AliveToken(), 1000)) return;
        Request->Request.Active = true;
    }

    TForm* dialog = Create<TForm>(Application);
    // The status texts taken out of the list go back to their places, last
    // taken first, before the editor is given back.
    struct Taken {
        // Index is where the text stood, so putting entries back last-taken-first restores each
        // text to its old place.
        TComboBox* Box;
        int Row;
        int Index;
        std::string Text;
    };
    std::vector<Taken> taken;
    // taken is declared before this object, so it still exists when the step runs.
    TScopeExit end([this, dialog, &taken] {
        for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
            const std::string shown = it->Box->Text();
            // A combo box that was emptied (and hidden by HideRow) is shown again before its first
            // text returns.
            if (it->Box->Items()->Count() == 0) Editor->ShowRow(it->Row);
            it->Box->Items()->Insert(it->Index, it->Text);
            it->Box->SetItemIndex(it->Box->Items()->IndexOf(shown));
        }
        EndRowDialog(dialog);
    });
    dialog->SetPosition(poOwnerFormCenter);
    dialog->SetCaption(DialogCaption(" (Edit)"));
    TSNMPPanel* panel = NewRowDialog(dialog, false);

    Editor->SetDefaultChecked(false);
    Editor->KeepPickersReadOnly();
    if (const int status = TableView->AddStatusRow; status >= 0 && status < Editor->RowCount()) {
        UISnmpVar& row = Editor->Rows[size_t(status)];
        // The add status row is shown only when its value carries KeepStatusTag.
        const bool shown = row.ValueCtrl->Tag == KeepStatusTag;
        row.CheckBox->SetVisible(shown);
        row.ValueCtrl->SetVisible(shown);
        row.Label->SetVisible(shown);
    }

    Editor->ArrangeCtrlBtn(panel->BtnPanel);
    Editor->ArrangeRows(2, true);
    panel->BtnPanel->RefreshBtn->Hide();
    panel->BtnPanel->ArrangeButtons();
    panel->SetContent(Editor);
    panel->FitHostForm(dialog);

    const std::pair<int, std::string> statuses[] = {
        {TableView->AddStatusRow, TableView->AddStatusText},
        {TableView->DeleteStatusRow, TableView->DeleteStatusText}};
    // Removing the add and delete texts keeps them from being picked in the dialog. For example,
    // [active, create, destroy] loses "create" at 1, then "destroy" at 1; reinserting "destroy"
    // first gives back the original order.
    for (const auto& [status, text] : statuses) {
        if (status < 0 || status >= Editor->RowCount()) continue;
        auto* box = dynamic_cast<TComboBox*>(Editor->Rows[size_t(status)].ValueCtrl);
        if (!box) continue;
        const int index = box->Items()->IndexOf(text);
        if (index < 0) continue;
        const std::string shown = box->Text();
        box->Items()->Delete(index);
        box->SetItemIndex(box->Items()->IndexOf(shown));
        taken.push_back({box, status, index, text});
        // A combo box left with no items is hidden, so its row is not laid out or written.
        if (box->Items()->Count() == 0) Editor->HideRow(status);
    }
    dialog->ShowModal();
}
