#include "forms/acl/AclProfileForm.h"

#include "gui/FormScaling.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

#include <algorithm>

namespace {

TButton* MakeButton(TComponent* owner, TWinControl* parent, const char* name, const char* caption, int top) {
    auto* b = new TButton(owner);
    b->SetName(name);
    b->SetParent(parent);
    b->SetCaption(caption);
    b->SetBounds(10, top, 75, 25);
    return b;
}

} // namespace

TAclProfileForm::TAclProfileForm(TComponent* AOwner, const TAclProfileDesign& design)
    : TBasicForm(AOwner), Frame(this), Design(design) {
    SetCaption(design.Caption);
    SetBounds(Left(), Top(), design.Width, design.Height);
    SetColor(clBtnFace);
    RowStatusIndex = design.RowStatusIndex;
    FieldKeyCount = 1;

    Panel1 = new TPanel(this);
    Panel1->SetName("Panel1");
    Panel1->SetParent(this);
    Panel1->SetCaption("");
    Panel1->SetWidth(96);
    Panel1->SetAlign(alRight);
    Counter = new TStaticText(this);
    Counter->SetName(design.CounterName);
    Counter->SetParent(Panel1);
    Counter->SetAutoSize(false);
    Counter->SetAlignment(taCenter);
    Counter->SetBorderStyle(sbsSunken);
    Counter->SetBounds(10, 12, 75, 19);
    Counter->SetCaption("0");
    SamplesLabel = new TLabel(this);
    SamplesLabel->SetName(design.SamplesLabelName);
    SamplesLabel->SetParent(Panel1);
    SamplesLabel->SetCaption("Samples");
    SamplesLabel->SetLeft(26);
    SamplesLabel->SetTop(36);
    RefreshButton = MakeButton(this, Panel1, design.RefreshName, "Refresh", 64);
    int top = 96;
    if (design.SetName) {
        SetButton = MakeButton(this, Panel1, design.SetName, design.SetName == std::string("EditButton") ? "Edit" : "Set",
                               top);
        SetButton->SetVisible(false);
    }
    AddButton = MakeButton(this, Panel1, design.AddName, "Add", top);
    DeleteButton = MakeButton(this, Panel1, design.DeleteName, "Delete", top + 32);
    CloseButton = MakeButton(this, Panel1, "CloseButton", "Close", top + 64);

    Panel2 = new TPanel(this);
    Panel2->SetName("Panel2");
    Panel2->SetParent(this);
    Panel2->SetCaption("");
    Panel2->SetBevelOuter(bvNone);
    Panel2->SetAlign(alClient);
    ListView1 = new TListView(this);
    ListView1->SetName("ListView1");
    ListView1->SetParent(Panel2);
    ListView1->SetViewStyle(vsReport);
    ListView1->SetRowSelect(true);
    ListView1->SetReadOnly(true);
    ListView1->SetGridLines(true);
    ListView1->SetHideSelection(false);
    ListView1->SetHeight(design.ListHeight);
    ListView1->SetAlign(alTop);
    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetName("StatusBar1");
    StatusBar1->SetParent(Panel2);
    StatusBar1->SetAlign(alBottom);
    StatusBar1->Panels()->Add()->SetWidth(50);
    pnl1 = new TPanel(this);
    pnl1->SetName("pnl1");
    pnl1->SetParent(Panel2);
    pnl1->SetCaption("");
    pnl1->SetBevelOuter(bvNone);
    pnl1->SetAlign(alClient);

    grpProfile = new TGroupBox(this);
    grpProfile->SetName("grpProfile");
    grpProfile->SetParent(pnl1);
    grpProfile->SetCaption("Profile");
    grpOption = new TGroupBox(this);
    grpOption->SetName("grpOption");
    grpOption->SetParent(pnl1);
    grpOption->SetCaption("Option");
    grpOther = new TGroupBox(this);
    grpOther->SetName("grpOther");
    grpOther->SetParent(pnl1);
    grpOther->SetCaption("Other");

    IdEdit = AddEdit(grpProfile, design.IdEditName, 130, 20, 60);
    edtProfileName = AddEdit(grpProfile, "edtProfileName", 130, 48, 180);
    cbbRowStatus = AddCombo(grpOther, "cbbRowStatus", 130, 0);
    cbbRowStatus->SetVisible(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    RefreshButton->OnClick = [this](TObject* s) { RefreshClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem* i, TItemChange c) { ListView1Change(s, i, c); };
}

TAclProfileForm::~TAclProfileForm() = default;

void TAclProfileForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TBasicForm::AfterConstruction();
}

TLabel* TAclProfileForm::AddLabel(TWinControl* parent, const std::string& caption, int left, int top,
                                  const std::string& name) {
    auto* l = new TLabel(this);
    if (!name.empty()) l->SetName(name);
    l->SetParent(parent);
    l->SetCaption(caption);
    l->SetLeft(left);
    l->SetTop(top + 3);
    return l;
}

TEdit* TAclProfileForm::AddEdit(TWinControl* parent, const std::string& name, int left, int top, int width) {
    auto* e = new TEdit(this);
    e->SetName(name);
    e->SetParent(parent);
    e->SetBounds(left, top, width, 21);
    return e;
}

