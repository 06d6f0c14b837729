/*
 * Shows the syslog server table in a report list view and lets the user refresh it, edit the
 * selected row or add one in the edit dialog, and delete the selected row. The constructor lays
 * out the controls and hooks the events, while FormCreate creates the dialog, binds each table
 * column to one of the dialog's controls, reads the table once and widens the columns. Edit, Add
 * and Delete all go through the one shared FRequest, and the bound dialog controls carry the
 * values between the list and the device. Edit and Delete are enabled only while a row is
 * selected. Closing releases the dialog and the request before the window frees itself.
 */
#include "forms/l3sys/SystemLogHostUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l3sys/LogHostEditUnit.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_systemlogunit.h"
#include "vcl/Dialogs.h"

TSystemLogHostForm* SystemLogHostForm = nullptr;

using namespace layout;

namespace {
using namespace sysloghost;
// Position of the IP address among a row's subitems: the index sits in the caption, as FindRow
// reads it, so Facility is subitem 0 and AddressVar (7) lands at 6.
const int AddressCell = 6;
const char* const Title = "System Log Server Table";

// Only ASCII A to Z change, so "FE80::A" becomes "fe80::a" and every other byte stays as it is.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}
} // namespace

// No request exists yet when the events are hooked here, so the handlers below check FRequest or
// the dialog before using them.
TSystemLogHostForm::TSystemLogHostForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(SystemLogHostVarDefs, Columns);
    SetName("SystemLogHostForm");
    SetCaption(Title);
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    SetClientWidth(820);
    SetClientHeight(260);
    ListView1 = ReportList(this, this, "ListView1", 8, 8, 710, 220);
    GetButton = layout::Button(this, this, "GetButton", "Refresh", 732, 8);
    EditButton = layout::Button(this, this, "EditButton", "Edit", 732, 38);
    AddButton = layout::Button(this, this, "AddButton", "Add", 732, 68);
    DeleteButton = layout::Button(this, this, "DeleteButton", "Delete", 732, 98);
    Button1 = layout::Button(this, this, "Button1", "Close", 732, 128);
    StaticText1 = SampleCounter(this, this, "StaticText1Label", "StaticText1", 732, 782, 162);
    StatusBar1 = layout::StatusBar(this, this);
    // Panel 0 spans the full client width of 820, so the status text is not cut off.
    StatusBar1->Panels()->Items(0)->SetWidth(820);
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    ListView1->OnDblClick = [this](TObject* s) { ListView1DblClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool b) { ListView1SelectItem(s, i, b); };
}

TSystemLogHostForm::~TSystemLogHostForm() {
    // The opener forgets the window only after its modal loop; the dialog
    // must never reach a window that is gone.
    if (SystemLogHostForm == this) SystemLogHostForm = nullptr;
}

// The dialog is created before the request because every column below binds to one of its
// controls.
void TSystemLogHostForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.BindSampleCounter(ListView1, StaticText1);
    Frame.Guard([&] {
        LogHostEditForm = new TLogHostEditForm(this);
        Frame.AdoptDialog(LogHostEditForm, &LogHostEditForm);
        FRequest = Frame.AddRequest(SystemLogHostVarDefs, MVT_UMV, 1);
        FRequest->BindListView(ListView1, true);
        TLogHostEditForm* d = LogHostEditForm;
        FRequest->BindComboBox(IndexVar, d->cbxIndex);
        FRequest->BindComboBox(FacilityVar, d->FacComboBox);
        FRequest->BindComboBox(SeverityVar, d->SevComboBox);
        FRequest->BindEdits(PortVar, "%i{l5}", d->PortEdit);
        FRequest->BindComboBox(StateVar, d->StateComboBox);
        FRequest->BindComboBox(StatusVar, d->RowComboBox);
        FRequest->BindComboBox(AddressTypeVar, d->AddressTypeComboBox);
        FRequest->BindEdits(AddressVar, "%s", d->IPAddrEdit);
        Frame.ReportTo(FRequest);
        FRequest->Get();
        // The read has made the columns: room for the option names.
        const int widths[] = {150, 65, 95, 65, 70, 75, 90, 95};
        TListColumns* columns = ListView1->Columns();
        // Stops at whichever comes first, the column count or eight, so fewer columns leave widths
        // unused and any extra columns keep their own width.
        for (int i = 0; i < columns->Count() && i < 8; ++i)
            columns->Items(i)->SetWidth(widths[i]);
    });
    // Nothing is selected right after the read, so Edit and Delete start disabled.
    DisableRowButtons();
}

void TSystemLogHostForm::DisableRowButtons() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

void TSystemLogHostForm::GetButtonClick(TObject*) {
    // A refresh while the request is busy is dropped rather than queued, and the row buttons stay
    // off until a row is picked again.
    if (!FRequest || TFeatureFrame::IsBusy(FRequest)) return;
    Frame.Guard([&] { FRequest->Get(); });
    DisableRowButtons();
}

