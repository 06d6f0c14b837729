/*
 * Builds and runs the CPU filter Ethernet rule editor. The constructor lays out box-and-edit rows
 * in the option group. BindFields ties each column of CPUFilterEthernetRuleVarDefs to its edit and
 * box with a format string. ValidateFields checks that the ticked fields are filled before a
 * write. The VLAN box only enables or disables the VLAN ID and VLAN name rows. That rule reruns
 * after reset, opening, selection and deselection, so the fields follow the box state of the row
 * shown.
 */
#include "forms/acl/CPUFilterEthernetRuleUnit.h"

#include "forms/ColumnNames.h"
#include "forms/acl/AclRuleFields.h"
#include "gui/FieldRefusal.h"
#include "gui/GUIValidators.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/StdCtrls.h"

namespace {

// Columns of CPUFilterEthernetRuleVarDefs.
enum {
    // Positions in the var defs. BindField takes these indexes, so their order must follow the var
    // defs, and Columns names each one for ExpectColumns.
    VarProfileID,
    VarAccessID,
    VarVLAN,
    VarRuleSourceMACAddress,
    VarRuleDestinationMACAddress,
    Var8021p,
    VarEthernetType,
    VarPermit,
    VarRowStatus,
    VarPort,
    VarVLANID,
};
constexpr TColumnName Columns[] = {{VarProfileID, "Profile ID"},
                                   {VarAccessID, "Access ID"},
                                   {VarVLAN, "VLAN"},
                                   {VarRuleSourceMACAddress, "Rule Source MAC Address"},
                                   {VarRuleDestinationMACAddress, "Rule Destination MAC Address"},
                                   {Var8021p, "802.1p"},
                                   {VarEthernetType, "Ethernet Type"},
                                   {VarPermit, "Permit"},
                                   {VarRowStatus, "Row Status"},
                                   {VarPort, "Port"},
                                   {VarVLANID, "VLAN ID"}};

} // namespace

TCPUFilterEthernetRuleForm* CPUFilterEthernetRuleForm = nullptr;

TCPUFilterEthernetRuleForm::TCPUFilterEthernetRuleForm(TComponent* AOwner)
    : TCPUFilterRuleForm(AOwner, CPUFilterEthernetRuleVarDefs, 720, 580, "CPU Filter Ethernet Profile", false,
                         false) {
    ExpectColumns(CPUFilterEthernetRuleVarDefs, Columns);
    // Seven rows 26 pixels apart from top 18 put the last one at 174, which fits inside the 204
    // height.
    grpOption->SetHeight(204);
    cbxSource = MakeFieldBox(grpOption, "cbxSource", "Source MAC Address", 10, 18, 170);
    SourceMACEdit = MakeFieldEdit(grpOption, "SourceMACEdit", 185, 18, 110);
    cbxDestination = MakeFieldBox(grpOption, "cbxDestination", "Destination MAC Address", 10, 44, 170);
    DestMACEdit = MakeFieldEdit(grpOption, "DestMACEdit", 185, 44, 110);
    cbxIEEE802dot1P = MakeFieldBox(grpOption, "cbxIEEE802dot1P", "802.1p", 10, 70, 170);
    IEEE8021pEdit = MakeFieldEdit(grpOption, "IEEE8021pEdit", 185, 70, 40);
    cbxEtherType = MakeFieldBox(grpOption, "cbxEtherType", "Ethernet Type", 10, 96, 170);
    EthTypeEdit = MakeFieldEdit(grpOption, "EthTypeEdit", 185, 96, 60);
    RuleVLANcbx = MakeFieldBox(grpOption, "RuleVLANcbx", "VLAN", 10, 122, 170);
    // The VLAN ID and name boxes are indented by 18 and narrowed by the same amount, so they sit
    // under the VLAN box that opens them while their edits stay aligned at 185.
    cbxVID = MakeFieldBox(grpOption, "cbxVID", "VLAN ID", 28, 148, 152);
    RuleVIDEdit = MakeFieldEdit(grpOption, "RuleVIDEdit", 185, 148, 60);
    cbxVlanName = MakeFieldBox(grpOption, "cbxVlanName", "VLAN Name", 28, 174, 152);
    RuleVLANNameEdit = MakeFieldEdit(grpOption, "RuleVLANNameEdit", 185, 174, 170);
    // Ticking or unticking the VLAN box reruns the VLAN rule at once.
    RuleVLANcbx->OnClick = [this](TObject* s) { RuleVLANcbxClick(s); };
}

