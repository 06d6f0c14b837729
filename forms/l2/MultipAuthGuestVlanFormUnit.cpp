/*
 * Shows the device's compound-authentication guest VLAN rows in a list, with a VLAN ID edit, a
 * hidden status combo and a port page below it. FormCreate binds all of them to one request whose
 * columns are the enum's indexes, then starts the first read. Add, Edit and Delete each write
 * through Frame and end with ResetEntry, which puts the editor back in add mode. Add and Delete
 * write without reading and then call BT_GetClick to reload the list; Edit does not reload.
 * Selecting a row switches the buttons from add to edit and delete, and locks the ID.
 */
#include "forms/l2/MultipAuthGuestVlanFormUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_multipleauth.h"

TMultpAuthGuestVlanForm* MultpAuthGuestVlanForm = nullptr;

namespace {
// Column indexes into the request, in the order of its variable list: VlanId 0, VlanPorts 1,
// RowStatus 2. The bindings and the left-out sets below all name columns by these.
enum { VlanId, VlanPorts, RowStatus };
} // namespace

TMultpAuthGuestVlanForm::TMultpAuthGuestVlanForm(TComponent* AOwner) : TForm(AOwner) {
    using namespace layout;
    SetName("MultpAuthGuestVlanForm");
    SetCaption("Compound Authentication Guest VLAN Table");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(658);
    SetHeight(370);

    ListView1 = ReportList(this, this, "ListView1", 8, 8, 556, 120);
    Label1 = Label(this, this, "Label1", "Guest VLAN ID", 8, 140);
    VIDEdit = Edit(this, this, "VIDEdit", 90, 136, 100);
    cbxDel = Combo(this, this, "cbxDel", 200, 136, 80);
    // The status combo only carries the row status value that the writes set; the user never sees
    // it.
    cbxDel->SetVisible(false);
    pgc1 = Place<TPageControl>(this, this, "pgc1", 8, 164, 556, 152);

    BT_Get = Button(this, this, "BT_Get", "Refresh", 574, 8);
    ADDButton = Button(this, this, "ADDButton", "Add", 574, 40);
    SetBtn = Button(this, this, "SetBtn", "Edit", 574, 72);
    DelBtn = Button(this, this, "DelBtn", "Delete", 574, 104);
    BT_Close = Button(this, this, "BT_Close", "Close", 574, 136);
    Label2 = Label(this, this, "Label2", "Samples", 574, 172);
    txt1 = Counter(this, this, "txt1", 630, 172);
    StatusBar1 = StatusBar(this, this);

    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    ADDButton->OnClick = [this](TObject* s) { ADDButtonClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    DelBtn->OnClick = [this](TObject* s) { DelBtnClick(s); };
    BT_Close->OnClick = [this](TObject* s) { BT_CloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TMultpAuthGuestVlanForm::AfterConstruction() {
    // Scaling runs after the constructor has placed every control at its designed size.
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TMultpAuthGuestVlanForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Request = Frame.AddRequest(MultpAuthGuestVlanVarDefs, MVT_UMV, 1);
    Request->Mode = 0;
    Request->Request.Timeout = 300;
    Frame.Guard([&] {
        GuestPorts = Frame.AddPortPage("Guest VLAN Ports", pgc1, Request, VlanPorts);
        Request->BindListView(ListView1, true);
        Request->BindEdits(VlanId, "%i{n1x4094l4}", VIDEdit);
        Request->BindComboBox(RowStatus, cbxDel);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, txt1);
        Frame.StartRead(Request);
    });
    Frame.UpdateSampleCounter();
    // No row is selected after the first read, so only Add starts enabled.
    SetBtn->SetEnabled(false);
    DelBtn->SetEnabled(false);
}

void TMultpAuthGuestVlanForm::ResetEntry() {
    // The emptied key edits no longer show a row: a click selects it afresh.
    ListView1->SetSelected(nullptr);
    Frame.EmptyEdits({VIDEdit});
    VIDEdit->SetEnabled(true);
    Frame.UncheckPortPages();
    SetBtn->SetEnabled(false);
    DelBtn->SetEnabled(false);
    ADDButton->SetEnabled(true);
    Frame.UpdateSampleCounter();
}

void TMultpAuthGuestVlanForm::BT_GetClick(TObject*) {
    Frame.Guard([&] { Frame.StartRead(Request); });
    ResetEntry();
}

void TMultpAuthGuestVlanForm::ADDButtonClick(TObject*) {
    // The row first, with its status alone; then its ports alone.
    Frame.Guard([&] {
        SelectStatusValue(Request, RowStatus, cbxDel, kCreateAndGoDestroy.Create);
        // NoRead leaves the reload to the BT_GetClick call below, which runs after the editor is
        // reset.
        Frame.Write(Request, TWrite::Settings().LeaveOutPerSet({{VlanPorts}, {RowStatus}}).NoRead());
    });
    ResetEntry();
    BT_GetClick(nullptr);
}

void TMultpAuthGuestVlanForm::SetBtnClick(TObject*) {
    if (!ListView1->Selected()) return;
    // Every column but the status is written, so an edit changes the existing row's ID and ports
    // without touching its existence; the list is not read again afterwards.
    Frame.Guard([&] { Frame.Write(Request, TWrite::Settings().LeaveOut({RowStatus}).NoRead()); });
    ResetEntry();
}

void TMultpAuthGuestVlanForm::DelBtnClick(TObject*) {
    if (!ListView1->Selected()) return;
    Frame.Guard([&] { Frame.Write(Request, TWrite::Delete(RowStatus, cbxDel).NoRead()); });
    ResetEntry();
    BT_GetClick(nullptr);
}

void TMultpAuthGuestVlanForm::ListView1Click(TObject*) {
    const bool selected = ListView1->Selected() != nullptr;
    SetBtn->SetEnabled(selected);
    DelBtn->SetEnabled(selected);
    ADDButton->SetEnabled(!selected);
    // A click on no row leaves the ID as it stands; the next reset frees it.
    if (selected) VIDEdit->SetEnabled(false);
}

void TMultpAuthGuestVlanForm::BT_CloseClick(TObject*) {
    Close();
}

void TMultpAuthGuestVlanForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(ListView1);
    // Cleared so that a handler reached after closing finds no request; caFree then destroys the
    // form.
    Request = nullptr;
    GuestPorts = nullptr;
    Action = caFree;
}
