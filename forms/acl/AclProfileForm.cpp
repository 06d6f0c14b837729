/*
 * Builds an access profile window from a design record: a counted button column, a list with its
 * status bar, and three groups whose edits a subclass binds to one request over a one-key table.
 * On create, the request is made, the list and the subclass's variables are bound, a first read
 * starts, and the subclass sets the editor state. Add, Delete and Refresh first check that the
 * form is still open and no exchange is running, then write or read through the frame and return
 * the editor to the state the subclass defines. Failures go to status panel 0. The pure hooks
 * (binding, checks, leave-out rule, modes) are called by these sequences in a fixed order.
 */
#include "forms/acl/AclProfileForm.h"

#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

#include <algorithm>

TAclProfileForm::TAclProfileForm(TComponent* AOwner, const TAclProfileDesign& design)
    : TBasicForm(AOwner), Frame(this), Design(design) {
    SetCaption(design.Caption);
    SetBounds(Left(), Top(), design.Width, design.Height);
    SetColor(clBtnFace);
    RowStatusIndex = design.RowStatusIndex;
    // One key variable, the ID, matching the key count of 1 that FormCreate gives AddRequest.
    FieldKeyCount = 1;

    const layout::TCountedColumn column = layout::CountedColumn(
        this, layout::kAclColumn, design.CounterName, design.SamplesLabelName ? design.SamplesLabelName : "",
        {{&RefreshButton, design.RefreshName, "Refresh", [this](TObject* s) { RefreshClick(s); }}});
    Panel1 = column.Panel;
    Counter = column.Counter;
    SamplesLabel = column.Samples;
    // A hidden Set or Edit button shares the slot Add takes.
    if (design.SetName) {
        // The caption is "Edit" only when the design names the button exactly "EditButton"; any
        // other name gets "Set".
        SetButton = column.Column.Button(1, design.SetName,
                                         design.SetName == std::string("EditButton") ? "Edit" : "Set");
        SetButton->SetVisible(false);
    }
    column.Column.Buttons(
        1, {{&AddButton, design.AddName, "Add", [this](TObject* s) { AddClick(s); }},
            {&DeleteButton, design.DeleteName, "Delete", [this](TObject* s) { DeleteClick(s); }},
            {&CloseButton, "CloseButton", "Close", [this](TObject* s) { CloseButtonClick(s); }}});

    const layout::TListArea area = layout::ListArea(this, design.ListHeight);
    Panel2 = area.Panel;
    ListView1 = area.List;
    StatusBar1 = area.Status;
    // pnl1 fills what Panel2 leaves below the list, and the three groups are made inside it.
    pnl1 = layout::Panel(this, Panel2, "pnl1", alClient, 41);
    grpProfile = layout::Group(this, pnl1, "grpProfile", "Profile", 0, 0, 185, 105);
    grpOption = layout::Group(this, pnl1, "grpOption", "Option", 0, 0, 185, 105);
    grpOther = layout::Group(this, pnl1, "grpOther", "Other", 0, 0, 185, 105);

    IdEdit = AddEdit(grpProfile, design.IdEditName, 130, 20, 60);
    edtProfileName = AddEdit(grpProfile, "edtProfileName", 130, 48, 180);
    // The row status combo is made hidden here; BuildOtherGroup later moves it below the entries
    // row.
    cbbRowStatus = AddCombo(grpOther, "cbbRowStatus", 130, 0);
    cbbRowStatus->SetVisible(false);

    // The handlers are wired only after every control they touch exists.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem* i, TItemChange c) { ListView1Change(s, i, c); };
}

TAclProfileForm::~TAclProfileForm() = default;

void TAclProfileForm::AfterConstruction() {
    // The designed sizes are scaled first, and only then does the base class run its own
    // AfterConstruction.
    ScaleDesignedForm(this);
    TBasicForm::AfterConstruction();
}

TLabel* TAclProfileForm::AddLabel(TWinControl* parent, const std::string& caption, int left, int top,
                                  const std::string& name) {
    // The label sits 3 pixels lower than the given top, so its text lines up with an edit placed
    // at the same top on that row.
    return layout::Label(this, parent, name, caption, left, top + 3);
}

TEdit* TAclProfileForm::AddEdit(TWinControl* parent, const std::string& name, int left, int top, int width) {
    return layout::Edit(this, parent, name, left, top, width);
}

