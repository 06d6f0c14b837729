/*
 * Edits the port security limit per port and VLAN. The device's rows fill a list, and a panel
 * below holds the port, VLAN ID and limit edits, a No Limit box and a hidden Add Control combo.
 * FormCreate binds all of them to one multi-row request and starts the first read. Selecting a row
 * locks the port and VLAN ID and enables Set; with no row selected, Add is enabled instead. Both
 * buttons go through Write, which checks the edits, writes without reading, reads afterwards only
 * on success and then resets the editor.
 */
#include "forms/l2/PortSecurityVLANOnPortFormUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l2/PortSecurityGlobalSettingsFormUnit.h"
#include "forms/l2/TypedEditCheck.h"
#include "gui/FieldRefusal.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_portsecurity.h"
#include "vcl/Dialogs.h"

namespace {

// Columns of PortSecurityVLANOnPortVarDefs.
enum {
    // Column indexes of the request: port 0, VLAN ID 1, limit 2, add control 3.
    VarPortIndex,
    VarVLANID,
    VarMaxLearnAddress,
    VarAddControl,
};

} // namespace

using namespace layout;

TPortSecurityVLANOnPortForm* PortSecurityVLANOnPortForm = nullptr;

TPortSecurityVLANOnPortForm::TPortSecurityVLANOnPortForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("PortSecurityVLANOnPortForm");
    SetPosition(poMainFormCenter);
    SetWidth(470);
    SetHeight(400);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    RefreshButton = buttons.Button(0, "RefreshButton", "Refresh");
    AddButton = buttons.Button(1, "AddButton", "Add");
    SetButton = buttons.Button(2, "SetButton", "Set");
    CloseButton = buttons.Button(3, "CloseButton", "Close");
    StaticText1 = buttons.SampleBox(4, "StaticText1");
    // The panel takes the bottom; the list, created last with alClient, fills what is left above
    // it.
    EditorPanel = Panel(this, this, "EditorPanel", alBottom, 104);
    layout::Label(this, EditorPanel, "PortLabel", "Port Number", 12, 12);
    PortEdit = Edit(this, EditorPanel, "PortEdit", 180, 9, 60);
    VIDLabel = layout::Label(this, EditorPanel, "VIDLabel", "VLAN ID", 12, 44);
    VIDEdit = Edit(this, EditorPanel, "VIDEdit", 180, 41, 60);
    MaxAddressLabel =
        layout::Label(this, EditorPanel, "MaxAddressLabel", "Max. Learn Address (0-3328)", 12, 76);
    MaxLearnAddressEdit = Edit(this, EditorPanel, "MaxLearnAddressEdit", 180, 73, 60);
    CBoxNolimit = Box(this, EditorPanel, "CBoxNolimit", "No Limit", 248, 75, 80);
    AddLabel = layout::Label(this, EditorPanel, "AddLabel", "Add Control", 280, 12);
    Addcbx = Combo(this, EditorPanel, "Addcbx", 350, 9, 60);
    // The Add Control pair stays hidden; only Write sets the combo, and only for Add.
    AddLabel->SetVisible(false);
    Addcbx->SetVisible(false);
    ListView1 = ReportList(this, this, "ListView1", alClient);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    RefreshButton->OnClick = [this](TObject* s) { RefreshButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    CBoxNolimit->OnClick = [this](TObject* s) { CBoxNolimitClick(s); };
}

void TPortSecurityVLANOnPortForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.BindSampleCounter(ListView1, StaticText1);
    Frame.Guard([&] {
        FRequest = Frame.AddRequest(PortSecurityVLANOnPortVarDefs, MVT_UMV, 2);
        // A limit or VLAN ID out of range stays typed, refused again before a write.
        FRequest->Constraint->KeepRefusedText = true;
        FRequest->BindListView(ListView1, true);
        // The port number is bound with no range in its format, unlike the VLAN ID and the limit.
        FRequest->BindEdits(VarPortIndex, "%i", PortEdit);
        FRequest->BindEdits(VarVLANID, "%i{n1x4094l4}", VIDEdit);
        // The range in the format matches the 0 to 3328 in the label.
        FRequest->BindEdits(VarMaxLearnAddress, "%i{n0x3328l4}", MaxLearnAddressEdit);
        FRequest->BindComboBox(VarAddControl, Addcbx);
        Frame.UseReadFlag(FRequest);
        Frame.StartRead(FRequest);
        Frame.ReportTo(FRequest);
    });
    Frame.UpdateSampleCounter();
    // Set waits for a row to be selected.
    SetButton->SetEnabled(false);
    SetCaption("Port Security VLAN On Port: " + AgentIpText);
}

