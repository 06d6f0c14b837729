/*
 * Drives the MAC-based access control window through four single-value requests on one
 * TFeatureFrame: the global settings, the guest VLAN name and ports, the hidden delete state and
 * the hidden last-read name. FormCreate adds and binds all four, then reads each one. Refresh
 * reads them again and stops as soon as the window closes or a request is busy. Set writes the
 * settings first, then the guest VLAN, comparing the typed name with the one last read into Edit1.
 * Delete puts the start value in the hidden combo, writes it, then refreshes everything.
 */
#include "forms/l3sys/MBAControlUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/AccessMarkGuard.h"
#include "gui/FormScaling.h"
#include "gui/SecretEdit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_mba.h"
#include "vcl/Dialogs.h"

TMBAControlForm* MBAControlForm = nullptr;

namespace {
// Column indexes of the settings table, passed with their captions to ExpectColumns in the
// constructor; the binds in FormCreate use the same indexes.
enum { StateVar, MethodVar, PasswordVar, ClearAllVar };
constexpr TColumnName StateColumns[] = {
    {StateVar, "State"}, {MethodVar, "Method"}, {PasswordVar, "PassWord"}, {ClearAllVar, "Clear All Action"}};
enum { NameVar, PortsVar };
constexpr TColumnName MemberColumns[] = {{NameVar, "VLAN Name"}, {PortsVar, "Member Ports"}};
const int DeleteStart = 2; // the delete action's value "start"
} // namespace

TMBAControlForm::TMBAControlForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(MBAControlMemberPortsVarDefs, MemberColumns);
    ExpectColumns(MBAControlStateVarDefs, StateColumns);
    using namespace layout;
    SetName("MBAControlForm");
    SetCaption("MBA Control");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    SetWidth(665);
    SetHeight(400);

    Label(this, this, "Label1", "State", 8, 14);
    Cbox_State = Combo(this, this, "Cbox_State", 120, 10, 150);
    Label(this, this, "Label2", "Method", 300, 14);
    Cbox_Method = Combo(this, this, "Cbox_Method", 412, 10, 150);
    Label(this, this, "Label3", "Password", 8, 44);
    edtPassWord = Edit(this, this, "edtPassWord", 120, 40, 150);
    Label(this, this, "Label4", "Clear All Action", 300, 44);
    Cbox_ClearAllAction = Combo(this, this, "Cbox_ClearAllAction", 412, 40, 150);
    Label(this, this, "Label5", "Guest VLAN Name", 8, 74);
    edtName = Edit(this, this, "edtName", 120, 70, 150);
    Edit1 = Edit(this, this, "Edit1", 300, 70, 100);
    Edit1->SetVisible(false);
    Label(this, this, "Label6", "VLAN Name Delete State", 410, 54)->SetVisible(false);
    cbxDel = Combo(this, this, "cbxDel", 410, 70, 80);
    cbxDel->SetVisible(false);
    // Holds the guest VLAN port page that FormCreate adds for the ports column of GuestRequest.
    pgc1 = Place<TPageControl>(this, this, "pgc1", 8, 100, 560, 240);

    BT_Get = Button(this, this, "BT_Get", "Refresh", 576, 100);
    SetBtn = Button(this, this, "SetBtn", "Set", 576, 132);
    DelBtn = Button(this, this, "DelBtn", "Delete", 576, 164);
    BT_Close = Button(this, this, "BT_Close", "Close", 576, 196);
    StatusBar1 = StatusBar(this, this);

    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    DelBtn->OnClick = [this](TObject* s) { DelBtnClick(s); };
    BT_Close->OnClick = [this](TObject* s) { BT_CloseClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TMBAControlForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TMBAControlForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    SettingsRequest = Frame.AddRequest(MBAControlStateVarDefs, SVT_SV, 0);
    GuestRequest = Frame.AddRequest(MBAControlMemberPortsVarDefs, SVT_SV, 0);
    DeleteRequest = Frame.AddRequest(MBAControlDeleteStateVarDefs, SVT_SV, 0);
    NameRequest = Frame.AddRequest(MBAControlVlanNameVarDefs, SVT_SV, 0);
    Frame.Guard([&] {
        GuestPorts = Frame.AddPortPage("Guest VLAN Ports", pgc1, GuestRequest, PortsVar);
        SettingsRequest->BindComboBox(StateVar, Cbox_State);
        SettingsRequest->BindComboBox(MethodVar, Cbox_Method);
        SettingsRequest->BindEdits(PasswordVar, "%s{l32}", edtPassWord);
        SettingsRequest->BindComboBox(ClearAllVar, Cbox_ClearAllAction);
        MaskSecretEdit(edtPassWord);
        GuestRequest->BindEdits(NameVar, "%s", edtName);
        DeleteRequest->BindComboBox(0, cbxDel);
        NameRequest->BindEdits(0, "%s", Edit1);
        // Every request gets the same setup: Mode 0, Timeout 300, and reporting through the frame.
        for (KvSNMPRequest2Edits* r : {SettingsRequest, GuestRequest, DeleteRequest, NameRequest}) {
            r->Mode = 0;
            r->Request.Timeout = 300;
            Frame.ReportTo(r);
        }
        // NameRequest is read first, so Edit1 holds the switch's guest VLAN name before anything
        // else loads; each read goes through Read, so one failure does not stop the others.
        for (KvSNMPRequest2Edits* r : {NameRequest, SettingsRequest, GuestRequest, DeleteRequest})
            Read(r);
    });
}

