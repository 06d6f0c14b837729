/*
 * Specializes the mirroring table window for port mirror groups. The column enum indexes
 * MirrorGroupVarDefs, the shape creates a group by its ID and status alone, and the hooks bind the
 * state combo, the target edit and two port pages. The state, the target and the pages stay locked
 * until a row is chosen, and a Set is written as two SETs.
 */
#include "forms/l2/MirrorgroupFormunit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_mainunit.h"

TMirrorGroupForm* MirrorGroupForm = nullptr;

namespace {
// The order follows the columns of MirrorGroupVarDefs; ExpectColumns checks it against these
// names.
enum { GroupId, RowStatus, State, Target, Ingress, Egress };
constexpr TColumnName Columns[] = {
    {GroupId, "Group ID"},         {RowStatus, "Row Status"},        {State, "State"},
    {Target, "Logic Target Port"}, {Ingress, "Port Source Ingress"}, {Egress, "Port Source Engress"}};
const TMirrorTableShape Shape{"MirrorGroupForm",
                              "Mirror Group Table",
                              MirrorGroupVarDefs,
                              RowStatus,
                              {State, Target, Ingress, Egress},
                              "Group ID need to input.",
                              "Label4"};
} // namespace

TMirrorGroupForm::TMirrorGroupForm(TComponent* AOwner) : TMirrorTableFormBase(AOwner, Shape) {
    ExpectColumns(MirrorGroupVarDefs, Columns);
    using namespace layout;
    BeginLayout();
    Label1 = Label(this, this, "Label1", "Group ID", 8, 150);
    ED_GroupID = Edit(this, this, "ED_GroupID", 8, 166, 80);
    // The status label and combo lie hidden under the group state ones. They are still bound, so
    // Add and Delete take the row status from them.
    LabelStatus = Label(this, this, "LabelStatus", "Status", 100, 150);
    LabelStatus->SetVisible(false);
    CBoxStatus = Combo(this, this, "CBoxStatus", 100, 166, 90);
    CBoxStatus->SetVisible(false);
    Label2 = Label(this, this, "Label2", "Group State", 100, 150);
    groupStateComboBox = Combo(this, this, "groupStateComboBox", 100, 166, 110);
    Label3 = Label(this, this, "Label3", "Target Port", 222, 150);
    TargetEdit = Edit(this, this, "TargetEdit", 222, 166, 80);
    EndLayout();
    // The base's editor code works on Key, so it must be set before FormCreate runs.
    Key = ED_GroupID;
}

void TMirrorGroupForm::AddPages() {
    IngressPorts = Frame.AddPortPage("Ingress Ports", PageControl1, Request, Ingress);
    EgressPorts = Frame.AddPortPage("Egress Ports", PageControl1, Request, Egress);
}

void TMirrorGroupForm::BindFields() {
    Request->BindEdits(GroupId, "%i{n1x4l1}", ED_GroupID);
    Request->BindComboBox(RowStatus, CBoxStatus);
    Request->BindComboBox(State, groupStateComboBox);
    Request->BindEdits(Target, "%i{n0x768l3}", TargetEdit);
}

void TMirrorGroupForm::FirstReadStarted() {
    SetGroupFieldsUsable(false);
}

void TMirrorGroupForm::SetGroupFieldsUsable(bool usable) {
    layout::Usable(TargetEdit, usable);
    layout::Usable(groupStateComboBox, usable);
    // A page pointer is null before AddPages and after FormClose, so each one is checked.
    for (TStackingPortUitForm* page : {IngressPorts, EgressPorts})
        if (page) usable ? page->EnableAllPorts() : page->DisableAllPorts();
}

void TMirrorGroupForm::ResetFields() {
    btnSet->SetEnabled(false);
    TargetEdit->SetText("");
    SetGroupFieldsUsable(false);
}

void TMirrorGroupForm::RowChosen(TListItem*) {
    SetGroupFieldsUsable(true);
}

bool TMirrorGroupForm::SetLeavesOut(std::vector<std::vector<int>>& perSet) {
    // State and target first, so the switch has its target before the
    // sources; a target of 0 leaves the group's target as it is.
    std::vector<int> first{RowStatus, Ingress, Egress};
    if (TargetEdit->Text() == "0") first.push_back(Target);
    // With target 5, the first SET leaves out RowStatus, Ingress and Egress, so state and target
    // are sent; the second leaves out RowStatus, State and Target, so the source lists are sent.
    // With target 0, the first SET also leaves out Target.
    perSet = {first, {RowStatus, State, Target}};
    return true;
}
