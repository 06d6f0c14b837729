/*
 * Builds the NLB multicast table window on the shared static-address form base, which creates the
 * list, key edits, status combo, port pages and buttons described by Shape. The constructor takes
 * the buttons in Shape's order and wires them, and the base asks this class for its request and
 * calls Opened. Add creates a row with its status only, and Set writes the whole row, egress ports
 * included. Delete destroys the row that the two key edits name. Clicking a row shows its key and
 * locks the key edits; ResetNlbEditor unlocks them again.
 */
#include "forms/l2/NLBMulticastFDBFormUnit.h"

#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_rcp.h"
#include "vcl/Dialogs.h"

TNLBMulticastFDBForm* NLBMulticastFDBForm = nullptr;

namespace {
// Column indexes of the request: VlanId 0, MacAddress 1, Egress 2, RowStatus 3.
enum { VlanId, MacAddress, Egress, RowStatus };

const TStaticAddressShape Shape{"NLBMulticastFDBForm",
                                "NLB Multicast FDB Table",
                                "LV_NLBMulticastFDBEntry",
                                "ED_UnicastVID",
                                "MAC  Address",
                                "UnicastAddress",
                                "UStatus",
                                "pgc1",
                                {{"RefreshBtn", "Refresh"},
                                 {"AddBtn", "Add"},
                                 {"DeleteBtn", "Delete"},
                                 {"SetBtn", "Set"},
                                 {"CloseButton", "Close"}},
                                "Egress Ports",
                                Egress,
                                RowStatus,
                                false};
} // namespace

TNLBMulticastFDBForm::TNLBMulticastFDBForm(TComponent* AOwner) : TStaticAddressFormBase(AOwner, Shape) {
    // Indexes 0 to 4 follow the order of the button list in Shape, so reordering one breaks the
    // other.
    RefreshBtn = Buttons[0];
    AddBtn = Buttons[1];
    DeleteBtn = Buttons[2];
    SetBtn = Buttons[3];
    CloseButton = Buttons[4];
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    List->OnClick = [this](TObject* s) { LV_NLBMulticastFDBEntryClick(s); };
}

KvSNMPRequest2Edits* TNLBMulticastFDBForm::AddRequest() {
    return Frame.AddRequest(NLBMulticastFDBVarDefs, MVT_UMV, 2);
}

void TNLBMulticastFDBForm::Opened(bool started) {
    DeleteBtn->SetEnabled(false);
    // Delete waits for a row click in every case; Set is held back only when started is true.
    if (started) SetBtn->SetEnabled(false);
}

void TNLBMulticastFDBForm::ResetNlbEditor() {
    ResetEditor();
    for (TEdit* e : {MacEdit, VidEdit})
        e->SetEnabled(true);
    StatusBox->SetEnabled(true);
    Pages->SetEnabled(true);
}

// With no row, the editor returns to add mode; with one, its key is shown and locked so that Set
// and Delete act on that row.
void TNLBMulticastFDBForm::LV_NLBMulticastFDBEntryClick(TObject*) {
    TListItem* row = List->Selected();
    if (!row) {
        ResetNlbEditor();
        DeleteBtn->SetEnabled(false);
        SetBtn->SetEnabled(false);
        AddBtn->SetEnabled(true);
        return;
    }
    ShowRowKey(row);
    DeleteBtn->SetEnabled(true);
    SetBtn->SetEnabled(true);
    AddBtn->SetEnabled(false);
    VidEdit->SetEnabled(false);
    MacEdit->SetEnabled(false);
}

void TNLBMulticastFDBForm::RefreshBtnClick(TObject*) {
    if (!Reread()) return;
    Frame.UpdateSampleCounter();
}

void TNLBMulticastFDBForm::AddBtnClick(TObject*) {
    if (!KeyTyped()) return;
    // The checks run in order and stop at the first refusal: a key must be typed, then the request
    // admitted, then the VLAN ID accepted.
    if (!Frame.Admit(Request, "Get data not complete.") || !VidAccepted()) return;
    Pages->SetEnabled(false);
    // The row's status alone; its ports come with a later Set.
    Frame.Guard([&] {
        SelectStatusValue(Request, RowStatus, StatusBox, kCreateAndGoDestroy.Create);
        Frame.Write(Request, TWrite::Settings().LeaveOut({Egress}).RereadOnSuccess());
    });
    ResetNlbEditor();
}

void TNLBMulticastFDBForm::SetBtnClick(TObject*) {
    if (!List->Selected() || !Frame.Admit(Request, "Get data not complete")) return;
    // No column is left out, so the status is written as it stands in the combo, together with the
    // egress ports.
    Frame.Guard([&] { Frame.Write(Request, TWrite::Settings()); });
    RefreshBtnClick(nullptr);
    ResetNlbEditor();
}

void TNLBMulticastFDBForm::DeleteBtnClick(TObject*) {
    // Deletion goes by the key edits, not the list selection, so both edits must hold text.
    if (VidEdit->Text().empty() || MacEdit->Text().empty()) {
        MessageDlg("Please select which entry you want to delete.", mtWarning, TMsgDlgButtons{mbOK});
        return;
    }
    if (!Frame.Admit(Request, "Get data not complete") || !VidAccepted()) return;
    // The row the edits name; one read after the agent's answer, whatever it is.
    Frame.Guard([&] {
        SelectStatusValue(Request, RowStatus, StatusBox, kCreateAndGoDestroy.Destroy);
        Frame.Write(Request, TWrite::Settings().LeaveOut({Egress}));
    });
    DeleteBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
    ResetNlbEditor();
}

void TNLBMulticastFDBForm::CloseButtonClick(TObject*) {
    Close();
}
