/*
 * Builds and runs the per-VLAN port security form. The constructor lays out the controls and wires
 * the handlers. FormCreate then makes one request over the VLAN table, binds the list, VLAN ID
 * text, limit edit and clear combo to its columns, and starts a read. A row click fills the
 * editor, and this code maps a limit of -1 onto the No Limit box. Set checks the typed limit,
 * writes the settings with a blocking write, and rereads only while the form still exists and is
 * not closing. Stop and Close stop the walk, and FormClose releases the list and the request and
 * frees the form.
 */
#include "forms/l2/PortSecurityVLANTableFormUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l2/PortSecurityGlobalSettingsFormUnit.h"
#include "forms/l2/TypedEditCheck.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_portsecurity.h"
#include "platform/SysUtils.h"
#include "vcl/Dialogs.h"

namespace {

// Columns of PortSecurityVLANTableVarDefs.
enum {
    // These values are passed as column indexes to the Bind calls in FormCreate, so their order
    // must follow the variable definitions.
    VarVLANID,
    VarMaxLearnAddress,
    VarClearControl,
};

} // namespace

using namespace layout;

TPortSecurityVLANTableForm* PortSecurityVLANTableForm = nullptr;

TPortSecurityVLANTableForm::TPortSecurityVLANTableForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("PortSecurityVLANTableForm");
    SetPosition(poMainFormCenter);
    SetWidth(470);
    SetHeight(400);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    RefreshButton = buttons.Button(0, "RefreshButton", "Refresh");
    SetButton = buttons.Button(1, "SetButton", "Set");
    StopButton = buttons.Button(2, "StopButton", "Stop");
    CloseButton = buttons.Button(3, "CloseButton", "Close");
    StaticText1 = buttons.SampleBox(4, "StaticText1");
    EditorPanel = Panel(this, this, "EditorPanel", alBottom, 104);
    VIDLabel = Label(this, EditorPanel, "VIDLabel", "VLAN ID", 12, 12);
    VIDText = Shown(this, EditorPanel, "VIDText", 180, 10, 60);
    VIDText->SetBorderStyle(sbsSunken);
    Label(this, EditorPanel, "LimitLabel", "Max. Learn Address (0-3328)", 12, 44);
    MaxLearnAddressEdit = Edit(this, EditorPanel, "MaxLearnAddressEdit", 180, 41, 60);
    CBoxNolimit = Box(this, EditorPanel, "CBoxNolimit", "No Limit", 248, 43, 80);
    Label(this, EditorPanel, "ClearLabel", "Clear Control", 12, 76);
    Clearcbx = Combo(this, EditorPanel, "Clearcbx", 180, 73, 100);
    ListView1 = ReportList(this, this, "ListView1", alClient);
    // Starts false here; StopButtonClick sets it to true.
    Frame.ReadFinished = false;

    // Each handler is a lambda that captures this and forwards to the member of the same name.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    RefreshButton->OnClick = [this](TObject* s) { RefreshButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    CBoxNolimit->OnClick = [this](TObject* s) { CBoxNolimitClick(s); };
}

void TPortSecurityVLANTableForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.BindSampleCounter(ListView1, StaticText1);
    SetButton->SetEnabled(false);
    VIDLabel->SetEnabled(false);
    Frame.Guard([&] {
        FRequest = Frame.AddRequest(PortSecurityVLANTableVarDefs, MVT_UMV, 1);
        // A limit out of range stays typed, refused again before a write.
        FRequest->Constraint->KeepRefusedText = true;
        // The list view binding comes first, so a clicked row can feed the bound VLAN ID text,
        // limit edit and clear combo.
        FRequest->BindListView(ListView1, true);
        FRequest->BindStaticText(VarVLANID, VIDText);
        // With KeepRefusedText set, text this format refuses stays in the edit, and SetButtonClick
        // rechecks it through TypedTextsAccepted.
        FRequest->BindEdits(VarMaxLearnAddress, "%i{n0x3328l4}", MaxLearnAddressEdit);
        FRequest->BindComboBox(VarClearControl, Clearcbx);
        Frame.UseReadFlag(FRequest);
        FRequest->OnSetResult = Frame.WriteResultHandler();
        // The read starts only after every binding and the result handler are in place, so the
        // first rows reach all the bound controls.
        Frame.StartRead(FRequest);
        Frame.ReportTo(FRequest);
    });
    // Runs outside the guard, so the counter is refreshed even when the setup above stopped early.
    Frame.UpdateSampleCounter();
    SetCaption("Port Security VLAN Table: " + AgentIpText);
}

