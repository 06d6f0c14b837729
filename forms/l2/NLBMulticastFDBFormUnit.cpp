#include "forms/l2/NLBMulticastFDBFormUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l2/StaticFilterRequest.h"
#include "gui/FormScaling.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_rcp.h"
#include "vcl/Dialogs.h"

TNLBMulticastFDBForm* NLBMulticastFDBForm = nullptr;

namespace {
enum { VlanId, MacAddress, Egress, RowStatus };
} // namespace

TNLBMulticastFDBForm::TNLBMulticastFDBForm(TComponent* AOwner) : TForm(AOwner) {
    using namespace layout;
    SetName("NLBMulticastFDBForm");
    SetCaption("NLB Multicast FDB Table");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(680);
    SetHeight(460);

    LV_NLBMulticastFDBEntry = ReportList(this, this, "LV_NLBMulticastFDBEntry", 8, 8, 570, 140);
    LabelVID = Label(this, this, "LabelVID", "VLAN ID", 8, 160);
    ED_UnicastVID = Edit(this, this, "ED_UnicastVID", 8, 176, 90);
    LabelMAC = Label(this, this, "LabelMAC", "MAC  Address", 110, 160);
    UnicastAddress = Edit(this, this, "UnicastAddress", 110, 176, 130);
    LabelStatus = Label(this, this, "LabelStatus", "Status", 252, 160);
    LabelStatus->SetVisible(false);
    UStatus = Combo(this, this, "UStatus", 252, 176, 100);
    UStatus->SetVisible(false);
    pgc1 = Place<TPageControl>(this, this, "pgc1", 8, 206, 570, 200);

    RefreshBtn = Button(this, this, "RefreshBtn", "Refresh", 590, 8);
    AddBtn = Button(this, this, "AddBtn", "Add", 590, 40);
    DeleteBtn = Button(this, this, "DeleteBtn", "Delete", 590, 72);
    SetBtn = Button(this, this, "SetBtn", "Set", 590, 104);
    CloseButton = Button(this, this, "CloseButton", "Close", 590, 136);
    LabelSamples = Label(this, this, "LabelSamples", "Samples", 590, 172);
    ST_Count = Counter(this, this, "ST_Count", 648, 172);
    StatusBar1 = StatusBar(this, this);

    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    LV_NLBMulticastFDBEntry->OnClick = [this](TObject* s) { LV_NLBMulticastFDBEntryClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TNLBMulticastFDBForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TNLBMulticastFDBForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Request = Frame.AddRequest(NLBMulticastFDBVarDefs, MVT_UMV, 2);
    Frame.Guard([&] {
        EgressPorts = Frame.AddPortPage("Egress Ports", pgc1, Request, Egress);
        Request->BindListView(LV_NLBMulticastFDBEntry, true);
        Request->BindEdits(VlanId, "%i{n1x4094}", ED_UnicastVID);
        Request->BindEdits(MacAddress, "%h", UnicastAddress);
        Request->BindComboBox(RowStatus, UStatus);
        Frame.ReportTo(Request);
        Frame.UseReadFlag(Request);
        Frame.BindSampleCounter(LV_NLBMulticastFDBEntry, ST_Count);
        Frame.StartRead(Request);
    });
    Frame.UpdateSampleCounter();
    DeleteBtn->SetEnabled(false);
    SetBtn->SetEnabled(false);
}

void TNLBMulticastFDBForm::ResetEditor() {
    // The emptied key edits no longer show a row: a click selects it afresh.
    LV_NLBMulticastFDBEntry->SetSelected(nullptr);
    if (EgressPorts) EgressPorts->UncheckAllPorts();
    for (TEdit* e : {UnicastAddress, ED_UnicastVID}) {
        e->SetText("");
        e->SetEnabled(true);
    }
    Frame.LockKeys(false, {ED_UnicastVID, UnicastAddress});
    UStatus->SetItemIndex(-1);
    UStatus->SetEnabled(true);
    Frame.UpdateSampleCounter();
    pgc1->SetEnabled(true);
}

void TNLBMulticastFDBForm::LV_NLBMulticastFDBEntryClick(TObject*) {
    TListItem* row = LV_NLBMulticastFDBEntry->Selected();
    if (!row) {
        ResetEditor();
        DeleteBtn->SetEnabled(false);
        SetBtn->SetEnabled(false);
        AddBtn->SetEnabled(true);
        return;
    }
    ED_UnicastVID->SetText(row->Caption());
    UnicastAddress->SetText(row->SubItems()->Count() > 0 ? row->SubItems()->Strings(0) : std::string());
    DeleteBtn->SetEnabled(true);
    SetBtn->SetEnabled(true);
    AddBtn->SetEnabled(false);
    ED_UnicastVID->SetEnabled(false);
    UnicastAddress->SetEnabled(false);
    Frame.LockKeys(true, {ED_UnicastVID, UnicastAddress});
}

void TNLBMulticastFDBForm::RefreshBtnClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.StartRead(Request); }, Request);
    Frame.UpdateSampleCounter();
}

void TNLBMulticastFDBForm::AddBtnClick(TObject*) {
    // A MAC of fewer than six octets would leave the key malformed.
    if (ED_UnicastVID->Text().empty() || !IsTwelveHexDigits(UnicastAddress->Text())) {
        ShowMessage("Please input VLAN ID and MAC Address.");
        return;
    }
    if (!Frame.Admit(Request, "Get data not complete.")) return;
    pgc1->SetEnabled(false);
    // The row's status alone; its ports come with a later Set.
    Frame.Guard([&] {
        SelectStatusValue(Request, RowStatus, UStatus, kCreateAndGoDestroy.Create);
        Frame.Write(Request, TWrite::Settings().LeaveOut({Egress}).RereadOnSuccess());
    });
    ResetEditor();
}

void TNLBMulticastFDBForm::SetBtnClick(TObject*) {
    if (!LV_NLBMulticastFDBEntry->Selected() || !Frame.Admit(Request, "Get data not complete")) return;
    Frame.Guard([&] { Frame.Write(Request, TWrite::Settings()); });
    RefreshBtnClick(nullptr);
    ResetEditor();
}

void TNLBMulticastFDBForm::DeleteBtnClick(TObject*) {
    if (ED_UnicastVID->Text().empty() || UnicastAddress->Text().empty()) {
        MessageDlg("Please select which entry you want to delete.", mtWarning, TMsgDlgButtons{mbOK});
        return;
    }
    if (!LV_NLBMulticastFDBEntry->Selected() || !Frame.Admit(Request, "Get data not complete")) return;
    // One read, after the agent's answer.
    Frame.Guard([&] {
        SelectStatusValue(Request, RowStatus, UStatus, kCreateAndGoDestroy.Destroy);
        Frame.Write(Request, TWrite::Settings().LeaveOut({Egress}).RereadOnSuccess());
    });
    DeleteBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
    ResetEditor();
}

void TNLBMulticastFDBForm::CloseButtonClick(TObject*) {
    Close();
}

void TNLBMulticastFDBForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(LV_NLBMulticastFDBEntry);
    Request = nullptr;
    EgressPorts = nullptr;
    Action = caFree;
}
