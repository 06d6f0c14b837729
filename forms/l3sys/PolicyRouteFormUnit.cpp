/*
 * Runs the policy route table window. One multi-row SNMP request fills the list view, and the
 * name, profile, access and next-hop edits plus the row status combo are bound to its columns.
 * FormCreate builds the request through Frame and starts the first read. Clicking a row enables
 * the value edits and locks the name as the key. Set, Add and Delete each pass Frame.Admit before
 * writing and clear the editors afterwards, and Refresh clears them before reading again.
 * FormClose hands the list view to Frame.Close and then drops Request.
 */
#include "forms/l3sys/PolicyRouteFormUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "mibdefs/Oid_policyroute.h"
#include "vcl/Dialogs.h"

TPolicyRouteForm* PolicyRouteForm = nullptr;

namespace {

// Shared by the Set, Add and Delete checks; Refresh passes its own text with an empty second
// argument instead.
const char* const NotComplete = "Get data not complete";

} // namespace

TPolicyRouteForm::TPolicyRouteForm(TComponent* AOwner) : TForm(AOwner), Frame(this) {
    SetCaption("Policy Route Table");
    SetPosition(poMainFormCenter);
    SetClientWidth(600);
    SetClientHeight(360);
    StatusBar1 = layout::StatusBar(this, this);
    StatusBar1->Panels()->Items(0)->SetWidth(500);
    // CountedColumn places the six buttons in the order listed, stores each one through the
    // pointer paired with it, and returns the count text and its samples label.
    const layout::TCountedColumn column =
        layout::CountedColumn(this, layout::kLayer3Column, "StaticText1", "SamplesLabel",
                              {{&RefreshButton, "RefreshButton", "Refresh"},
                               {&SetButton, "SetButton", "Set"},
                               {&AddButton, "AddButton", "Add"},
                               {&DeleteButton, "DeleteButton", "Delete"},
                               {&StopButton, "StopButton", "Stop"},
                               {&CloseButton, "CloseButton", "Close"}});
    StaticText1 = column.Counter;
    // The count stands alone above the buttons.
    column.Samples->SetVisible(false);
    // The left panel fills what the button column leaves. Inside it the list sits on top, the
    // splitter below it, and Panel2 takes the remaining height.
    auto* left = layout::Place<TPanel>(this, this, "Panel3", 0, 0, 504, 341);
    left->SetAlign(alClient);
    left->SetBevelOuter(bvNone);
    ListView1 = layout::Place<TListView>(this, left, "ListView1", 0, 0, 504, 208);
    ListView1->SetAlign(alTop);
    Splitter1 = layout::Place<TSplitter>(this, left, "Splitter1", 0, 208, 504, 3);
    Splitter1->SetAlign(alTop);
    Splitter1->SetHeight(3);
    Panel2 = layout::Place<TPanel>(this, left, "Panel2", 0, 211, 504, 130);
    Panel2->SetAlign(alClient);
    Panel2->SetBevelOuter(bvNone);
    // Row k puts its label at y 12 + 24k and its edit 4 pixels higher at 8 + 24k, so for the next
    // hop (k = 3) the label is at 84 and the edit at 80.
    const auto row = [this](int k, const char* label, const char* caption, const char* name) {
        layout::Label(this, Panel2, label, caption, 12, 12 + 24 * k);
        return layout::Place<TEdit>(this, Panel2, name, 110, 8 + 24 * k, 150, 21);
    };
    NameEdit = row(0, "Label1", "Name", "NameEdit");
    PIDEdit = row(1, "Label2", "Profile ID", "PIDEdit");
    AIDEdit = row(2, "Label3", "Access ID", "AIDEdit");
    HopEdit = row(3, "Label4", "Next Hop", "HopEdit");
    layout::Label(this, Panel2, "Label5", "Row Status", 290, 12);
    StateComboBox = layout::Place<TComboBox>(this, Panel2, "StateComboBox", 370, 8, 120, 21);
    // A drop-down list accepts only its listed entries, never typed text.
    StateComboBox->SetStyle(csDropDownList);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    RefreshButton->OnClick = [this](TObject* s) { RefreshButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ScaleDesignedForm(this);
    // Starts as not finished; in this file only StopButtonClick sets it to true.
    Frame.ReadFinished = false;
    Frame.SetStatusBar(StatusBar1);
}

// Only the three value edits change and the name edit is left as it is; a disabled edit is greyed
// with the menu colour.
void TPolicyRouteForm::EnableValueEdits(bool enabled) {
    for (TEdit* e : {PIDEdit, AIDEdit, HopEdit}) {
        e->SetEnabled(enabled);
        e->SetColor(enabled ? clWindow : clMenu);
    }
}

// Also empties the name edit, but leaves the row status combo untouched.
void TPolicyRouteForm::ClearPolicyEditors() {
    for (TEdit* e : {NameEdit, PIDEdit, AIDEdit, HopEdit})
        e->SetText("");
    EnableValueEdits(false);
    Frame.UpdateSampleCounter();
}

void TPolicyRouteForm::FormCreate(TObject*) {
    const bool ok = Frame.Guard([this] {
        Request = Frame.AddRequest(PolicyRouteVarDefs, MVT_UMV, 1);
        Request->BindListView(ListView1, true);
        layout::WidenColumns(ListView1, 110);
        Request->BindEdits(PrName, "%s", NameEdit);
        Request->BindEdits(PrProfile, "%i{n1x14l2}", PIDEdit);
        Request->BindEdits(PrAccess, "%i{n1x128l3}", AIDEdit);
        Request->BindEdits(PrNextHop, "%s{I}", HopEdit);
        Request->BindComboBox(PrStatus, StateComboBox);
        // A value its edit refuses stays typed, named; a write checks again.
        NameFields(Request, {{PIDEdit, "Profile ID"}, {AIDEdit, "Access ID"}, {HopEdit, "Next Hop"}});
        Frame.ReportTo(Request);
        Frame.UseReadFlag(Request);
        // A failed write shows the library's box as well as setting the flag.
        Request->OnSetResult = Frame.WriteResultHandler();
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    // The value edits are disabled only when the whole setup inside Guard succeeded; the Set
    // button is disabled either way, since no row is selected yet.
    if (ok) EnableValueEdits(false);
    SetButton->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TPolicyRouteForm::ListView1Click(TObject*) {
    // Set and Delete need a row and Add needs none, so exactly one of the two groups is enabled.
    const bool selected = ListView1->Selected() != nullptr;
    SetButton->SetEnabled(selected);
    DeleteButton->SetEnabled(selected);
    AddButton->SetEnabled(!selected);
    // With no selection the editors are emptied first; EnableValueEdits then repeats the disable
    // for that case.
    if (!selected) ClearPolicyEditors();
    EnableValueEdits(selected);
    // The selected row's name is its key: a Set writes that row.
    Frame.LockKeys(selected, {NameEdit});
}

void TPolicyRouteForm::ListView1Change(TObject*) {
    Frame.UpdateSampleCounter();
}

void TPolicyRouteForm::RefreshButtonClick(TObject*) {
    // The editors are cleared before the read so no stale row remains, and Set stays off until a
    // row is clicked again.
    if (!Frame.Admit(Request, "Get data not complete!", "")) return;
    ClearPolicyEditors();
    SetButton->SetEnabled(false);
    Frame.Guard([this] { Frame.StartRead(Request); });
    Frame.UpdateSampleCounter();
}

void TPolicyRouteForm::StopButtonClick(TObject*) {
    Frame.Stop(Request);
    // The window is idle at once; the stopped walk ends at its next answer.
    Frame.ReadFinished = true;
}

bool TPolicyRouteForm::RecheckValueEdits() {
    // Each edit is checked on its own and the loop stops at the first refusal. With PIDEdit empty
    // and AIDEdit refused, PIDEdit is skipped, false is returned and HopEdit is never checked.
    for (TEdit* e : {PIDEdit, AIDEdit, HopEdit})
        if (!e->Text().empty() && !RecheckFields(Request, {e})) return false;
    return true;
}

void TPolicyRouteForm::SetButtonClick(TObject*) {
    // The checks short-circuit in order, so without a selection neither the admit message nor any
    // recheck appears.
    if (!ListView1->Selected() || !Frame.Admit(Request, NotComplete) || !RecheckValueEdits()) return;
    Frame.Guard([this] { Frame.Write(Request, TWrite::Settings()); });
    // The editors are cleared whether or not the write inside Guard succeeded.
    ClearPolicyEditors();
}

void TPolicyRouteForm::AddButtonClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete) || !RecheckValueEdits()) return;
    std::vector<int> leaveOut;
    // An empty value edit is left out of the new row's write, so only typed values are sent with
    // it.
    if (PIDEdit->Text().empty()) leaveOut.push_back(PrProfile);
    if (AIDEdit->Text().empty()) leaveOut.push_back(PrAccess);
    if (HopEdit->Text().empty()) leaveOut.push_back(PrNextHop);
    Frame.Guard([&] {
        // The fourth status entry is selected inside Guard, right before the write reads the
        // combo.
        StateComboBox->SetItemIndex(3);
        Frame.Write(Request, TWrite::Settings().LeaveOut(leaveOut));
    });
    ClearPolicyEditors();
}

void TPolicyRouteForm::DeleteButtonClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, NotComplete)) return;
    // The delete goes through the row status column, using StateComboBox for its value.
    Frame.Guard([this] { Frame.Write(Request, TWrite::Delete(PrStatus, StateComboBox)); });
    ClearPolicyEditors();
}

void TPolicyRouteForm::CloseButtonClick(TObject*) {
    Close();
}

void TPolicyRouteForm::FormClose(TObject*, TCloseAction&) {
    // Frame is closed while Request still points at the request; only then is the pointer dropped.
    Frame.Close(ListView1);
    Request = nullptr;
}