TComboBox* TAclProfileForm::AddCombo(TWinControl* parent, const std::string& name, int left, int top,
                                     int width) {
    return layout::Combo(this, parent, name, left, top, width);
}

// Each row takes 28 pixels. With the owner and the default top of 20, the owner row is at 20, the
// entries row at 48 and the hidden row status at 76. Without the owner, the entries row is at 20
// and the row status at 48.
void TAclProfileForm::BuildOtherGroup(const std::string& entriesName, bool withOwner, int top) {
    if (withOwner) {
        AddLabel(grpOther, "Owner", 10, top);
        cbbOwner = AddCombo(grpOther, "cbbOwner", 130, top);
        cbbOwner->SetEnabled(false);
        cbbOwner->SetColor(clMenu);
        top += 28;
    }
    AddLabel(grpOther, "Unused Rule Entries\n", 10, top);
    EntriesEdit = AddEdit(grpOther, entriesName, 130, top);
    // The entries edit only shows a value; it is disabled and drawn in clMenu like the owner
    // combo.
    EntriesEdit->SetEnabled(false);
    EntriesEdit->SetColor(clMenu);
    auto* rowLabel = AddLabel(grpOther, "Row Status", 10, top + 28);
    rowLabel->SetVisible(false);
    cbbRowStatus->SetTop(top + 28);
}

void TAclProfileForm::BindInOrder(std::vector<TAclBinding> rows) {
    // Sorting by variable index makes the position in ValueControls match the variable index
    // whenever the rows hold one entry per variable from 0 up. FieldsAccepted, WriteProfile and
    // LeaveOutDisabledAndNone index ValueControls by variable on that basis.
    std::sort(rows.begin(), rows.end(),
              [](const TAclBinding& a, const TAclBinding& b) { return a.Var < b.Var; });
    for (const TAclBinding& row : rows) {
        // A combo box binds as a combo. Any other control is treated as an edit: it binds with its
        // validator when one is given, and by its format alone otherwise.
        if (auto* combo = dynamic_cast<TComboBox*>(row.Control))
            Request->BindComboBox(row.Var, combo);
        else if (row.Validator)
            Request->BindEdit(row.Var, row.Format, static_cast<TEdit*>(row.Control), row.Validator);
        else
            Request->BindEdits(row.Var, row.Format, static_cast<TEdit*>(row.Control));
        ValueControls->Add(row.Control);
    }
}

void TAclProfileForm::SelectItem(TComboBox* combo, int index) {
    // A null combo is ignored, so a window may pass a combo it does not have.
    if (combo) combo->SetItemIndex(index);
}

void TAclProfileForm::FormCreate(TObject* /*Sender*/) {
    // Steps run in this order: make the request, bind the list and the variables, attach the
    // status bar and counter, set the initial selections, read, fit the columns, then set the
    // editor. A throw at any step skips the rest and sets the editor as after a failed read.
    try {
        Request = Frame.AddRequest(Design.Table, MVT_UMV, 1);
        // Mode 0 is the blocking mode (the rule form's Read treats it so). It is set again before
        // the read in case binding changed it.
        Request->Mode = 0;
        // A text refused when its edit is left stays there to be corrected.
        Request->Constraint->KeepRefusedText = true;
        // FieldCount comes from the table's variable list before any control is bound.
        FieldCount = Request->Request.VarList.GetCount();
        Request->BindListView(ListView1, true);
        BindVariables();
        Frame.SetStatusBar(StatusBar1);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, Counter);
        Request->Mode = 0;
        InitialSelections();
        Frame.StartRead(Request);
        // Fitting runs after the read has started, when every column has been made.
        FitColumns();
        FirstReadDone(false);
    } catch (const std::exception& e) {
        FirstReadDone(true);
        ShowStatusText(e.what());
    }
}

void TAclProfileForm::FormClose(TObject* /*Sender*/, TCloseAction& Action) {
    // The frame closes first. Request is then nulled, so Idle, WriteProfile and DeleteClick can
    // tell that the form is gone after a write returns. caFree frees the form.
    Frame.Close(ListView1);
    Request = nullptr;
    Action = caFree;
}