TComboBox* TAclProfileForm::AddCombo(TWinControl* parent, const std::string& name, int left, int top, int width) {
    auto* c = new TComboBox(this);
    c->SetName(name);
    c->SetParent(parent);
    c->SetStyle(csDropDownList);
    c->SetBounds(left, top, width, 21);
    return c;
}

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
    EntriesEdit->SetEnabled(false);
    EntriesEdit->SetColor(clMenu);
    auto* rowLabel = AddLabel(grpOther, "Row Status", 10, top + 28);
    rowLabel->SetVisible(false);
    cbbRowStatus->SetTop(top + 28);
}

void TAclProfileForm::BindInOrder(std::vector<TAclBinding> rows) {
    std::sort(rows.begin(), rows.end(), [](const TAclBinding& a, const TAclBinding& b) { return a.Var < b.Var; });
    for (const TAclBinding& row : rows) {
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
    if (combo) combo->SetItemIndex(index);
}

void TAclProfileForm::FormCreate(TObject* /*Sender*/) {
    try {
        Request = Frame.AddRequest(Design.Table, MVT_UMV, 1);
        Request->Mode = 0;
        FieldCount = Request->Request.VarList.GetCount();
        Request->BindListView(ListView1, true);
        BindVariables();
        Frame.SetStatusBar(StatusBar1);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, Counter);
        Request->Mode = 0;
        InitialSelections();
        Frame.StartRead(Request);
        FitColumns();
        ResetEditor();
    } catch (const std::exception& e) {
        ResetEditor();
        ShowStatusText(e.what());
    }
}

void TAclProfileForm::FormClose(TObject* /*Sender*/, TCloseAction& Action) {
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
    if (TFeatureFrame::IsBusy(Request)) {
        BusyRefusal();
        return;
    }
    if (!CheckAdd()) return;
    WriteProfile();
}

void TAclProfileForm::WriteProfile() {
    std::string failure;
    try {
        std::vector<int> leaveOut;
        LeaveOut(leaveOut);
        Frame.CreateRow(Request, RowStatusIndex, cbbRowStatus, kCreateAndGoDestroy, leaveOut, false);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // The marks are gone; the list is read again whatever the write did.
    try {
        Frame.StartRead(Request);
    } catch (const std::exception& e) {
        if (failure.empty()) failure = e.what();
    }
    ResetEditor();
    if (!failure.empty()) ShowStatusText(failure);
}

void TAclProfileForm::DeleteClick(TObject* /*Sender*/) {
    if (!Idle()) return;
    // Without an ID there is no row to address: nothing is sent.
    if (IdEdit->Text().empty()) return;
    try {
        Frame.DeleteRow(Request, RowStatusIndex, cbbRowStatus, kCreateAndGoDestroy, false);
        Frame.StartRead(Request);
        ResetEditor();
    } catch (const std::exception& e) {
        ResetEditor();
        ShowStatusText(e.what());
    }
}

void TAclProfileForm::CloseButtonClick(TObject* /*Sender*/) { Close(); }

void TAclProfileForm::ListView1Click(TObject* /*Sender*/) {
    if (ListView1->Selected())
        SelectedMode();
    else
        ResetEditor();
}

void TAclProfileForm::ListView1Change(TObject* /*Sender*/, TListItem* /*Item*/, TItemChange /*Change*/) {
    MakeReadOnly();
    UpdateCounter();
}

void TAclProfileForm::MakeReadOnly() {
    if (EntriesEdit) SetReadOnly(EntriesEdit);
    if (cbbOwner) SetReadOnly(cbbOwner);
}

void TAclProfileForm::LeaveOutDisabledAndNone(std::vector<int>& vars) {
    for (int i = 1; i < ValueControls->Count(); ++i) {
        if (i == RowStatusIndex) continue;
        auto* c = static_cast<TControl*>(ValueControls->Items(i));
        if (!c) continue;
        auto* combo = dynamic_cast<TComboBox*>(c);
        if (!c->Enabled() || (combo && (combo->Text() == "none" || combo->Text() == "other"))) vars.push_back(i);
    }
}

void TAclProfileForm::SetModeButtons(bool addMode) {
    if (SetButton) SetButton->SetEnabled(!addMode);
    AddButton->SetEnabled(addMode);
    DeleteButton->SetEnabled(!addMode);
    IdEdit->SetEnabled(addMode);
    edtProfileName->SetEnabled(addMode);
}

std::string TAclProfileForm::CellText(int row, int varIndex) const {
    TListItem* item = ListView1->Items()->Item(row);
    if (varIndex == 0) return item->Caption();
    TStrings* cells = item->SubItems();
    return varIndex - 1 < cells->Count() ? cells->Strings(varIndex - 1) : std::string();
}

bool TAclProfileForm::IsListed(int varIndex, const std::string& text) const {
    for (int row = 0; row < ListView1->Items()->Count(); ++row)
        if (CellText(row, varIndex) == text) return true;
    return false;
}

void TAclProfileForm::ShowStatusText(const std::string& text) { StatusBar1->Panels()->Items(0)->SetText(text); }

void TAclProfileForm::UpdateCounter() { Frame.UpdateSampleCounter(); }

bool TAclProfileForm::Refuse(const std::string& message, TWinControl* focus) {
    if (focus && focus->Enabled()) SetActiveControl(focus);
    ShowMessage(message);
    return false;
}
