#include "forms/l2/PrivateVLANUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_privatevlan.h"
#include "vcl/Dialogs.h"

TPrivateVLANForm* PrivateVLANForm = nullptr;

namespace {
enum { VlanId, VlanName, Promiscuous, Trunk, RowStatus };
} // namespace

TPrivateVLANForm::TPrivateVLANForm(TComponent* AOwner) : TForm(AOwner) {
    using namespace layout;
    SetName("PrivateVLANForm");
    SetCaption("Private VLAN Configuration Table");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(652);
    SetHeight(424);

    lvData = ReportList(this, this, "lvData", 8, 8, 536, 150);
    lblVID = Label(this, this, "lblVID", "VLAN ID (2-4094)", 8, 166);
    edtVID = Edit(this, this, "edtVID", 8, 182, 120);
    lblVLAN = Label(this, this, "lblVLAN", "VLAN Name (Max:32 characters)", 144, 166);
    edtVLAN = Edit(this, this, "edtVLAN", 144, 182, 200);
    cbbRowState = Combo(this, this, "cbbRowState", 360, 182, 100);
    cbbRowState->SetVisible(false);
    lblNote = Label(this, this, "lblNote", "Note: At most 24 private VLANs are supported.", 8, 208);
    lblNote->Font()->SetColor(clRed);
    lblNote->Font()->SetStyle(fsBold);
    pgcData = Place<TPageControl>(this, this, "pgcData", 8, 226, 628, 148);

    btnRefresh = Button(this, this, "btnRefresh", "Refresh", 556, 8);
    btnSet = Button(this, this, "btnSet", "Add", 556, 40);
    btnEdit = Button(this, this, "btnEdit", "Edit", 556, 72);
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

void TPrivateVLANForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TPrivateVLANForm::FormCreate(TObject*) {
    Frame.SetStatusBar(statBar);
    Request = Frame.AddRequest(PrivateVLANVarDefs, MVT_UMV, 1);
    Frame.Guard(
        [&] {
            Request->BindListView(lvData, true);
            Request->BindEdits(VlanId, "%i{n2x4094l4}", edtVID);
            Request->BindEdits(VlanName, "%s{l32}", edtVLAN);
            PromiscuousPorts = Frame.AddPortPage("Promiscuous Ports", pgcData, Request, Promiscuous);
            TrunkPorts = Frame.AddPortPage("Trunk Ports", pgcData, Request, Trunk);
            Request->BindComboBox(RowStatus, cbbRowState);
            Frame.ReportTo(Request);
            Frame.UseReadFlag(Request);
            Frame.BindSampleCounter(lvData, txtCount);
            Frame.StartRead(Request);
        },
        Request);
    Frame.UpdateSampleCounter();
    btnEdit->SetEnabled(false);
    btnDel->SetEnabled(false);
    SetPortsUsable(false);
}

void TPrivateVLANForm::SetPortsUsable(bool usable) {
    for (TStackingPortUitForm* page : {PromiscuousPorts, TrunkPorts})
        if (page) usable ? page->EnableAllPorts() : page->DisableAllPorts();
}

void TPrivateVLANForm::ResetEntry() {
    // The emptied key edits no longer show a row: a click selects it afresh.
    lvData->SetSelected(nullptr);
    btnEdit->SetEnabled(false);
    btnDel->SetEnabled(false);
    btnSet->SetEnabled(true);
    for (TEdit* e : {edtVID, edtVLAN}) {
        e->SetEnabled(true);
        e->SetText("");
    }
    Frame.LockKeys(false, {edtVID});
    Frame.UncheckPortPages();
    SetPortsUsable(lvData->Selected() != nullptr);
    Frame.UpdateSampleCounter();
}

void TPrivateVLANForm::btnRefreshClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.StartRead(Request); });
    ResetEntry();
}

void TPrivateVLANForm::btnSetClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    if (edtVID->Text().empty()) {
        RefuseField(edtVID, "Please input VLAN ID first.");
        return;
    }
    if (edtVLAN->Text().empty()) {
        RefuseField(edtVLAN, "Please input VLAN Name.");
        return;
    }
    // A new private VLAN has no ports yet; Edit gives it its ports.
    Frame.Guard(
        [&] {
            SelectStatusValue(Request, RowStatus, cbbRowState, kCreateAndGoDestroy.Create);
            Frame.Write(Request, TWrite::Settings().LeaveOut({Promiscuous, Trunk}).RereadOnSuccess());
        },
        Request);
    ResetEntry();
}

void TPrivateVLANForm::btnEditClick(TObject*) {
    if (!lvData->Selected() || !Frame.Admit(Request, "")) return;
    Frame.Guard(
        [&] {
            SelectStatusValue(Request, RowStatus, cbbRowState, kCreateAndGoDestroy.Active);
            Frame.Write(Request, TWrite::Settings().RereadOnSuccess());
        },
        Request);
    ResetEntry();
}

void TPrivateVLANForm::btnDelClick(TObject*) {
    if (!lvData->Selected() || !Frame.Admit(Request, "")) return;
    Frame.Guard(
        [&] {
            SelectStatusValue(Request, RowStatus, cbbRowState, kCreateAndGoDestroy.Destroy);
            Frame.Write(Request,
                        TWrite::Settings().LeaveOut({VlanName, Promiscuous, Trunk}).RereadOnSuccess());
        },
        Request);
    ResetEntry();
}

void TPrivateVLANForm::btnCloseClick(TObject*) {
    Close();
}

void TPrivateVLANForm::lvDataClick(TObject*) {
    const bool selected = lvData->Selected() != nullptr;
    btnEdit->SetEnabled(selected);
    btnDel->SetEnabled(selected);
    btnSet->SetEnabled(!selected);
    edtVID->SetEnabled(!selected);
    edtVLAN->SetEnabled(!selected);
    Frame.LockKeys(selected, {edtVID});
    if (selected)
        SetPortsUsable(true);
    else
        ResetEntry();
}

void TPrivateVLANForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(lvData);
    Request = nullptr;
}
