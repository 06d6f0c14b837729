/*
 * Reads and writes the switch-wide port security settings: a trap and log state combo, and a
 * learned-address limit edit with a No Limit box. FormCreate binds both to one single-value
 * request and reads it. Set checks the combo and the typed limit, writes, then rereads through
 * Refresh unless the form went away. PortSecurityNoLimit, shared with the other port security
 * windows, switches the edit between a typed limit and a fixed no-limit text.
 */
#include "forms/l2/PortSecurityGlobalSettingsFormUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l2/TypedEditCheck.h"
#include "gui/FieldRefusal.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_portsecurity.h"
#include "vcl/Dialogs.h"

namespace {

// Columns of PortSecurityGlobalSettingsVarDefs.
enum {
    // Column indexes of the request: trap and log state 0, limit 1.
    VarTrapLogState,
    VarSystemMaxLearnAddress,
};

} // namespace

using namespace layout;

TPortSecurityGlobalSettingsForm* PortSecurityGlobalSettingsForm = nullptr;

void PortSecurityNoLimit(TCheckBox* box, TEdit* edit, const char* noLimit) {
    // Unchecking does not restore an earlier value: the edit is emptied and the user types anew.
    if (box->Checked()) {
        edit->SetEnabled(false);
        edit->SetColor(clBtnFace);
        edit->SetText(noLimit);
    } else {
        edit->SetEnabled(true);
        edit->SetColor(clWindow);
        edit->SetText("");
    }
}

TPortSecurityGlobalSettingsForm::TPortSecurityGlobalSettingsForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("PortSecurityGlobalSettingsForm");
    SetPosition(poMainFormCenter);
    SetWidth(470);
    SetHeight(150);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    btnRefresh = buttons.Button(0, "btnRefresh", "Refresh");
    btnSet = buttons.Button(1, "btnSet", "Set");
    Label(this, this, "TrapLabel", "Trap Log State", 12, 17);
    cbxTrapLogState = Combo(this, this, "cbxTrapLogState", 220, 14, 100);
    Label(this, this, "LimitLabel", "System Max. Learn Address (1-3328)", 12, 49);
    EdSystemMaxLearnAddress = Edit(this, this, "EdSystemMaxLearnAddress", 220, 46, 60);
    CBoxNolimit = Box(this, this, "CBoxNolimit", "No Limit", 288, 48, 80);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnRefresh->OnClick = [this](TObject* s) { btnRefreshClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    CBoxNolimit->OnClick = [this](TObject* s) { CBoxNolimitClick(s); };
}

void TPortSecurityGlobalSettingsForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.Guard([&] {
        FRequest = Frame.AddRequest(PortSecurityGlobalSettingsVarDefs, SVT_SV, 0);
        // A limit out of range stays typed, refused again before a write.
        FRequest->Constraint->KeepRefusedText = true;
        FRequest->BindComboBox(VarTrapLogState, cbxTrapLogState);
        // The range in the format matches the 1 to 3328 in the label.
        FRequest->BindEdits(VarSystemMaxLearnAddress, "%i{n1x3328l4}", EdSystemMaxLearnAddress);
        Frame.ReportTo(FRequest);
        FRequest->Mode = 0;
        FRequest->Get();
    });
    SetCaption("Port Security Global Settings: " + AgentIpText);
}

void TPortSecurityGlobalSettingsForm::btnRefreshClick(TObject*) {
    // A read is not started over a request that is still busy, nor before FormCreate or after
    // FormClose.
    if (!FRequest || TFeatureFrame::IsBusy(FRequest)) return;
    Frame.Guard([&] { FRequest->Get(); });
}

void TPortSecurityGlobalSettingsForm::btnSetClick(TObject*) {
    if (!FRequest || TFeatureFrame::IsBusy(FRequest)) return;
    const std::weak_ptr<void> alive = AliveToken();
    // With no state chosen, the field is refused and nothing is written, but the refresh below
    // still runs and reloads the combo from the device.
    if (cbxTrapLogState->ItemIndex() < 0) {
        RefuseField(cbxTrapLogState, "You should choose Trap Log State.");
    } else if (!TypedTextsAccepted(FRequest, {EdSystemMaxLearnAddress})) {
        // No read over the refused limit: it stays for the user to correct.
        return;
    } else {
        Frame.Guard([&] { Frame.Write(FRequest, TWrite::Settings().RereadOnSuccess()); });
    }
    // The form may be gone or closing once the refusal or the write returns; alive and Closing
    // stop the refresh in that case.
    if (alive.expired() || Frame.Closing()) return;
    btnRefreshClick(this);
}

void TPortSecurityGlobalSettingsForm::CBoxNolimitClick(TObject*) {
    PortSecurityNoLimit(CBoxNolimit, EdSystemMaxLearnAddress, "65535");
}

void TPortSecurityGlobalSettingsForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close();
    FRequest = nullptr;
}