bool TAclProfileForm::Idle() {
    // A click that arrives while a walk fills the list must not start another
    // exchange inside it.
    return Request && !Frame.Closing() && !TFeatureFrame::IsBusy(Request);
}

void TAclProfileForm::FitColumns() {
    // A column made while it was the last one took the whole width: every
    // shown column fits its caption again now that all of them are there.
    TListColumns* columns = ListView1->Columns();
    // The last column is left as it is, and a column of width 0 stays hidden.
    for (int i = 0; i + 1 < columns->Count(); ++i)
        if (columns->Items(i)->Width() > 0) columns->Items(i)->SetWidth(-2);
}

void TAclProfileForm::RefreshClick(TObject* /*Sender*/) {
    if (!Idle()) return;
    try {
        Frame.StartRead(Request);
        ResetEditor();
    } catch (const std::exception& e) {
        ResetEditor();
        ShowStatusText(e.what());
    }
}

void TAclProfileForm::AddClick(TObject* /*Sender*/) {
    if (!Request || Frame.Closing()) return;
    // The window's own checks run before the busy test, so their refusals are shown even while a
    // walk is running.
    if (!CheckAdd()) return;
    // A click that arrives while a walk fills the list starts no write inside it.
    if (TFeatureFrame::IsBusy(Request)) return;
    if (!FieldsAccepted() || !CheckValues()) return;
    // Formats and value checks pass first; only then is the row sent as a new row.
    WriteProfile(true);
}

bool TAclProfileForm::FieldsAccepted() {
    std::vector<int> leaveOut;
    LeaveOut(leaveOut);
    const KvSNMPVarList& list = Request->Request.VarList;
    // The loop is bounded by both the control count and the variable count; index i is variable i,
    // as BindInOrder arranges.
    for (int i = 0; i < ValueControls->Count() && i < list.GetCount(); ++i) {
        auto* edit = dynamic_cast<TEdit*>(static_cast<TControl*>(ValueControls->Items(i)));
        if (!edit || !edit->Enabled()) continue;
        // The ID goes out in every instance; the other edits when they are written.
        const bool key = i < list.KeyCount;
        // A non-key edit is rechecked only when WriteProfile would send it: it must be settable
        // and not in the same LeaveOut list. An edit that is left out may hold any text.
        if (!key && (!list.IsSettable(i) || std::find(leaveOut.begin(), leaveOut.end(), i) != leaveOut.end()))
            continue;
        if (!Request->Constraint->Recheck(edit)) return RefuseField(edit);
    }
    return true;
}

void TAclProfileForm::WriteProfile(bool create) {
    std::string failure;
    int refused = -1;
    try {
        std::vector<int> leaveOut;
        LeaveOut(leaveOut);
        // A create writes the row status through cbbRowStatus at RowStatusIndex; otherwise only
        // the settings are written. NoRead leaves the reread to the steps below.
        TWrite write = create ? TWrite::Create(RowStatusIndex, cbbRowStatus) : TWrite::Settings();
        Frame.Write(Request, write.LeaveOut(leaveOut).NoRead());
    } catch (const std::exception& e) {
        failure = e.what();
        // The refused variable is read inside the catch, while the request may still exist.
        refused = Request ? Request->RefusedVariable() : -1;
    }
    // The form was closed during the write, so nothing more is done.
    if (!Request) return;
    if (failure.empty()) {
        // Answered, accepted or not: the list shows what the switch holds now.
        try {
            Frame.StartRead(Request);
        } catch (const std::exception& e) {
            failure = e.what();
        }
        ResetEditor();
        if (!failure.empty()) ShowStatusText(failure);
        return;
    }
    // A field whose text no value can be made of: nothing was sent, and the
    // text stays for the user to correct.
    if (refused > 0 && refused < ValueControls->Count())
        if (auto* edit = dynamic_cast<TEdit*>(static_cast<TControl*>(ValueControls->Items(refused)))) {
            Request->Constraint->NoteRefused(edit);
            ShowStatusText(failure);
            RefuseField(edit);
            return;
        }
    // The window decides whether a write that raised is followed by a read. A failure of that read
    // is dropped, so the status line keeps the write's message.
    if (ReadAfterFailedAdd()) {
        try {
            Frame.StartRead(Request);
        } catch (const std::exception&) {
        }
    }
    ResetEditor();
    ShowStatusText(failure);
}