void TCPUFilterEthernetRuleForm::BindFields() {
    BindKeys("%i{n1x5}");
    // The VLAN column carries the VLAN name, bound to the name edit. The numeric VLAN ID has its
    // own column, bound last.
    BindField(VarVLAN, "%s{l32}", RuleVLANNameEdit, cbxVlanName);
    BindField(VarRuleSourceMACAddress, "%h{l12}", SourceMACEdit, cbxSource);
    BindField(VarRuleDestinationMACAddress, "%h{l12}", DestMACEdit, cbxDestination);
    BindField(Var8021p, "%s{n0x7l1}", IEEE8021pEdit, cbxIEEE802dot1P);
    BindField(VarEthernetType, "%h{l4}", EthTypeEdit, cbxEtherType);
    BindPermit(VarPermit);
    BindRowStatus(VarRowStatus);
    BindPortList(VarPort);
    BindField(VarVLANID, "%i{n1x4094l4}", RuleVIDEdit, cbxVID);
}

void TCPUFilterEthernetRuleForm::ResetOwnFields() {
    TCPUFilterRuleForm::ResetOwnFields();
    // The rule is called directly after unticking, so the VLAN rows follow the cleared box.
    RuleVLANcbx->SetChecked(false);
    RuleVLANcbxClick(RuleVLANcbx);
}

bool TCPUFilterEthernetRuleForm::ValidateFields() {
    // VLAN ID and name are checked for text only while the VLAN box is ticked.
    if (RuleVLANcbx->Checked() && !CheckFilled({{cbxVID, RuleVIDEdit}, {cbxVlanName, RuleVLANNameEdit}}))
        return false;
    // The checks stop at the first failing group, so later groups are not looked at.
    if (!CheckFilled({{cbxSource, SourceMACEdit},
                      {cbxDestination, DestMACEdit},
                      {cbxIEEE802dot1P, IEEE8021pEdit},
                      {cbxEtherType, EthTypeEdit}}) ||
        !CheckActionFilled())
        return false;
    // The edit takes up to 12 digits; fewer would go out shifted by half an octet.
    for (auto [box, edit] : {std::pair{cbxSource, SourceMACEdit}, std::pair{cbxDestination, DestMACEdit}}) {
        // Only a ticked and enabled box needs the plain MAC form. The first refusal returns
        // RefuseField's result and ends validation.
        if (box->Checked() && box->Enabled() && !IsPlainMacEdit(edit)) {
            return RefuseField(edit);
        }
    }
    // Formats are checked last, after filling and the action have passed.
    return CheckFormats();
}

void TCPUFilterEthernetRuleForm::OpenEditor() {
    // The base step runs first, so the rule reads the box state that opening leaves.
    TCPUFilterRuleForm::OpenEditor();
    RuleVLANcbxClick(RuleVLANcbx);
}

void TCPUFilterEthernetRuleForm::SelectRow(TListItem* item) {
    // The rule runs after the base selection, so it reads whatever VLAN box state the selection
    // leaves.
    TCPUFilterRuleForm::SelectRow(item);
    RuleVLANcbxClick(RuleVLANcbx);
}

void TCPUFilterEthernetRuleForm::DeselectRow() {
    TCPUFilterRuleForm::DeselectRow();
    RuleVLANcbxClick(RuleVLANcbx);
}

void TCPUFilterEthernetRuleForm::RuleVLANcbxClick(TObject* /*Sender*/) {
    // Only whether they can be used changes: texts and ticks stay.
    SetEnabledAll(RuleVLANcbx->Checked(), {cbxVID, cbxVlanName, RuleVIDEdit, RuleVLANNameEdit});
}