// Both Edit and double-click come here, and it returns silently when no row is selected or the
// dialog is gone.
void TSystemLogHostForm::ShowLogHostEditDialog() {
    TListItem* row = ListView1->Selected();
    if (!row || !LogHostEditForm) return;
    Frame.Guard([&] {
        // The dialog shows the selected row, also after an Add left its
        // own values in the bound controls.
        FRequest->ListViewSelectItem(ListView1, row, true);
        // The mode and caption are set before ShowModal, so the dialog opens as an editor of the
        // selected row.
        LogHostEditForm->Mode = TLogHostEditForm::EditMode;
        LogHostEditForm->SetCaption(RowEditorCaption(Title, false));
        LogHostEditForm->ShowModal();
    });
}

void TSystemLogHostForm::EditButtonClick(TObject*) {
    ShowLogHostEditDialog();
}

void TSystemLogHostForm::ListView1DblClick(TObject*) {
    ShowLogHostEditDialog();
}

// Add needs no selection, only the dialog.
void TSystemLogHostForm::AddButtonClick(TObject*) {
    if (!LogHostEditForm) return;
    Frame.Guard([&] {
        LogHostEditForm->Mode = TLogHostEditForm::AddMode;
        LogHostEditForm->SetCaption(RowEditorCaption(Title, true));
        LogHostEditForm->ShowModal();
    });
    // The window may be closing once the modal dialog returns, so the buttons are touched only
    // while it is not.
    if (!Frame.Closing()) DisableRowButtons();
}

void TSystemLogHostForm::DeleteButtonClick(TObject*) {
    if (!FRequest) return;
    // With no selection the user is told, and the buttons and counter are brought back in line
    // with the empty selection.
    if (!ListView1->Selected()) {
        ShowMessage("Choose the item first.");
        if (Frame.Closing()) return;
        DisableRowButtons();
        Frame.UpdateSampleCounter();
        return;
    }
    if (TFeatureFrame::IsBusy(FRequest)) {
        ShowMessage("Get data not complete");
        return;
    }
    Frame.Guard([&] {
        std::vector<int> leaveOut;
        // Every column from Facility to Address except Row Status is left out, so only Index and
        // Row Status take part in the write.
        for (int i = FacilityVar; i <= AddressVar; ++i)
            if (i != StatusVar) leaveOut.push_back(i);
        // Puts the destroy value into the dialog's Row Status combo, and the write sends that
        // value.
        SelectStatusValue(FRequest, StatusVar, LogHostEditForm->RowComboBox, kCreateAndGoDestroy.Destroy);
        Frame.Write(FRequest, TWrite::Settings().LeaveOut(leaveOut).ReadIfSent());
    });
    // The write may have started closing the window, so the controls are not touched after it.
    if (Frame.Closing()) return;
    DisableRowButtons();
    Frame.UpdateSampleCounter();
}

// Goes by the list's current selection, not by the event's arguments, so both buttons always match
// what is selected now.
void TSystemLogHostForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    const bool selected = ListView1->Selected() != nullptr;
    EditButton->SetEnabled(selected);
    DeleteButton->SetEnabled(selected);
}

// Linear scan with exact caption comparison; the first match wins.
TListItem* TSystemLogHostForm::FindRow(const std::string& index) const {
    TListItems* items = ListView1->Items();
    for (int i = 0; i < items->Count(); ++i)
        if (items->Item(i)->Caption() == index) return items->Item(i);
    return nullptr;
}

// A null row, or one with too few subitems to hold the address cell, counts as no match.
bool TSystemLogHostForm::IsAddressOf(TListItem* row, const std::string& address) {
    // Hexadecimal digits name the same address in either case.
    return row && row->SubItems()->Count() > AddressCell &&
           Lower(row->SubItems()->Strings(AddressCell)) == Lower(address);
}

bool TSystemLogHostForm::HasAddress(const std::string& address) const {
    TListItems* items = ListView1->Items();
    for (int i = 0; i < items->Count(); ++i)
        if (IsAddressOf(items->Item(i), address)) return true;
    return false;
}

// Closing is always allowed; the dialog and request are let go here, and FRequest is nulled so any
// later handler sees no request.
void TSystemLogHostForm::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = true;
    Frame.ReleaseDialogs();
    Frame.Close(ListView1);
    FRequest = nullptr;
}

// caFree frees the window after closing, and the destructor then clears the global pointer.
void TSystemLogHostForm::FormClose(TObject*, TCloseAction& Action) {
    ListView1->SetSelected(nullptr);
    Action = caFree;
}

void TSystemLogHostForm::Button1Click(TObject*) {
    Close();
}
