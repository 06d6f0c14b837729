#include "forms/l2/SecondaryVLANUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_privatevlan.h"
#include "vcl/Dialogs.h"

TSecondaryVlanForm* SecondaryVlanForm = nullptr;

namespace {
enum { PrivateVid, SecondaryVid, VlanType, VlanPortList, RowStatus };
} // namespace

TSecondaryVlanForm::TSecondaryVlanForm(TComponent* AOwner) : TForm(AOwner) {
    using namespace layout;
    SetName("SecondaryVlanForm");
    SetCaption("Private VLAN Secondary VLAN Configuration Table");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(650);
    SetHeight(431);

    lvData = ReportList(this, this, "lvData", 8, 8, 536, 150);
    lblPrivateVID = Label(this, this, "lblPrivateVID", "Private VLAN ID (2-4094)", 8, 166);
    edtPrivateVID = Edit(this, this, "edtPrivateVID", 8, 182, 140);
    lblSecondVID = Label(this, this, "lblSecondVID", "Secondary VLAN ID (2-4094)", 160, 166);
    edtSecondVID = Edit(this, this, "edtSecondVID", 160, 182, 150);
    lblVLANType = Label(this, this, "lblVLANType", "VLAN Type", 322, 166);
    cbbVLANType = Combo(this, this, "cbbVLANType", 322, 182, 110);
    cbbRowStates = Combo(this, this, "cbbRowStates", 440, 182, 90);
    cbbRowStates->SetVisible(false);
    lblNote = Label(this, this, "lblNote", "Note: Make sure that secondary VLAN is Static 1Q VLAN.", 8, 208);
    lblNote->Font()->SetColor(clRed);
    lblNote->Font()->SetStyle(fsBold);
    pgcData = Place<TPageControl>(this, this, "pgcData", 8, 226, 626, 152);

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

void TSecondaryVlanForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TSecondaryVlanForm::FormCreate(TObject*) {
    Frame.SetStatusBar(statBar);
    Request = Frame.AddRequest(SecondaryVlanVarDefs, MVT_UMV, 2);
    Frame.Guard(
        [&] {
            Request->BindListView(lvData, true);
            Request->BindEdits(PrivateVid, "%i{n2x4094l4}", edtPrivateVID);
            Request->BindEdits(SecondaryVid, "%i{n2x4094l4}", edtSecondVID);
            Request->BindComboBox(VlanType, cbbVLANType);
            VlanPorts = Frame.AddPortPage("Ports", pgcData, Request, VlanPortList);
            Request->BindComboBox(RowStatus, cbbRowStates);
            Frame.ReportTo(Request);
            Frame.UseReadFlag(Request);
            Frame.BindSampleCounter(lvData, txtCount);
            Frame.StartRead(Request);
        },
        Request);
    Frame.UpdateSampleCounter();
    cbbVLANType->SetItemIndex(-1);
    btnEdit->SetEnabled(false);
    btnDel->SetEnabled(false);
}

void TSecondaryVlanForm::ResetEntry() {
    // The emptied key edits no longer show a row: a click selects it afresh.
    lvData->SetSelected(nullptr);
    btnEdit->SetEnabled(false);
    btnDel->SetEnabled(false);
    btnSet->SetEnabled(true);
    for (TEdit* e : {edtPrivateVID, edtSecondVID}) {
        e->SetEnabled(true);
        e->SetText("");
    }
    Frame.LockKeys(false, {edtPrivateVID, edtSecondVID});
    cbbVLANType->SetItemIndex(-1);
    Frame.UncheckPortPages();
    Frame.UpdateSampleCounter();
}

void TSecondaryVlanForm::btnRefreshClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.StartRead(Request); });
    ResetEntry();
}

void TSecondaryVlanForm::btnSetClick(TObject*) {
    if (!Frame.Admit(Request, "")) return;
    if (!RequireField(!edtPrivateVID->Text().empty(), edtPrivateVID, "Please input Private VLAN ID first.") ||
        !RequireField(!edtSecondVID->Text().empty(), edtSecondVID, "Please input Second VLAN ID.") ||
        !RequireField(!cbbVLANType->Text().empty(), cbbVLANType, "Please selecct VLAN Type."))
        return;
    Frame.Guard(
        [&] {
            SelectStatusValue(Request, RowStatus, cbbRowStates, kCreateAndGoDestroy.Create);
            Frame.Write(Request, TWrite::Settings().RereadOnSuccess());
        },
        Request);
    ResetEntry();
}

void TSecondaryVlanForm::btnEditClick(TObject*) {
    if (!lvData->Selected() || !Frame.Admit(Request, "")) return;
    Frame.Guard(
        [&] {
            SelectStatusValue(Request, RowStatus, cbbRowStates, kCreateAndGoDestroy.Active);
            Frame.Write(Request, TWrite::Settings().RereadOnSuccess());
        },
        Request);
    ResetEntry();
}

void TSecondaryVlanForm::btnDelClick(TObject*) {
    if (!lvData->Selected() || !Frame.Admit(Request, "")) return;
    Frame.Guard(
        [&] {
            SelectStatusValue(Request, RowStatus, cbbRowStates, kCreateAndGoDestroy.Destroy);
            Frame.Write(Request, TWrite::Settings().LeaveOut({VlanType, VlanPortList}).RereadOnSuccess());
        },
        Request);
    ResetEntry();
}

void TSecondaryVlanForm::btnCloseClick(TObject*) {
    Close();
}

void TSecondaryVlanForm::lvDataClick(TObject*) {
    const bool selected = lvData->Selected() != nullptr;
    btnEdit->SetEnabled(selected);
    btnDel->SetEnabled(selected);
    btnSet->SetEnabled(!selected);
    edtPrivateVID->SetEnabled(!selected);
    edtSecondVID->SetEnabled(!selected);
    Frame.LockKeys(selected, {edtPrivateVID, edtSecondVID});
    if (!selected) ResetEntry();
}

void TSecondaryVlanForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(lvData);
    Request = nullptr;
}
