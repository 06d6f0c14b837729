/*
 * Builds the static multicast filter window on TStaticAddressFormBase, which creates the controls
 * named in the shape. The constructor takes the buttons by their place in the shape and wires the
 * handlers. Each read and write runs in Frame.Guard with the request. Each handler that changes
 * the table ends in AddLayout, so after Add, Set, Delete or Refresh the editor is back in the add
 * layout.
 */
#include "forms/l2/MulticastFilterInformationFormUnit.h"

#include "forms/l2/StaticFilterRequest.h"
#include "gui/GUIValidators.h"
#include "mibdefs/Oid_bridge.h"

TMulticastFilterInformationForm* MulticastFilterInformationForm = nullptr;

namespace {
// Column order of MulticastFilterInformationVarDefs; EgressPortList and StatusVar also go into the
// shape.
enum { VlanId, MacAddress, ReceivePort, EgressPortList, StatusVar };
const char* const NotComplete = "Get data not complete";

const TStaticAddressShape Shape{"MulticastFilterInformationForm",
                                "802.1Q Multicast Filter Information Table",
                                "LV_dot1qStaticMulticastEntry",
                                "ED_MulticastVID",
                                "MAC Address",
                                "ED_MACAddress",
                                "Status",
                                "PageControl1",
                                {{"RefreshBtn", "Refresh"},
                                 {"SetBtn", "Set"},
                                 {"btnDelete", "Delete"},
                                 {"AddBtn", "Add"},
                                 {"btnClose", "Close"}},
                                "Egress Ports",
                                EgressPortList,
                                StatusVar,
                                true};
} // namespace

TMulticastFilterInformationForm::TMulticastFilterInformationForm(TComponent* AOwner)
    : TStaticAddressFormBase(AOwner, Shape) {
    // The indexes follow the order of the shape's button list: Refresh 0, Set 1, Delete 2, Add 3,
    // Close 4. Reordering one means changing the other.
    RefreshBtn = Buttons[0];
    SetBtn = Buttons[1];
    btnDelete = Buttons[2];
    AddBtn = Buttons[3];
    btnClose = Buttons[4];
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    List->OnClick = [this](TObject* s) { LV_dot1qStaticMulticastEntryClick(s); };
}

KvSNMPRequest2Edits* TMulticastFilterInformationForm::AddRequest() {
    // The base obtains its request through this override, which makes it a TStaticFilterRequest.
    return Frame.AddRequest<TStaticFilterRequest>(MulticastFilterInformationVarDefs, MVT_UMV, 3);
}

void TMulticastFilterInformationForm::Opened(bool) {
    // Whether or not the first read started, Set and Delete wait for a row to be clicked.
    SetBtn->SetEnabled(false);
    btnDelete->SetEnabled(false);
}

void TMulticastFilterInformationForm::AddLayout() {
    for (TControl* c : std::initializer_list<TControl*>{VidEdit, MacEdit, StatusBox})
        c->SetEnabled(true);
    SetBtn->SetEnabled(false);
    btnDelete->SetEnabled(false);
    AddBtn->SetEnabled(true);
    ResetEditor();
}

void TMulticastFilterInformationForm::LV_dot1qStaticMulticastEntryClick(TObject*) {
    // With no selection the editor returns to the add layout. A selected row locks its VLAN, MAC
    // and status, and a Set leaves the status out.
    if (!List->Selected()) {
        AddLayout();
        return;
    }
    for (TControl* c : std::initializer_list<TControl*>{VidEdit, MacEdit, StatusBox})
        c->SetEnabled(false);
    SetBtn->SetEnabled(true);
    btnDelete->SetEnabled(true);
    AddBtn->SetEnabled(false);
}

void TMulticastFilterInformationForm::RefreshBtnClick(TObject*) {
    // No gate: a read already running goes on and the editor is emptied.
    if (Frame.Closing()) return;
    Frame.Guard([&] { Frame.StartRead(Request); }, Request);
    AddLayout();
}

void TMulticastFilterInformationForm::AddBtnClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    // Both checks refuse on their own, so a missing key or a refused VID returns without a write.
    if (!KeyTyped() || !VidAccepted()) return;
    Frame.Guard(
        [&] {
            // The status combo is set to the permanent create value before the write, so the new
            // row is added as permanent.
            SelectStatusValue(Request, StatusVar, StatusBox, kPermanentInvalid.Create);
            Frame.Write(Request, TWrite::Settings().RereadOnSuccess());
        },
        Request);
    AddLayout();
}

void TMulticastFilterInformationForm::SetBtnClick(TObject*) {
    if (!List->Selected() || !Frame.Admit(Request, NotComplete)) return;
    // Set is disabled at once so it cannot be pressed again; AddLayout keeps it off until a row is
    // chosen.
    SetBtn->SetEnabled(false);
    Frame.Guard([&] { Frame.Write(Request, TWrite::Settings().LeaveOut({StatusVar}).RereadOnSuccess()); },
                Request);
    AddLayout();
}

void TMulticastFilterInformationForm::btnDeleteClick(TObject*) {
    // The delete writes the selected row's key as the request holds it, and
    // not while a read is filling those values.
    if (!List->Selected() || !Frame.Admit(Request, NotComplete)) return;
    // ConfirmDeleteRow asks first and writes invalid to the status column.
    Frame.Guard([&] { ConfirmDeleteRow(Request, StatusVar, "invalid"); }, Request);
    AddLayout();
}

void TMulticastFilterInformationForm::btnCloseClick(TObject*) {
    Close();
}