void TAclProfileForm::DeleteClick(TObject* /*Sender*/) {
    if (!Idle()) return;
    // Without an ID there is no row to address: nothing is sent.
    if (IdEdit->Text().empty()) return;
    std::string failure;
    try {
        // The delete writes through the row status variable and cbbRowStatus, and does not read by
        // itself.
        Frame.Write(Request, TWrite::Delete(RowStatusIndex, cbbRowStatus).NoRead());
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!Request) return;
    if (failure.empty()) {
        try {
            Frame.StartRead(Request);
            // AfterDelete runs only when the reread started; if StartRead throws, the editor is
            // reset and the message shown instead.
            AfterDelete();
        } catch (const std::exception& e) {
            ResetEditor();
            ShowStatusText(e.what());
        }
        return;
    }
    if (ReadAfterFailedDelete()) {
        try {
            Frame.StartRead(Request);
        } catch (const std::exception&) {
        }
    }
    ResetEditor();
    // Said last, so that the read's own line does not hide it.
    ShowDeleteFailure(failure);
}

void TAclProfileForm::CloseButtonClick(TObject* /*Sender*/) {
    Close();
}

void TAclProfileForm::ListView1Click(TObject* /*Sender*/) {
    // A click on empty space, which leaves no selection, returns the editor to add mode.
    if (ListView1->Selected())
        SelectedMode();
    else
        ResetEditor();
}

void TAclProfileForm::ListView1Change(TObject* /*Sender*/, TListItem* /*Item*/, TItemChange /*Change*/) {
    // Any change of the list, including the rows a read fills in, reapplies the read-only look and
    // the counter.
    MakeReadOnly();
    UpdateCounter();
}

void TAclProfileForm::MakeReadOnly() {
    if (EntriesEdit) SetReadOnly(EntriesEdit);
    if (cbbOwner) SetReadOnly(cbbOwner);
}

void TAclProfileForm::LeaveOutDisabledAndNone(std::vector<int>& vars) {
    // The scan starts at 1, so the ID at index 0 is never left out, and the row status index is
    // always skipped. For example, with controls [ID, disabled name, combo "none", row status] and
    // RowStatusIndex 3, the result is {1, 2}.
    for (int i = 1; i < ValueControls->Count(); ++i) {
        if (i == RowStatusIndex) continue;
        auto* c = static_cast<TControl*>(ValueControls->Items(i));
        if (!c) continue;
        auto* combo = dynamic_cast<TComboBox*>(c);
        if (!c->Enabled() || (combo && (combo->Text() == "none" || combo->Text() == "other")))
            vars.push_back(i);
    }
}

void TAclProfileForm::SetModeButtons(bool addMode) {
    // In add mode, Add, the ID and the name are on while Set and Delete are off; a selected row
    // reverses all five.
    if (SetButton) SetButton->SetEnabled(!addMode);
    AddButton->SetEnabled(addMode);
    DeleteButton->SetEnabled(!addMode);
    IdEdit->SetEnabled(addMode);
    edtProfileName->SetEnabled(addMode);
}

std::string TAclProfileForm::CellText(int row, int varIndex) const {
    TListItem* item = ListView1->Items()->Item(row);
    // Variable 0 is the item's caption and variable n is sub item n-1, so variable 3 reads
    // SubItems(2). A row that is shorter gives an empty string. The row must be within the list.
    if (varIndex == 0) return item->Caption();
    TStrings* cells = item->SubItems();
    return varIndex - 1 < cells->Count() ? cells->Strings(varIndex - 1) : std::string();
}

bool TAclProfileForm::IsListed(int varIndex, const std::string& text) const {
    // The match is exact and scans every row. An empty text also matches a row whose cell is
    // missing, because CellText gives "" for that cell.
    for (int row = 0; row < ListView1->Items()->Count(); ++row)
        if (CellText(row, varIndex) == text) return true;
    return false;
}

void TAclProfileForm::ShowStatusText(const std::string& text) {
    StatusBar1->Panels()->Items(0)->SetText(text);
}

void TAclProfileForm::UpdateCounter() {
    Frame.UpdateSampleCounter();
}

bool TAclProfileForm::Refuse(const std::string& message, TWinControl* focus) {
    // Returns RefuseField's result, so a check can end with "return Refuse(...)".
    return RefuseField(focus, message);
}
