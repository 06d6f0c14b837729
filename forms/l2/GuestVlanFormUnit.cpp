/*
 * Edits one 802.1X guest VLAN: its name, its member ports on a port page, and a delete action. The
 * name, member ports and delete state each have their own request, and each is read without a
 * list. Two controls stay hidden and only carry request values. Edit1 holds the name as the device
 * reports it, and cbxDel holds the delete state. Every Set or Delete is followed by a read of all
 * three requests.
 */
#include "forms/l2/GuestVlanFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_dot1x.h"

TGuestVlanForm* GuestVlanForm = nullptr;

namespace {
enum { NameVar, PortsVar };
constexpr TColumnName Columns[] = {{NameVar, "Guest VLAN Name"}, {PortsVar, "Guest VLAN Port"}};
const int DeleteStart = 2; // the delete action's value "start"
} // namespace

TGuestVlanForm::TGuestVlanForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(GuestVlanGuestVlanPortVarDefs, Columns);
    using namespace layout;
    SetName("GuestVlanForm");
    SetCaption("802.1X Guest VLAN");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    SetWidth(665);
    SetHeight(260);

    Label1 = Label(this, this, "Label1", "Guest VLAN Name", 8, 14);
    edtName = Edit(this, this, "edtName", 120, 10, 180);
    // Bound to NameRequest; SetBtnClick compares its text with edtName to decide whether the name
    // is written.
    Edit1 = Edit(this, this, "Edit1", 300, 10, 100);
    Edit1->SetText("Guest Vlan Name");
    Edit1->SetVisible(false);
    // Bound to DeleteRequest; DelBtnClick picks the "start" value in it before writing.
    cbxDel = Combo(this, this, "cbxDel", 410, 10, 80);
    cbxDel->SetVisible(false);
    pgc1 = Place<TPageControl>(this, this, "pgc1", 8, 40, 560, 172);

    BT_Get = Button(this, this, "BT_Get", "Refresh", 576, 40);
    SetBtn = Button(this, this, "SetBtn", "Set", 576, 72);
    DelBtn = Button(this, this, "DelBtn", "Delete", 576, 104);
    BT_Close = Button(this, this, "BT_Close", "Close", 576, 136);
    StatusBar1 = StatusBar(this, this);

    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    DelBtn->OnClick = [this](TObject* s) { DelBtnClick(s); };
    BT_Close->OnClick = [this](TObject* s) { BT_CloseClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

// Scaling runs before the base AfterConstruction, so the controls are already scaled for anything
// that call sets off.
void TGuestVlanForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TGuestVlanForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    // The requests are added outside Guard, so all three exist before any binding or read is
    // attempted.
    GuestRequest = Frame.AddRequest(GuestVlanGuestVlanPortVarDefs, SVT_SV, 0);
    NameRequest = Frame.AddRequest(GuestVlanGuestVlanNameVarDefs, SVT_SV, 0);
    DeleteRequest = Frame.AddRequest(GuestVlanGuestVlanDeleteStateVarDefs, SVT_SV, 0);
    Frame.Guard([&] {
        // The member-port page is built over PortsVar of GuestRequest, next to the name edit bound
        // to that same request.
        GuestPorts = Frame.AddPortPage("Guest VLAN Ports", pgc1, GuestRequest, PortsVar);
        for (KvSNMPRequest2Edits* r : {GuestRequest, NameRequest, DeleteRequest}) {
            r->Mode = 0;
            // Each of the three requests gets mode 0, timeout 300 and status reporting.
            r->Request.Timeout = 300;
            Frame.ReportTo(r);
        }
        GuestRequest->BindEdits(NameVar, "%s", edtName);
        NameRequest->BindEdits(0, "%s", Edit1);
        DeleteRequest->BindComboBox(0, cbxDel);
        Frame.StartRead(NameRequest);
        Frame.StartRead(GuestRequest);
    });
}

void TGuestVlanForm::BT_GetClick(TObject*) {
    Frame.Guard([&] {
        Frame.StartRead(GuestRequest);
        Frame.StartRead(NameRequest);
        Frame.StartRead(DeleteRequest);
    });
}

void TGuestVlanForm::SetBtnClick(TObject*) {
    Frame.Guard([&] {
        // The device's name is not written again unchanged.
        const bool unchanged = !Edit1->Text().empty() && edtName->Text() == Edit1->Text();
        Frame.Write(GuestRequest, TWrite::Settings()
                                      .LeaveOut(unchanged ? std::vector<int>{NameVar} : std::vector<int>{})
                                      .RereadOnSuccess());
    });
    // All three requests are read again after the write, whatever its result.
    BT_GetClick(nullptr);
}

void TGuestVlanForm::DelBtnClick(TObject*) {
    Frame.Guard([&] {
        SelectStatusValue(DeleteRequest, 0, cbxDel, DeleteStart);
        Frame.Write(DeleteRequest, TWrite::Settings().RereadOnSuccess());
    });
    BT_GetClick(nullptr);
}

void TGuestVlanForm::BT_CloseClick(TObject*) {
    Close();
}

void TGuestVlanForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close();
    // Cleared because caFree frees the form; the port page pointer is dropped with them.
    GuestRequest = NameRequest = DeleteRequest = nullptr;
    GuestPorts = nullptr;
    Action = caFree;
}
