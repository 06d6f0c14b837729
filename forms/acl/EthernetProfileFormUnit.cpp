/*
 * Runs the Ethernet access profile window on the shared profile frame. Build lays out the
 * controls, BindVariables ties each control to a table variable through FVars, and the frame's
 * hooks reset, select, validate and trim writes. The public constructor supplies the ingress
 * design and variable numbers, while the protected one takes any design, map and egress flag.
 * FEgress then picks the ID range label, the ID format, the caption, the hidden owner pair and the
 * egress-only VLAN mask check. The two combo handlers keep the mask edits and the VLAN mask in
 * step with their combos, and they rerun on reset and on selection.
 */
#include "forms/acl/EthernetProfileFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/acl/AclRules.h"
#include "gui/GUIValidators.h"
#include "gui/MainUnitState.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TEthernetProfileForm* EthernetProfileForm = nullptr;

namespace {

const TAclProfileDesign EthernetDesign = {
    EthernetProfileVarDefs,
    735,
    461,
    "Ethernet Mask Information Form",
    7,
    10,
    150,
    "BT_Get",
    "SetBtn",
    "AddBtn",
    "BT_Delete",
    "txtEntries",
    "Label3",
    "edtProfileID",
};
// Ingress variable numbers run from 1 to 11 in declaration order. The profile ID is variable 0,
// which is bound and looked up separately.
constexpr TEthernetProfileForm::TVars Vars{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr TColumnName Columns[] = {{Vars.Vlan, "VLAN"},
                                   {Vars.MaskState, "MAC Address Mask State"},
                                   {Vars.Src, "Source MAC Address Mask"},
                                   {Vars.Dst, "Destination MAC Address Mask"},
                                   {Vars.P8021, "802.1p"},
                                   {Vars.EthType, "Ethernet Type"},
                                   {Vars.RowStatus, "Row Status"},
                                   {Vars.Owner, "Owner"},
                                   {Vars.Entries, "Unused Rule Entries"},
                                   {Vars.Name, "Profile Name"},
                                   {Vars.VlanMask, "VLAN Mask"}};

} // namespace

// Delegates so that both windows share Build. The column check that follows uses the ingress table
// and names only.
TEthernetProfileForm::TEthernetProfileForm(TComponent* AOwner)
    : TEthernetProfileForm(AOwner, EthernetDesign, Vars, false) {
    ExpectColumns(EthernetDesign.Table, Columns);
}

TEthernetProfileForm::TEthernetProfileForm(TComponent* AOwner, const TAclProfileDesign& design,
                                           const TVars& vars, bool egress)
    : TAclProfileForm(AOwner, design), FVars(vars), FEgress(egress) {
    Build();
}

void TEthernetProfileForm::Build() {
    // edtProfileID and edtRuleEntries alias the frame's IdEdit and EntriesEdit, so ClearEdits and
    // the bindings act on the frame's own edits.
    edtProfileID = IdEdit;
    grpProfile->SetBounds(8, 4, 300, 80);
    AddLabel(grpProfile, FEgress ? "Profile ID (1-4)" : "Profile ID (1-6)", 10, 20);
    AddLabel(grpProfile, "Profile Name", 10, 48);
    edtProfileName->SetBounds(130, 48, 160, 21);

    grpOption->SetCaption("Options");
    grpOption->SetBounds(316, 4, 312, 222);
    const char* labels[] = {"VLAN",
                            "VLAN Mask (0-FFF)",
                            "MAC Address Mask State",
                            "Source MAC Address Mask",
                            "Destination MAC Address Mask",
                            "802.1p",
                            "Ethernet Type"};
    // Labels sit 28 pixels apart starting at y 20. The seventh label (i = 6) lands at 20 + 168 =
    // 188, which is the same y as cbbOptionEthType.
    for (int i = 0; i < 7; ++i)
        AddLabel(grpOption, labels[i], 10, 20 + 28 * i);
    cbbOptionVLAN = AddCombo(grpOption, "cbbOptionVLAN", 184, 20, 120);
    edtVLANMask = AddEdit(grpOption, "edtVLANMask", 184, 48, 120);
    cbbMacMaskState = AddCombo(grpOption, "cbbMacMaskState", 184, 76, 120);
    edtSrcMacMask = AddEdit(grpOption, "edtSrcMacMask", 184, 104, 120);
    edtDstMacMask = AddEdit(grpOption, "edtDstMacMask", 184, 132, 120);
    cbbOption8021p = AddCombo(grpOption, "cbbOption8021p", 184, 160, 120);
    cbbOptionEthType = AddCombo(grpOption, "cbbOptionEthType", 184, 188, 120);

    grpOther->SetBounds(8, 90, 300, 136);
    BuildOtherGroup("edtRuleEntries", !FEgress);
    // The alias is taken only after BuildOtherGroup, which receives this edit's name, has run.
    edtRuleEntries = EntriesEdit;
    if (FEgress) {
        // The egress table has no owner: its pair stays in the form, hidden.
        AddLabel(grpOther, "Owner", 10, 76, "lblOwner")->SetVisible(false);
        AddCombo(grpOther, "cbbOwner", 130, 76)->SetVisible(false);
    }
    // The Set button writes through SetBtnClick, which skips the duplicate ID and name checks that
    // CheckAdd makes.
    SetButton->OnClick = [this](TObject* s) { SetBtnClick(s); };

    cbbMacMaskState->OnChange = [this](TObject* s) { cbbMacMaskStateChange(s); };
    cbbOptionVLAN->OnChange = [this](TObject* s) { cbbOptionVLANChange(s); };
}

void TEthernetProfileForm::BindVariables() {
    // Only the ingress window sets its caption here, adding the agent's address text.
    if (!FEgress) SetCaption("ACL Ethernet Profile : " + AgentIpText);
    // Row order is the binding order handed to BindInOrder. The ID uses variable 0, and its format
    // changes with FEgress just as the ID label's range does.
    std::vector<TAclBinding> rows = {
        {0, edtProfileID, FEgress ? "%i{n1x4l1}" : "%i{n1x6l1}"},
        {FVars.Vlan, cbbOptionVLAN},
        {FVars.MaskState, cbbMacMaskState},
        {FVars.Src, edtSrcMacMask, "%s{Z}", IsPlainMacEdit},
        {FVars.Dst, edtDstMacMask, "%s{Z}", IsPlainMacEdit},
        {FVars.P8021, cbbOption8021p},
        {FVars.EthType, cbbOptionEthType},
        {FVars.RowStatus, cbbRowStatus},
        {FVars.Entries, edtRuleEntries, "%i"},
        {FVars.Name, edtProfileName, "%s"},
        {FVars.VlanMask, edtVLANMask, "%h{l4}"},
    };
    // Owner is bound last, after VlanMask, and only when cbbOwner is set.
    if (cbbOwner) rows.push_back({FVars.Owner, cbbOwner});
    BindInOrder(rows);
}

void TEthernetProfileForm::InitialSelections() {
    cbbOptionVLAN->SetItemIndex(0);
    cbbOption8021p->SetItemIndex(1);
    cbbMacMaskState->SetItemIndex(0);
    cbbOptionEthType->SetItemIndex(1);
    // CheckAdd puts the row status back to this same index 3 before it validates an add.
    cbbRowStatus->SetItemIndex(3);
}

void TEthernetProfileForm::ClearEdits() {
    for (TEdit* e : {edtProfileID, edtDstMacMask, edtSrcMacMask, edtRuleEntries, edtVLANMask, edtProfileName})
        e->SetText("");
    // Only the six edits are emptied and the combos keep their selections. UpdateCounter then
    // runs.
    UpdateCounter();
}

void TEthernetProfileForm::ResetEditor() {
    // Add mode sets the mode buttons to true and applies read-only. Both combo rules then rerun
    // before the edits are cleared, so the mask edits' state matches the combos even while they
    // are empty.
    SetModeButtons(true);
    MakeReadOnly();
    cbbMacMaskStateChange(cbbMacMaskState);
    cbbOptionVLANChange(cbbOptionVLAN);
    ClearEdits();
}

void TEthernetProfileForm::SelectedMode() {
    // Selecting a row sets the mode buttons to false and reruns the two combo rules, but leaves
    // the edit text in place.
    SetModeButtons(false);
    cbbMacMaskStateChange(cbbMacMaskState);
    cbbOptionVLANChange(cbbOptionVLAN);
}

void TEthernetProfileForm::cbbMacMaskStateChange(TObject* /*Sender*/) {
    // The mask state is read by item index, not by text, and the destination edit is passed before
    // the source edit.
    ApplyMaskState(this, cbbMacMaskState->ItemIndex(), edtDstMacMask, edtSrcMacMask);
}

void TEthernetProfileForm::cbbOptionVLANChange(TObject* /*Sender*/) {
    ApplyVlanRule(this, cbbOptionVLAN, edtVLANMask);
}

void TEthernetProfileForm::SetBtnClick(TObject* /*Sender*/) {
    // Does nothing when there is no request or while the frame is closing. Otherwise ValidateInput
    // is the only guard before the write.
    if (!Request || Frame.Closing()) return;
    if (ValidateInput()) WriteProfile(false);
}

bool TEthernetProfileForm::CheckAdd() {
    // Column 0 is the profile ID. A listed ID or a listed name refuses the add and points at the
    // edit that caused it.
    if (IsListed(0, edtProfileID->Text()))
        return Refuse("There is already a record with the same Profile ID. Please modified it.",
                      edtProfileID);
    if (IsListed(FVars.Name, edtProfileName->Text()))
        return Refuse("There is already a record with the same Name. Please modified it.", edtProfileName);
    cbbRowStatus->SetItemIndex(3);
    return ValidateInput();
}

bool TEthernetProfileForm::ValidateInput() {
    // Checks run in order and stop at the first refusal: the ID, the name, a busy request, the
    // egress VLAN mask, and then the MAC masks that the state requires.
    if (edtProfileID->Text().empty()) return Refuse("Profile ID must be set", edtProfileID);
    if (edtProfileName->Text().empty()) return Refuse("Profile Name must be set", edtProfileName);
    if (Request && Request->Busy) return Refuse("Get data not complet");
    // Only the egress window demands a VLAN mask, and only when the VLAN combo reads enabled.
    if (FEgress && cbbOptionVLAN->Text() == "enabled" && edtVLANMask->Text().empty())
        return Refuse("Please enter VLAN Mask.", edtVLANMask);
    // MaskUseOfItem maps the combo index to whether the state needs the destination mask, the
    // source mask or both. Each mask that is needed must be non-empty.
    const TMaskUse use = MaskUseOfItem(cbbMacMaskState->ItemIndex());
    if (UsesDestination(use) && edtDstMacMask->Text().empty())
        return Refuse("Please enter a valid MAC address", edtDstMacMask);
    if (UsesSource(use) && edtSrcMacMask->Text().empty())
        return Refuse("Please enter a valid MAC address", edtSrcMacMask);
    return true;
}

void TEthernetProfileForm::LeaveOut(std::vector<int>& vars) {
    // Collects the variables kept out of the write. A disabled VLAN or an empty mask edit drops
    // VlanMask.
    if (cbbOptionVLAN->Text() == "disabled" || edtVLANMask->Text().empty()) vars.push_back(FVars.VlanMask);
    const std::string state = cbbMacMaskState->Text();
    if (state == "other") {
        vars.push_back(FVars.Src);
        vars.push_back(FVars.Dst);
    }
    // For example, the state dst-mac-addr drops Src even when its edit holds text. The state other
    // drops both masks, and an empty edit can then add the same variable to the list a second
    // time.
    if (state == "dst-mac-addr" || edtSrcMacMask->Text().empty()) vars.push_back(FVars.Src);
    if (state == "src-mac-addr" || edtDstMacMask->Text().empty()) vars.push_back(FVars.Dst);
}
