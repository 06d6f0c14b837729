/*
 * Supplies the shared behaviour of the private VLAN forms, shaped by a TPrivateVLANShape.
 * BeginLayout sets up the window and the list, and EndLayout adds a hidden row-status combo, a red
 * note, a page control and the button column. FormCreate makes one request with the shape's
 * definitions and key count, binds the list, the fields from BindFields and the row status, and
 * reads. Add, Edit and Delete each pass Frame.Admit, then write a create, active settings or
 * destroy that rereads on success, and ResetEntry returns the editor to add mode. The key edits in
 * Entries are locked while a row is selected.
 */
#include "forms/l2/PrivateVLANFormBase.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"

// Only the shape is stored here; BeginLayout and EndLayout build the controls.
TPrivateVLANFormBase::TPrivateVLANFormBase(TComponent* AOwner, const TPrivateVLANShape& shape)
    : TForm(AOwner), FShape(shape) {}

void TPrivateVLANFormBase::BeginLayout() {
    using namespace layout;
    SetName(FShape.Name);
    SetCaption(FShape.Caption);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(FShape.Width);
    SetHeight(FShape.Height);
    lvData = ReportList(this, this, "lvData", 8, 8, 536, 150);
}

void TPrivateVLANFormBase::EndLayout(const char* statusName, int statusLeft, int statusWidth,
                                     const char* note, int pagesWidth, int pagesHeight) {
    using namespace layout;
    // The combo stays hidden, and the Create, Delete and SelectStatusValue calls set its row
    // status.
    RowStatusCombo = Combo(this, this, statusName, statusLeft, 182, statusWidth);
    RowStatusCombo->SetVisible(false);
    lblNote = Label(this, this, "lblNote", note, 8, 208);
    lblNote->Font()->SetColor(clRed);
    lblNote->Font()->SetStyle(fsBold);
    pgcData = Place<TPageControl>(this, this, "pgcData", 8, 226, pagesWidth, pagesHeight);

    btnRefresh = Button(this, this, "btnRefresh", "Refresh", 556, 8);
    btnSet = Button(this, this, "btnSet", "Add", 556, 40);
    btnEdit = Button(this, this, "btnEdit", "Edit", 556, 72);
    // Edit stays disabled until a row is selected.
    btnEdit->SetEnabled(false);
    btnDel = Button(this, this, "btnDel", "Delete", 556, 104);
    btnClose = Button(this, this, "btnClose", "Close", 556, 136);
    lblSample = Label(this, this, "lblSample", "Sample", 556, 170);
    txtCount = Counter(this, this, "txtCount", 606, 170);
    statBar = StatusBar(this, this, "statBar");

    btnRefresh->OnClick = [this](TObject* s) { btnRefreshClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    btnDel->OnClick = [this](TObject* s) { btnDelClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    lvData->OnClick = [this](TObject* s) { lvDataClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TPrivateVLANFormBase::AfterConstruction() {
    // The form is scaled before the base class's step runs.
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TPrivateVLANFormBase::FormCreate(TObject*) {
    Frame.SetStatusBar(statBar);
    // The request is made outside the guard and is then passed to Guard as its second argument.
    Request = Frame.AddRequest(FShape.Defs, MVT_UMV, FShape.KeyCount);
    Frame.Guard(
        [&] {
            Request->BindListView(lvData, true);
            BindFields();
            Request->BindComboBox(FShape.RowStatus, RowStatusCombo);
            Frame.ReportTo(Request);
            Frame.UseReadFlag(Request);
            Frame.BindSampleCounter(lvData, txtCount);
            Frame.StartRead(Request);
        },
        Request);
    // Edit and Delete start disabled, and the subclass's EntryReset runs after the first read has
    // started.
    Frame.UpdateSampleCounter();
    btnEdit->SetEnabled(false);
    btnDel->SetEnabled(false);
    EntryReset();
}

void TPrivateVLANFormBase::ResetEntry() {
    // The emptied key edits no longer show a row: a click selects it afresh.
    lvData->SetSelected(nullptr);
    btnEdit->SetEnabled(false);
    btnDel->SetEnabled(false);
    btnSet->SetEnabled(true);
    // Each key edit is unlocked and emptied so a new row can be typed.
    for (TEdit* e : Entries) {
        e->SetEnabled(true);
        Frame.EmptyEdits({e});
    }
    Frame.UncheckPortPages();
    EntryReset();
    Frame.UpdateSampleCounter();
}

void TPrivateVLANFormBase::btnRefreshClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.StartRead(Request); });
    // The editor is reset after the read starts, whether or not the guarded step finished.
    ResetEntry();
}

void TPrivateVLANFormBase::btnSetClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    // The subclass's checks run first, and a failure stops before any write.
    if (!AddChecksPass()) return;
    Frame.Guard(
        [&] {
            // The shape's AddLeaveOut columns are left out of the create write.
            Frame.Write(Request, TWrite::Create(FShape.RowStatus, RowStatusCombo)
                                     .LeaveOut(FShape.AddLeaveOut)
                                     .RereadOnSuccess());
        },
        Request);
    ResetEntry();
}

void TPrivateVLANFormBase::btnEditClick(TObject*) {
    if (!lvData->Selected() || !Frame.Admit(Request, "")) return;
    Frame.Guard(
        [&] {
            // The row status is set to the active value so that the settings write carries it.
            SelectStatusValue(Request, FShape.RowStatus, RowStatusCombo, kCreateAndGoDestroy.Active);
            Frame.Write(Request, TWrite::Settings().RereadOnSuccess());
        },
        Request);
    ResetEntry();
}

void TPrivateVLANFormBase::btnDelClick(TObject*) {
    if (!lvData->Selected() || !Frame.Admit(Request, "")) return;
    Frame.Guard(
        [&] { Frame.Write(Request, TWrite::Delete(FShape.RowStatus, RowStatusCombo).RereadOnSuccess()); },
        Request);
    ResetEntry();
}

void TPrivateVLANFormBase::btnCloseClick(TObject*) {
    Close();
}

void TPrivateVLANFormBase::lvDataClick(TObject*) {
    // For example, a selected row enables Edit and Delete, disables Add, locks the key edits and
    // calls RowChosen; with no selection, ResetEntry runs instead.
    const bool selected = lvData->Selected() != nullptr;
    btnEdit->SetEnabled(selected);
    btnDel->SetEnabled(selected);
    btnSet->SetEnabled(!selected);
    for (TEdit* e : Entries)
        e->SetEnabled(!selected);
    if (selected)
        RowChosen();
    else
        ResetEntry();
}

// Action is left as given, and clearing Request stops later use by the handlers.
void TPrivateVLANFormBase::FormClose(TObject*, TCloseAction&) {
    Frame.Close(lvData);
    Request = nullptr;
}
