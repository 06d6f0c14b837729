/*
 * Lays out the secondary-VLAN entry controls inside the private-VLAN base window and supplies the
 * base's hooks. These hooks bind the fields to the table's columns, check the entries before an
 * add, and reset the entries. The shape hands the base the window name, caption, table and
 * row-status column.
 */
#include "forms/l2/SecondaryVLANUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_privatevlan.h"

TSecondaryVlanForm* SecondaryVlanForm = nullptr;

namespace {
// Column indices of SecondaryVlanVarDefs, in table order; RowStatus is handed to the shape.
enum { PrivateVid, SecondaryVid, VlanType, VlanPortList, RowStatus };
const TPrivateVLANShape Shape{"SecondaryVlanForm",
                              "Private VLAN Secondary VLAN Configuration Table",
                              650,
                              431,
                              SecondaryVlanVarDefs,
                              2,
                              RowStatus,
                              {}};
} // namespace

TSecondaryVlanForm::TSecondaryVlanForm(TComponent* AOwner) : TPrivateVLANFormBase(AOwner, Shape) {
    using namespace layout;
    BeginLayout();
    lblPrivateVID = Label(this, this, "lblPrivateVID", "Private VLAN ID (2-4094)", 8, 166);
    edtPrivateVID = Edit(this, this, "edtPrivateVID", 8, 182, 140);
    lblSecondVID = Label(this, this, "lblSecondVID", "Secondary VLAN ID (2-4094)", 160, 166);
    edtSecondVID = Edit(this, this, "edtSecondVID", 160, 182, 150);
    lblVLANType = Label(this, this, "lblVLANType", "VLAN Type", 322, 166);
    cbbVLANType = Combo(this, this, "cbbVLANType", 322, 182, 110);
    EndLayout("cbbRowStates", 440, 90, "Note: Make sure that secondary VLAN is Static 1Q VLAN.", 626, 152);
    Entries = {edtPrivateVID, edtSecondVID};
}

void TSecondaryVlanForm::BindFields() {
    Request->BindEdits(PrivateVid, "%i{n2x4094l4}", edtPrivateVID);
    Request->BindEdits(SecondaryVid, "%i{n2x4094l4}", edtSecondVID);
    Request->BindComboBox(VlanType, cbbVLANType);
    // The port list column is shown as a port page named "Ports" in pgcData.
    VlanPorts = Frame.AddPortPage("Ports", pgcData, Request, VlanPortList);
}

// The && stops at the first empty field, so only that field is refused and later ones are not
// checked.
bool TSecondaryVlanForm::AddChecksPass() {
    return RequireField(!edtPrivateVID->Text().empty(), edtPrivateVID,
                        "Please input Private VLAN ID first.") &&
           RequireField(!edtSecondVID->Text().empty(), edtSecondVID, "Please input Second VLAN ID.") &&
           RequireField(!cbbVLANType->Text().empty(), cbbVLANType, "Please selecct VLAN Type.");
}

void TSecondaryVlanForm::EntryReset() {
    // Index -1 leaves no VLAN type selected; the edits are not cleared here.
    cbbVLANType->SetItemIndex(-1);
}
