#include "forms/l2/UnicastFilterInformationFormUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l2/StaticFilterRequest.h"
#include "gui/FormScaling.h"
#include "gui/GUIValidators.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_bridge.h"
#include "vcl/Dialogs.h"

TUnicastFilterInformationForm* UnicastFilterInformationForm = nullptr;

namespace {
enum { VlanId, MacAddress, ReceivePort, AllowedPortList, Status };
} // namespace

TUnicastFilterInformationForm::TUnicastFilterInformationForm(TComponent* AOwner) : TForm(AOwner) {
    using namespace layout;
    SetName("UnicastFilterInformationForm");
    SetCaption("802.1Q Unicast Filter Information Table");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(680);
    SetHeight(460);

    LV_dot1qStaticUnicastEntry = ReportList(this, this, "LV_dot1qStaticUnicastEntry", 8, 8, 570, 140);
    LabelVID = Label(this, this, "LabelVID", "VLAN ID", 8, 160);
    ED_UnicastVID = Edit(this, this, "ED_UnicastVID", 8, 176, 90);
    LabelMAC = Label(this, this, "LabelMAC", "MAC  Address", 110, 160);
    UnicastAddress = Edit(this, this, "UnicastAddress", 110, 176, 130);
    LabelStatus = Label(this, this, "LabelStatus", "Status", 252, 160);
    LabelStatus->SetVisible(false);
    UStatus = Combo(this, this, "UStatus", 252, 176, 100);
    UStatus->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 206, 570, 200);

    RefreshBtn = Button(this, this, "RefreshBtn", "Refresh", 590, 8);
    ADDBtn = Button(this, this, "ADDBtn", "Add", 590, 40);
    DeleteBtn = Button(this, this, "DeleteBtn", "Delete", 590, 72);
    btnClose = Button(this, this, "btnClose", "Close", 590, 104);
    LabelSamples = Label(this, this, "LabelSamples", "Samples", 590, 140);
    ST_Count = Counter(this, this, "ST_Count", 648, 140);
    StatusBar1 = StatusBar(this, this);

    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    ADDBtn->OnClick = [this](TObject* s) { ADDBtnClick(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    LV_dot1qStaticUnicastEntry->OnClick = [this](TObject* s) { LV_dot1qStaticUnicastEntryClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TUnicastFilterInformationForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TUnicastFilterInformationForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Request = Frame.AddRequest<TStaticFilterRequest>(UnicastFilterInformationVarDefs, MVT_UMV, 3);
    Frame.Guard(
        [&] {
            AllowedPorts = Frame.AddPortPage("Allowed Ports", PageControl1, Request, AllowedPortList);
            Request->BindListView(LV_dot1qStaticUnicastEntry, true);
            Request->BindEdits(VlanId, "%i{n1x4094}", ED_UnicastVID);
            Request->BindEdits(MacAddress, "%h", UnicastAddress);
            Request->BindComboBox(Status, UStatus);
            Frame.ReportTo(Request);
            Frame.UseReadFlag(Request);
            Frame.BindSampleCounter(LV_dot1qStaticUnicastEntry, ST_Count);
            Frame.StartRead(Request);
        },
        Request);
    Frame.UpdateSampleCounter();
    DeleteBtn->SetEnabled(false);
}

void TUnicastFilterInformationForm::ResetEditor() {
    // The emptied key edits no longer show a row: a click selects it afresh.
    LV_dot1qStaticUnicastEntry->SetSelected(nullptr);
    if (AllowedPorts) AllowedPorts->UncheckAllPorts();
    ED_UnicastVID->SetText("");
    UnicastAddress->SetText("");
    UStatus->SetItemIndex(-1);
    Frame.UpdateSampleCounter();
}

void TUnicastFilterInformationForm::AddLayout() {
    DeleteBtn->SetEnabled(false);
    ADDBtn->SetEnabled(true);
    Frame.LockKeys(false, {ED_UnicastVID, UnicastAddress});
}

void TUnicastFilterInformationForm::LV_dot1qStaticUnicastEntryClick(TObject*) {
    TListItem* row = LV_dot1qStaticUnicastEntry->Selected();
    if (!row) {
        ResetEditor();
        AddLayout();
        return;
    }
    ED_UnicastVID->SetText(row->Caption());
    UnicastAddress->SetText(row->SubItems()->Count() > 0 ? row->SubItems()->Strings(0) : std::string());
    DeleteBtn->SetEnabled(true);
    ADDBtn->SetEnabled(false);
    Frame.LockKeys(true, {ED_UnicastVID, UnicastAddress});
}

void TUnicastFilterInformationForm::RefreshBtnClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.StartRead(Request); }, Request);
    Frame.UpdateSampleCounter();
}

void TUnicastFilterInformationForm::ADDBtnClick(TObject*) {
    // A MAC of fewer than six octets would leave the key malformed.
    if (ED_UnicastVID->Text().empty() || !IsTwelveHexDigits(UnicastAddress->Text())) {
        ShowMessage("Please input VLAN ID and MAC Address.");
        return;
    }
    if (!Frame.Admit(Request, "Get data not complete.")) return;
    if (!AllowedPorts || AllowedPorts->CountCheckedPorts() == 0) {
        ShowMessage("Please select a port to config,be sure the VLAN contains the port.");
        return;
    }
    Frame.Guard([&] {
        SelectStatusValue(Request, Status, UStatus, kPermanentInvalid.Create);
        Frame.Write(Request, TWrite::Settings().RereadOnSuccess());
    });
    ResetEditor();
}

void TUnicastFilterInformationForm::DeleteBtnClick(TObject*) {
    if (!LV_dot1qStaticUnicastEntry->Selected() || !Frame.Admit(Request, "Get data not complete.")) return;
    Frame.Guard([&] { ConfirmDeleteRow(Request, Status, "invalid"); }, Request);
    ResetEditor();
    AddLayout();
}

void TUnicastFilterInformationForm::btnCloseClick(TObject*) {
    Close();
}

void TUnicastFilterInformationForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(LV_dot1qStaticUnicastEntry);
    Request = nullptr;
    AllowedPorts = nullptr;
    Action = caFree;
}