void TMBAControlForm::Read(KvSNMPRequest2Edits* request) {
    Frame.Guard([&] {
        Frame.StartRead(request);
        // What a read put in the password edit is not a retyped password.
        if (request == SettingsRequest) ForgetSecretRetype(edtPassWord);
    });
}

void TMBAControlForm::BT_GetClick(TObject*) {
    // Closing or a busy request ends the whole refresh, not just that request's read: if
    // DeleteRequest is busy, NameRequest and SettingsRequest are not read either.
    if (Frame.Closing()) return;
    for (KvSNMPRequest2Edits* r : {GuestRequest, DeleteRequest, NameRequest, SettingsRequest}) {
        if (Frame.Closing() || TFeatureFrame::IsBusy(r)) return;
        Read(r);
    }
}

void TMBAControlForm::SetBtnClick(TObject*) {
    // A busy settings request cancels the whole Set, guest VLAN included.
    if (Frame.Closing() || TFeatureFrame::IsBusy(SettingsRequest)) return;
    Frame.Guard([&] {
        Frame.Write(SettingsRequest,
                    TWrite::Settings().RereadOnSuccess().Also([this](TAccessMarkGuard& marks) {
                        LeaveOutUnlessRetyped(marks, PasswordVar, edtPassWord);
                    }));
    });
    // Cleared after the settings write whatever its outcome, so the next Set again needs a retyped
    // password.
    ForgetSecretRetype(edtPassWord);
    if (Frame.Closing() || TFeatureFrame::IsBusy(GuestRequest)) return;
    Frame.Guard([&] {
        // Reloads Edit1 with the name now on the switch before it is compared with the typed one.
        Frame.StartRead(NameRequest);
        std::vector<int> leaveOut;
        // For example, Edit1 "guest" and edtName "guest2" is refused and nothing is written; equal
        // names write only the ports; with no name on the switch and none typed, nothing of the
        // guest VLAN is written; otherwise the name and ports are written together.
        if (!Edit1->Text().empty()) {
            if (edtName->Text() != Edit1->Text()) {
                ShowMessage("Can't change the VLAN name,delete previous name first.");
                return;
            }
            leaveOut = {NameVar};
        } else if (edtName->Text().empty()) {
            leaveOut = {NameVar, PortsVar};
        }
        Frame.Write(GuestRequest, TWrite::Settings().LeaveOut(leaveOut).RereadOnSuccess());
    });
}

void TMBAControlForm::DelBtnClick(TObject*) {
    if (Frame.Closing() || TFeatureFrame::IsBusy(DeleteRequest)) return;
    Frame.Guard([&] {
        // Selects the start value (2) in the hidden combo, so the write sends the delete action
        // for the guest VLAN name.
        SelectStatusValue(DeleteRequest, 0, cbxDel, DeleteStart);
        Frame.Write(DeleteRequest, TWrite::Settings().RereadOnSuccess());
    });
    // The refresh reloads Edit1, so once the name is gone a new one can be typed and set.
    BT_GetClick(nullptr);
}

void TMBAControlForm::BT_CloseClick(TObject*) {
    Close();
}

void TMBAControlForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close();
    // The requests belong to the now closed frame, so the pointers to them are dropped; caFree
    // then frees the form.
    SettingsRequest = GuestRequest = DeleteRequest = NameRequest = nullptr;
    GuestPorts = nullptr;
    Action = caFree;
}
