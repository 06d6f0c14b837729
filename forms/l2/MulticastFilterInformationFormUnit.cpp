#include "forms/l2/MulticastFilterInformationFormUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l2/StaticFilterRequest.h"
#include "gui/FormScaling.h"
#include "gui/GUIValidators.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_bridge.h"
#include "vcl/Dialogs.h"

TMulticastFilterInformationForm* MulticastFilterInformationForm = nullptr;

namespace {
enum { VlanId, MacAddress, ReceivePort, EgressPortList, StatusVar };
const char* const NotComplete = "Get data not complete";
} // namespace

TMulticastFilterInformationForm::TMulticastFilterInformationForm(TComponent* AOwner) : TForm(AOwner) {
    using namespace layout;
    SetName("MulticastFilterInformationForm");
    SetCaption("802.1Q Multicast Filter Information Table");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(680);
    SetHeight(460);

    LV_dot1qStaticMulticastEntry = ReportList(this, this, "LV_dot1qStaticMulticastEntry", 8, 8, 570, 140);
    LabelVID = Label(this, this, "LabelVID", "VLAN ID", 8, 160);
    ED_MulticastVID = Edit(this, this, "ED_MulticastVID", 8, 176, 90);
    LabelMAC = Label(this, this, "LabelMAC", "MAC Address", 110, 160);
    ED_MACAddress = Edit(this, this, "ED_MACAddress", 110, 176, 130);
    LabelStatus = Label(this, this, "LabelStatus", "Status", 252, 160);
    LabelStatus->SetVisible(false);
    Status = Combo(this, this, "Status", 252, 176, 100);
    Status->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 206, 570, 200);

    RefreshBtn = Button(this, this, "RefreshBtn", "Refresh", 590, 8);
    SetBtn = Button(this, this, "SetBtn", "Set", 590, 40);
    btnDelete = Button(this, this, "btnDelete", "Delete", 590, 72);
    AddBtn = Button(this, this, "AddBtn", "Add", 590, 104);
    btnClose = Button(this, this, "btnClose", "Close", 590, 136);
    LabelSamples = Label(this, this, "LabelSamples", "Samples", 590, 172);
    ST_Count = Counter(this, this, "ST_Count", 648, 172);
    StatusBar1 = StatusBar(this, this);

    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    LV_dot1qStaticMulticastEntry->OnClick = [this](TObject* s) { LV_dot1qStaticMulticastEntryClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TMulticastFilterInformationForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TMulticastFilterInformationForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Request = Frame.AddRequest<TStaticFilterRequest>(MulticastFilterInformationVarDefs, MVT_UMV, 3);
    Frame.Guard(
        [&] {
            EgressPorts = Frame.AddPortPage("Egress Ports", PageControl1, Request, EgressPortList);
            Request->BindListView(LV_dot1qStaticMulticastEntry, true);
            Request->BindEdits(VlanId, "%i{n1x4094}", ED_MulticastVID);
            Request->BindEdits(MacAddress, "%h", ED_MACAddress);
            Request->BindComboBox(StatusVar, Status);
            Frame.ReportTo(Request);
            Frame.UseReadFlag(Request);
            Frame.BindSampleCounter(LV_dot1qStaticMulticastEntry, ST_Count);
            Frame.StartRead(Request);
        },
        Request);
    Frame.UpdateSampleCounter();
    SetBtn->SetEnabled(false);
    btnDelete->SetEnabled(false);
}

void TMulticastFilterInformationForm::ResetEditor() {
    // The emptied key edits no longer show a row: a click selects it afresh.
    LV_dot1qStaticMulticastEntry->SetSelected(nullptr);
    if (EgressPorts) EgressPorts->UncheckAllPorts();
    ED_MulticastVID->SetText("");
    ED_MACAddress->SetText("");
    Status->SetItemIndex(-1);
    Frame.UpdateSampleCounter();
}

void TMulticastFilterInformationForm::AddLayout() {
    for (TControl* c : std::initializer_list<TControl*>{ED_MulticastVID, ED_MACAddress, Status})
        c->SetEnabled(true);
    Frame.LockKeys(false, {ED_MulticastVID, ED_MACAddress});
    SetBtn->SetEnabled(false);
    btnDelete->SetEnabled(false);
    AddBtn->SetEnabled(true);
    ResetEditor();
}

void TMulticastFilterInformationForm::LV_dot1qStaticMulticastEntryClick(TObject*) {
    if (!LV_dot1qStaticMulticastEntry->Selected()) {
        AddLayout();
        return;
    }
    for (TControl* c : std::initializer_list<TControl*>{ED_MulticastVID, ED_MACAddress, Status})
        c->SetEnabled(false);
    Frame.LockKeys(true, {ED_MulticastVID, ED_MACAddress});
    SetBtn->SetEnabled(true);
    btnDelete->SetEnabled(true);
    AddBtn->SetEnabled(false);
}

void TMulticastFilterInformationForm::RefreshBtnClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.StartRead(Request); }, Request);
    AddLayout();
}

void TMulticastFilterInformationForm::AddBtnClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    // A MAC of fewer than six octets would leave the key malformed.
    if (ED_MulticastVID->Text().empty() || !IsTwelveHexDigits(ED_MACAddress->Text())) {
        ShowMessage("Please input VLAN ID and MAC Address.");
        return;
    }
    Frame.Guard(
        [&] {
            SelectStatusValue(Request, StatusVar, Status, kPermanentInvalid.Create);
            Frame.Write(Request, TWrite::Settings().RereadOnSuccess());
        },
        Request);
    AddLayout();
}

void TMulticastFilterInformationForm::SetBtnClick(TObject*) {
    if (!LV_dot1qStaticMulticastEntry->Selected() || !Frame.Admit(Request, NotComplete)) return;
    SetBtn->SetEnabled(false);
    Frame.Guard([&] { Frame.Write(Request, TWrite::Settings().LeaveOut({StatusVar}).RereadOnSuccess()); },
                Request);
    AddLayout();
}

void TMulticastFilterInformationForm::btnDeleteClick(TObject*) {
    if (!LV_dot1qStaticMulticastEntry->Selected() || !Frame.Admit(Request, NotComplete)) return;
    Frame.Guard([&] { ConfirmDeleteRow(Request, StatusVar, "invalid"); }, Request);
    AddLayout();
}

void TMulticastFilterInformationForm::btnCloseClick(TObject*) {
    Close();
}

void TMulticastFilterInformationForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(LV_dot1qStaticMulticastEntry);
    Request = nullptr;
    EgressPorts = nullptr;
    Action = caFree;
}