void TPortSecurityVLANTableForm::RefreshButtonClick(TObject*) {
    // After Stop the stopped walk ends first; the gate waits for it.
    if (!FRequest || !Frame.Admit(FRequest, "Get data not complete.")) return;
    // The editor is cleared before the reread: Set stays disabled and VLAN ID stays blank until a
    // row is chosen again.
    SetButton->SetEnabled(false);
    VIDText->SetCaption(" ");
    CBoxNolimit->SetChecked(false);
    Frame.Guard([&] { Frame.StartRead(FRequest); });
    Frame.UpdateSampleCounter();
}

void TPortSecurityVLANTableForm::ListView1Click(TObject*) {
    // With no row selected, Set is disabled and No Limit is cleared, while the limit edit keeps
    // its text.
    if (!ListView1->Selected()) {
        SetButton->SetEnabled(false);
        CBoxNolimit->SetChecked(false);
        return;
    }
    SetButton->SetEnabled(true);
    // The edit's current text is taken as the row's limit. A value of -1 ticks No Limit and goes
    // through PortSecurityNoLimit. Any other number is written back through to_string, so "0500"
    // would show as "500".
    const std::string limit = MaxLearnAddressEdit->Text();
    Frame.Guard([&] {
        const int value = StrToInt(limit);
        if (value == -1) {
            CBoxNolimit->SetChecked(true);
            PortSecurityNoLimit(CBoxNolimit, MaxLearnAddressEdit, "-1");
        } else {
            CBoxNolimit->SetChecked(false);
            MaxLearnAddressEdit->SetText(std::to_string(value));
        }
    });
}

void TPortSecurityVLANTableForm::SetButtonClick(TObject*) {
    // Nothing happens without a request or a selected row.
    if (!FRequest || !ListView1->Selected()) return;
    VIDLabel->SetEnabled(false);
    if (!Frame.Admit(FRequest, "Get data not complete")) return;
    // An empty limit is refused here, before the typed-text checks run.
    if (MaxLearnAddressEdit->Text().empty()) {
        ShowMessage("Please input a Max. Learn Address number.");
        return;
    }
    if (!TypedTextsAccepted(FRequest, {MaxLearnAddressEdit})) return;
    // The token is taken before the blocking write. If the form is freed during the write, the
    // token expires and the reread below is skipped.
    const std::weak_ptr<void> alive = AliveToken();
    // NoRead leaves out the automatic read, so the only reread is the explicit StartRead below,
    // and it runs only if the write completed.
    const bool written = Frame.Guard([&] { Frame.Write(FRequest, TWrite::Settings().NoRead().Blocked()); });
    if (!written || alive.expired() || Frame.Closing()) return;
    Frame.Guard([&] { Frame.StartRead(FRequest); });
}

void TPortSecurityVLANTableForm::StopButtonClick(TObject*) {
    if (FRequest) Frame.Stop(FRequest);
    // Set to true even when there is no request to stop.
    Frame.ReadFinished = true;
}

void TPortSecurityVLANTableForm::CloseButtonClick(TObject*) {
    // The walk is stopped before closing, so FormClose never runs while a read is still going.
    StopButtonClick(this);
    Close();
}

void TPortSecurityVLANTableForm::CBoxNolimitClick(TObject*) {
    // Each toggle goes through PortSecurityNoLimit with -1 as the no-limit value.
    PortSecurityNoLimit(CBoxNolimit, MaxLearnAddressEdit, "-1");
}

void TPortSecurityVLANTableForm::FormClose(TObject*, TCloseAction& Action) {
    // After the list is released, FRequest is cleared so that later handlers return at their null
    // checks; caFree then frees the form.
    Frame.Close(ListView1);
    FRequest = nullptr;
    Action = caFree;
}
