/*
 * Adds and deletes 802.1Q static unicast filter rows on a form that TStaticAddressFormBase lays
 * out from Shape. This class supplies the request type and wires the four buttons and the list. It
 * switches between an add layout, where the VLAN and MAC keys are editable, and a selected-row
 * layout, where the keys are read-only and only Delete is on. Add and Delete both need Frame.Admit
 * to accept the request, and both end by resetting the editor.
 */
#include "forms/l2/UnicastFilterInformationFormUnit.h"

#include "forms/l2/StaticFilterRequest.h"
#include "gui/GUIValidators.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_bridge.h"
#include "vcl/Dialogs.h"

TUnicastFilterInformationForm* UnicastFilterInformationForm = nullptr;

namespace {
enum { VlanId, MacAddress, ReceivePort, AllowedPortList, Status };

// Control names and captions for the base form; AllowedPortList and Status name the variables of
// the port page and of the row status.
const TStaticAddressShape Shape{
    "UnicastFilterInformationForm",
    "802.1Q Unicast Filter Information Table",
    "LV_dot1qStaticUnicastEntry",
    "ED_UnicastVID",
    "MAC  Address",
    "UnicastAddress",
    "UStatus",
    "PageControl1",
    {{"RefreshBtn", "Refresh"}, {"ADDBtn", "Add"}, {"DeleteBtn", "Delete"}, {"btnClose", "Close"}},
    "Allowed Ports",
    AllowedPortList,
    Status,
    true};
} // namespace

TUnicastFilterInformationForm::TUnicastFilterInformationForm(TComponent* AOwner)
    : TStaticAddressFormBase(AOwner, Shape) {
    // Buttons come in the order they are listed in Shape.
    RefreshBtn = Buttons[0];
    ADDBtn = Buttons[1];
    DeleteBtn = Buttons[2];
    btnClose = Buttons[3];
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    ADDBtn->OnClick = [this](TObject* s) { ADDBtnClick(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    List->OnClick = [this](TObject* s) { LV_dot1qStaticUnicastEntryClick(s); };
}

KvSNMPRequest2Edits* TUnicastFilterInformationForm::AddRequest() {
    return Frame.AddRequest<TStaticFilterRequest>(UnicastFilterInformationVarDefs, MVT_UMV, 3);
}

void TUnicastFilterInformationForm::Opened(bool) {
    DeleteBtn->SetEnabled(false);
}

void TUnicastFilterInformationForm::AddLayout() {
    DeleteBtn->SetEnabled(false);
    ADDBtn->SetEnabled(true);
    for (TEdit* key : {VidEdit, MacEdit})
        key->SetReadOnly(false);
}

void TUnicastFilterInformationForm::LV_dot1qStaticUnicastEntryClick(TObject*) {
    TListItem* row = List->Selected();
    if (!row) {
        ResetEditor();
        AddLayout();
        return;
    }
    ShowRowKey(row);
    DeleteBtn->SetEnabled(true);
    ADDBtn->SetEnabled(false);
    for (TEdit* key : {VidEdit, MacEdit})
        key->SetReadOnly(true);
}

void TUnicastFilterInformationForm::RefreshBtnClick(TObject*) {
    if (!Reread()) return;
    Frame.UpdateSampleCounter();
}

void TUnicastFilterInformationForm::ADDBtnClick(TObject*) {
    if (!KeyTyped()) return;
    if (!Frame.Admit(Request, "Get data not complete.")) return;
    // Also refused when there is no port page at all, before any key or VLAN check runs.
    if (!Ports || Ports->CountCheckedPorts() == 0) {
        ShowMessage("Please select a port to config,be sure the VLAN contains the port.");
        return;
    }
    if (!VidAccepted()) return;
    Frame.Guard([&] {
        // The status box takes the create value of kPermanentInvalid before the write, so the new
        // row is written with that status.
        SelectStatusValue(Request, Status, StatusBox, kPermanentInvalid.Create);
        Frame.Write(Request, TWrite::Settings().RereadOnSuccess());
    });
    ResetEditor();
}

void TUnicastFilterInformationForm::DeleteBtnClick(TObject*) {
    // The delete writes the selected row's key as the request holds it, and
    // not while a read is filling those values.
    if (!List->Selected() || !Frame.Admit(Request, "Get data not complete.")) return;
    Frame.Guard([&] { ConfirmDeleteRow(Request, Status, "invalid"); }, Request);
    ResetEditor();
    AddLayout();
}

void TUnicastFilterInformationForm::btnCloseClick(TObject*) {
    Close();
}