void TPortSecurityVLANOnPortForm::ResetEditor() {
    AddButton->SetEnabled(true);
    PortEdit->SetEnabled(true);
    VIDEdit->SetEnabled(true);
    SetButton->SetEnabled(false);
    CBoxNolimit->SetChecked(false);
    // Calling the handler after unchecking re-enables the limit edit and restores its window
    // colour.
    CBoxNolimitClick(CBoxNolimit);
    for (TEdit* edit : {PortEdit, VIDEdit, MaxLearnAddressEdit})
        edit->SetText("");
    Frame.UpdateSampleCounter();
}

void TPortSecurityVLANOnPortForm::RefreshButtonClick(TObject*) {
    if (!FRequest || Frame.Closing()) return;
    // No gate: a read already running goes on and the editor is emptied.
    SetButton->SetEnabled(false);
    CBoxNolimit->SetChecked(false);
    Frame.Guard([&] { Frame.StartRead(FRequest); });
    ResetEditor();
}

void TPortSecurityVLANOnPortForm::ListView1Click(TObject*) {
    if (ListView1->Selected()) {
        AddButton->SetEnabled(false);
        PortEdit->SetEnabled(false);
        VIDEdit->SetEnabled(false);
        SetButton->SetEnabled(true);
        return;
    }
    AddButton->SetEnabled(true);
    SetButton->SetEnabled(false);
    PortEdit->SetEnabled(true);
    VIDEdit->SetEnabled(true);
    CBoxNolimit->SetChecked(false);
    for (TEdit* edit : {PortEdit, VIDEdit, MaxLearnAddressEdit})
        edit->SetText("");
}

// The checks run in the array's order, and the first missing field is refused; the result is
// whatever RefuseField returns. For example, with the limit typed but port and VLAN ID both empty,
// the port edit is refused and the VLAN ID is not checked. With No Limit checked, the limit never
// counts as missing.
bool TPortSecurityVLANOnPortForm::InputChecked() {
    const struct {
        TEdit* Edit;
        bool Missing;
        const char* Text;
    } checks[] = {
        {MaxLearnAddressEdit, MaxLearnAddressEdit->Text().empty() && !CBoxNolimit->Checked(),
         "Please input a Max. Learn Address number."},
        {PortEdit, PortEdit->Text().empty(), "Please input Port number."},
        {VIDEdit, VIDEdit->Text().empty(), "Please input a VLAN ID."},
    };
    for (const auto& c : checks)
        if (c.Missing) {
            return RefuseField(c.Edit, c.Text);
        }
    return true;
}

// The order matters: presence first, then typed ranges, then the busy check, so a refused field is
// reported even while a read runs.
void TPortSecurityVLANOnPortForm::Write(bool add) {
    if (!FRequest || !InputChecked() ||
        !TypedTextsAccepted(FRequest, {MaxLearnAddressEdit, PortEdit, VIDEdit}))
        return;
    // The Set prepares its values from the variable list a running read is
    // filling: it waits for the read to end.
    if (TFeatureFrame::IsBusy(FRequest)) {
        ShowMessage("Get data not complete");
        return;
    }
    const std::weak_ptr<void> alive = AliveToken();
    const bool written = Frame.Guard([&] {
        // Only Add sets the hidden combo; a Set writes whatever the combo holds.
        if (add) Addcbx->SetItemIndex(1);
        Frame.Write(FRequest, TWrite::Settings().NoRead().Blocked());
    });
    // The blocked write may return after the form has been freed or has begun closing; nothing
    // below may touch the form then.
    if (alive.expired() || Frame.Closing()) return;
    // A read follows only when Guard reports that the write went through; the editor is reset
    // either way.
    if (written) Frame.Guard([&] { Frame.StartRead(FRequest); });
    ResetEditor();
}

void TPortSecurityVLANOnPortForm::AddButtonClick(TObject*) {
    Write(true);
}

void TPortSecurityVLANOnPortForm::SetButtonClick(TObject*) {
    if (ListView1->Selected()) Write(false);
}

void TPortSecurityVLANOnPortForm::CloseButtonClick(TObject*) {
    Close();
}

void TPortSecurityVLANOnPortForm::CBoxNolimitClick(TObject*) {
    // This window's no-limit value is -1, not the 65535 of the global settings.
    PortSecurityNoLimit(CBoxNolimit, MaxLearnAddressEdit, "-1");
}

void TPortSecurityVLANOnPortForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(ListView1);
    FRequest = nullptr;
    // The form is freed on close, after the frame is closed and the request cleared.
    Action = caFree;
}
