/*
 * Builds the private VLAN window on the shared private VLAN base. Its shape gives the caption, the
 * size, one key column, the row status column and the promiscuous and trunk columns that Add
 * leaves out. The base calls back here to bind the VLAN ID and name edits and the two port pages,
 * to check both edits before Add, and to switch the port pages with the row choice.
 */
#include "forms/l2/PrivateVLANUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_privatevlan.h"

TPrivateVLANForm* PrivateVLANForm = nullptr;

namespace {
// Column positions in PrivateVLANVarDefs as the binds and the shape use them, from VlanId 0 to
// RowStatus 4.
enum { VlanId, VlanName, Promiscuous, Trunk, RowStatus };
const TPrivateVLANShape Shape{
    "PrivateVLANForm",   "Private VLAN Configuration Table", 652, 424, PrivateVLANVarDefs, 1, RowStatus,
    {Promiscuous, Trunk}};
} // namespace

TPrivateVLANForm::TPrivateVLANForm(TComponent* AOwner) : TPrivateVLANFormBase(AOwner, Shape) {
    using namespace layout;
    BeginLayout();
    lblVID = Label(this, this, "lblVID", "VLAN ID (2-4094)", 8, 166);
    edtVID = Edit(this, this, "edtVID", 8, 182, 120);
    lblVLAN = Label(this, this, "lblVLAN", "VLAN Name (Max:32 characters)", 144, 166);
    edtVLAN = Edit(this, this, "edtVLAN", 144, 182, 200);
    EndLayout("cbbRowState", 360, 100, "Note: At most 24 private VLANs are supported.", 628, 148);
    Entries = {edtVID, edtVLAN};
}

void TPrivateVLANForm::BindFields() {
    Request->BindEdits(VlanId, "%i{n2x4094l4}", edtVID);
    Request->BindEdits(VlanName, "%s{l32}", edtVLAN);
    PromiscuousPorts = Frame.AddPortPage("Promiscuous Ports", pgcData, Request, Promiscuous);
    TrunkPorts = Frame.AddPortPage("Trunk Ports", pgcData, Request, Trunk);
}

bool TPrivateVLANForm::AddChecksPass() {
    // A new private VLAN has no ports yet; Edit gives it its ports.
    return RequireField(!edtVID->Text().empty(), edtVID, "Please input VLAN ID first.") &&
           RequireField(!edtVLAN->Text().empty(), edtVLAN, "Please input VLAN Name.");
}

// A page not yet added is null and is skipped, so this can run before BindFields has made the
// pages.
void TPrivateVLANForm::SetPortsUsable(bool usable) {
    for (TStackingPortUitForm* page : {PromiscuousPorts, TrunkPorts})
        if (page) usable ? page->EnableAllPorts() : page->DisableAllPorts();
}

// With no row chosen the port pages are greyed, since Add writes a new VLAN without its port
// columns.
void TPrivateVLANForm::EntryReset() {
    SetPortsUsable(false);
}

// A listed row can take its ports, so both pages open for Edit.
void TPrivateVLANForm::RowChosen() {
    SetPortsUsable(true);
}
