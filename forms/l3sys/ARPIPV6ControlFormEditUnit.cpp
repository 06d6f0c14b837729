/*
 * Add dialog for IPv6 neighbour entries. It has three labelled edits for the keys, plus state and
 * row status combos that stay hidden and disabled yet are bound by the owning list window. Each
 * activation clears the entry, and ValidateNeighborFields checks the address, MAC and interface in
 * that order. Set writes through the owner's frame and request, then closes.
 */
#include "forms/l3sys/ARPIPV6ControlFormEditUnit.h"

#include "forms/AddressChecks.h"
#include "forms/WindowLayout.h"
#include "forms/l3sys/ARPIPV6ControlFormUnit.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "vcl/Dialogs.h"

TARPIPv6ControlEditForm* ARPIPv6ControlEditForm = nullptr;

TARPIPv6ControlEditForm::TARPIPv6ControlEditForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("IPv6 Neighbor Cache Table");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsDialog);
    SetClientWidth(480);
    SetClientHeight(92);
    const layout::TFieldRows rows{this, this, 10, 26, 12, 122, 240};
    edtAddress = rows.LabelledEdit(0, "Label1", "IPv6 Address", "edtAddress");
    edtMac = rows.LabelledEdit(1, "Label2", "MAC Address", "edtMac", 120);
    edtInterface = rows.LabelledEdit(2, "Label3", "Interface Name", "edtInterface", 120);
    cbxState = layout::Place<TComboBox>(this, this, "cbxState", 260, 36, 100, 21);
    cbxRowStatus = layout::Place<TComboBox>(this, this, "cbxRowStatus", 260, 62, 100, 21);
    for (TComboBox* c : {cbxState, cbxRowStatus}) {
        c->SetStyle(csDropDownList);
        c->SetVisible(false);
        c->SetEnabled(false);
    }
    btnSet = layout::Button(this, this, "btnSet", "Set", 390, 10);
    btnClose = layout::Button(this, this, "btnClose", "Close", 390, 42);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ScaleDesignedForm(this);
}

void TARPIPv6ControlEditForm::FormActivate(TObject*) {
    // The row status is put at the same item on every activation and locked, so the user never
    // picks it.
    cbxRowStatus->SetItemIndex(3);
    cbxRowStatus->SetEnabled(false);
    for (TEdit* e : {edtAddress, edtMac, edtInterface})
        e->SetText("");
    cbxState->SetItemIndex(-1);
    cbxState->SetEnabled(false);
}

bool TARPIPv6ControlEditForm::CheckIPv6HexText(const std::string& text) {
    // The :: reaches the free checker of the same name; unqualified, the call would recurse into
    // this member.
    return ::CheckIPv6HexText(text);
}

bool TARPIPv6ControlEditForm::CheckMacHexText(const std::string& text) {
    return ::CheckMacHexText(text);
}

bool TARPIPv6ControlEditForm::ValidateNeighborFields() {
    if (edtAddress->Text().empty()) {
        ShowMessage("Please Set IPV6Address");
        return false;
    }
    // Emptiness is tested before format, so an empty field gets a message box and a malformed one
    // a refusal.
    if (!CheckIPv6HexText(edtAddress->Text())) return RefuseField(edtAddress);
    if (edtMac->Text().empty()) {
        ShowMessage("Please Set MAC Address");
        return false;
    }
    if (!CheckMacHexText(edtMac->Text())) return RefuseField(edtMac);
    // For the interface only presence is checked; any non-empty text passes.
    if (edtInterface->Text().empty()) return RefuseField(edtInterface, "Please input an index first");
    return true;
}

void TARPIPv6ControlEditForm::btnSetClick(TObject*) {
    auto* window = dynamic_cast<TARPIPV6ControlForm*>(Owner());
    // Without the owning list window or its request there is nothing to write, so the dialog just
    // closes.
    if (!window || !window->Request) {
        Close();
        return;
    }
    if (!ValidateNeighborFields()) return;
    window->Frame.Guard([&] { window->Frame.Write(window->Request, TWrite::Settings()); });
    // Closes whether or not the guarded write succeeded.
    Close();
}

void TARPIPv6ControlEditForm::btnCloseClick(TObject*) {
    Close();
}
