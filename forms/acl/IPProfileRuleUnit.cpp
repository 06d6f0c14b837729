/*
 * Builds the IP rule editor on TAclIPv4RuleForm for the IPProfileRuleVarDefs table. The
 * constructor checks the column names, sets the texts and flags held for the base, and lays out
 * the key fields, the Permit group, the Option group and the Other group. BindFields then ties
 * each column to its edit or combo and to the checkbox that includes it. The mode methods for
 * opening, refreshing, writing, selecting and deselecting first reset or fill the editor and then
 * rerun the change handlers, so the enabled controls follow the shown values. ValidateFields
 * decides whether the ticked fields may be written.
 */
#include "forms/acl/IPProfileRuleUnit.h"

#include "forms/ColumnNames.h"
#include "forms/acl/AclChecks.h"
#include "forms/acl/AclRuleFields.h"
#include "gui/GUIValidators.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

namespace {

// Columns of IPProfileRuleVarDefs.
enum {
    // Numbered from 0 in table order, 33 columns in all; the name table below pairs each one with
    // its expected column name.
    VarProfileID,
    VarAccessID,
    VarVLANName,
    VarRuleVLANID,
    VarSourceIPAddress,
    VarDestinationIPAddress,
    VarDSCP,
    VarProtocol,
    VarType,
    VarCode,
    VarSourcePort,
    VarDestinationPort,
    VarFlagBits,
    VarProtocolID,
    VarUserMask,
    VarEnablePriority,
    VarPriority,
    VarReplacePriority,
    VarEnableReplaceDSCP,
    VarReplaceDSCP,
    VarPermit,
    VarPort,
    VarRowStatus,
    VarOwner,
    VarEnableReplaceTos,
    VarReplaceTosValue,
    VarVLANBasedID,
    VarMaskVLAN,
    VarMaskSourceIPAddress,
    VarMaskDestinationIPAddress,
    VarMaskSourcePort,
    VarMaskDestinationPort,
    VarPortMirror,
};
// The constructor hands these names, together with the table, to ExpectColumns.
constexpr TColumnName Columns[] = {{VarProfileID, "Profile ID"},
                                   {VarAccessID, "Access ID"},
                                   {VarVLANName, "VLAN Name"},
                                   {VarRuleVLANID, "Rule VLAN ID"},
                                   {VarSourceIPAddress, "Source IP Address"},
                                   {VarDestinationIPAddress, "Destination IP Address"},
                                   {VarDSCP, "DSCP"},
                                   {VarProtocol, "Protocol"},
                                   {VarType, "Type"},
                                   {VarCode, "Code"},
                                   {VarSourcePort, "Source Port"},
                                   {VarDestinationPort, "Destination Port"},
                                   {VarFlagBits, "Flag Bits"},
                                   {VarProtocolID, "Protocol ID"},
                                   {VarUserMask, "User Mask"},
                                   {VarEnablePriority, "Enable Priority"},
                                   {VarPriority, "Priority"},
                                   {VarReplacePriority, "Replace Priority"},
                                   {VarEnableReplaceDSCP, "Enable Replace DSCP"},
                                   {VarReplaceDSCP, "Replace DSCP"},
                                   {VarPermit, "Permit"},
                                   {VarPort, "Port"},
                                   {VarRowStatus, "Row Status"},
                                   {VarOwner, "Owner"},
                                   {VarEnableReplaceTos, "Enable Replace Tos"},
                                   {VarReplaceTosValue, "Replace Tos Value"},
                                   {VarVLANBasedID, "VLAN-based ID"},
                                   {VarMaskVLAN, "Mask VLAN"},
                                   {VarMaskSourceIPAddress, "Mask Source IP Address"},
                                   {VarMaskDestinationIPAddress, "Mask Destination IP Address"},
                                   {VarMaskSourcePort, "Mask Source Port"},
                                   {VarMaskDestinationPort, "Mask Destination Port"},
                                   {VarPortMirror, "Port Mirror"}};

} // namespace

TIPProfileRuleForm* IPProfileRuleForm = nullptr;

TIPProfileRuleForm::TIPProfileRuleForm(TComponent* AOwner)
    : TAclIPv4RuleForm(AOwner, IPProfileRuleVarDefs, 872, 714) {
    // The column names are checked before any control of this window is built or bound.
    ExpectColumns(IPProfileRuleVarDefs, Columns);
    SetCaption("IP Rule");
    PortColumns = 14;
    // Refusal texts and flags held for TAclIPv4RuleForm to use.
    DuplicateRefusal =
        "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.";
    PermitRefusal = "Permit option must be checked.";
    ReplaceBothRefusal = "Only Can Set Replace DSCP or Replace Tos Each Time.";
    AddWaitsForRead = false;
    // The base's MaskIDEdit serves as the rule ID edit under a new name, and BindFields binds it
    // to the profile ID column.
    IPRuleEdit = MaskIDEdit;
    IPRuleEdit->SetName("IPRuleEdit");
    StackingPortPanel->SetHeight(94);
    lblSamples->SetName("Label4");

    // 346 matches the width of the Permit and Other groups below.
    MakeRuleKeys(346, "Profile ID (1-6)", "Access ID (0-256)");

    // The action and the rule's place under its keys; every match field,
    // layer 4 included, in "Option" on the right.
    grpPermit = MakeGroup("grpPermit", "Permit", 8, 82, 346, Row(9) + 4);
    // Each row pairs a checkbox that includes the field with its combo or edit. Enable priority
    // and RX rate use this form's own checkbox members, and the rest use those of Action; the RX
    // rate row is hidden again by HideUnusedFields.
    MakeFieldRows(
        grpPermit, {10, 150, 165, 170},
        {ComboRow("cbxPermit", "Permit", Action.cbxPermit, "PermitComboBox", Action.PermitComboBox),
         ComboRow("cbxEnableReplaceDSCP", "Replace DSCP", Action.cbxEnableReplaceDSCP,
                  "EnableReplaceDSCPComboBox", Action.EnableReplaceDSCPComboBox, 1),
         EditRow("cbxDSCPValue", "DSCP Value (0-63)", Action.cbxEnableDSCPValue, "DSCPValueEdit",
                 Action.DSCPEdit, 1),
         ComboRow("cbxEnablePriority", "Enable Priority", cbxEnablePriority, "EnablePriorityComboBox",
                  Action.EnablePriorityComboBox, 1),
         EditRow("cbxPriority", "Priority (0-7)", Action.cbxPriority, "PriorityEdit", Action.PriorityEdit, 1),
         ComboRow("cbxReplacePriority", "Replace Priority", Action.cbxReplacePriority,
                  "ReplacePriorityComboBox", Action.ReplacePriorityComboBox, 1),
         ComboRow("cbxRepTosState", "Replace ToS State", Action.cbxRepTosState, "RepTosStateComboBox",
                  Action.RepTosStateComboBox, 1),
         EditRow("cbxRepTosValue", "ToS Value (0-7)", Action.cbxRepTosValue, "TosValueEdit",
                 Action.TosValueEdit, 1),
         EditRow("cbxMirrorGroup", "Mirror Group ID (1-4)", Action.cbxMirrorGroup, "MirrorGroupEdit",
                 Action.MirrorGroupEdit),
         EditRow("cbxRxRate", "RX Rate (0-15625)", cbxRxRate, "RxRateEdit", RxRateEdit, 1)});

    // Placed at x 360, to the right of the 346-wide left column, and Row(15)+4 high for 11 single
    // rows plus 4 rows of pairs.
    grpOption = MakeGroup("grpOption", "Option", 360, 4, 380, Row(15) + 4);
    // The three VLAN rows are indented under the VLAN switch, whose click enables them; the single
    // rows fill Row(0) to Row(10), and the pairs start at Row(11).
    MakeFieldRows(
        grpOption, {10, 150, 160, 180},
        {SwitchRow("RuleVLANcbx", " VLAN", RuleVLANcbx),
         Indented(EditRow("cbxVID", "VLAN ID", cbxVID, "RuleVIDEdit", RuleVIDEdit)),
         Indented(EditRow("cbxVlanName", "VLAN Name", cbxVlanName, "RuleVLANNameEdit", RuleVLANNameEdit)),
         Indented(EditRow("cbxVLANMask", "VLAN Mask (0-FFF)", cbxVLANMask, "VLANMaskEdit", VLANMaskEdit)),
         EditRow("cbxSourceIP", "Source IP Address", cbxSourceIP, "SourceIPEdit", SourceIPEdit),
         EditRow("cbxDestIP", "Destination IP Address", cbxDestIP, "DestIPEdit", DestIPEdit),
         EditRow("cbxSourceIPMask", "Source IP Mask", cbxSourceIPMask, "SourceIPMaskEdit", SourceIPMaskEdit),
         EditRow("cbxDestIPMask", "Destination IP Mask", cbxDestIPMask, "DestIPMaskEdit", DestIPMaskEdit),
         EditRow("cbxDscp", "DSCP (0-63)", cbxDscp, "DSCPEdit", DSCPEdit),
         ComboRow("cbxProtocol", "Rule Protocol", cbxProtocol, "ProtocolComboBox", ProtocolComboBox, 2),
         EditRow("cbxProtocolID", "Protocol ID", cbxProtocolID, "ProtocolIDEdit", ProtocolIDEdit, 2)});
    // The layer-4 fields under the protocol, two to a row.
    MakeFieldPairs(
        grpOption, {10, 130, 144, 40}, {194, 132, 330, 40}, Row(11),
        {EditRow("cbxType", "Type", cbxType, "TypeEdit", TypeEdit, 2),
         EditRow("cbxCode", "Code", cbxCode, "CodeEdit", CodeEdit, 2),
         EditRow("cbxSourcePort", "Source Port", cbxSourcePort, "SourcePortEdit", SourcePortEdit, 2),
         EditRow("cbxDestPort", "Destination Port", cbxDestPort, "DestPortEdit", DestPortEdit, 2),
         EditRow("cbxSourcePortMask", "Source Port Mask", cbxSourcePortMask, "SourcePortMaskEdit",
                 SourcePortMaskEdit, 2),
         EditRow("cbxDestPortMask", "Destination Port Mask", cbxDestPortMask, "DestPortMaskEdit",
                 DestPortMaskEdit, 2),
         EditRow("cbxFBs", "Flag Bits", cbxFBs, "FlagEdit", FlagEdit, 2),
         EditRow("cbxUserMask", "User Mask", cbxUserMask, "UserMaskEdit", UserMaskEdit, 2)});
    // The user mask edit is narrowed to 70 and moved 30 to the left after the pairs have been
    // placed.
    UserMaskEdit->SetWidth(70);
    UserMaskEdit->SetLeft(UserMaskEdit->Left() - 30);

    // The owner takes the place of the source MAC, which this switch lacks.
    grpOther = MakeGroup("grpOther", "Other", 8, 82 + Row(9) + 8, 346, 48);
    PlaceVlanBased(grpOther, Row(0), {10, 110, 124, 60});
    // Source MAC and owner are both placed on Row(0) and overlap; HideUnusedFields later hides the
    // MAC pair and moves the owner to x 196 and 250.
    lblSrcMacAddr = AddLabel(grpOther, "Source MAC Address", 196, Row(0));
    SrcMacAddressEdit = MakeFieldEdit(grpOther, "SrcMacAddressEdit", 250, Row(0), 88);
    lblOwner = AddLabel(grpOther, "Owner", 200, Row(0));
    RuleOwnerComboBox = MakeFieldCombo(grpOther, "RuleOwnerComboBox", 254, Row(0), 88);
    // The owner combo stays disabled, and BindFields binds it without a checkbox.
    RuleOwnerComboBox->SetEnabled(false);
    cbxRow = MakeRowStatusBox(grpOther);

    // The VLAN switch is the one handler this constructor wires directly.
    RuleVLANcbx->OnClick = [this](TObject* s) { RuleVLANcbxClick(s); };
    WireIPv4Rules();
    WireActionRules();
}

// Called at the end of BindFields, after every column is bound; it hides the RX rate row and moves
// the owner onto the x positions of the hidden source MAC.
void TIPProfileRuleForm::HideUnusedFields() {
    cbxRxRate->SetVisible(false);
    RxRateEdit->SetVisible(false);
    lblOwner->SetLeft(lblSrcMacAddr->Left());
    RuleOwnerComboBox->SetLeft(SrcMacAddressEdit->Left());
    lblSrcMacAddr->SetVisible(false);
    SrcMacAddressEdit->SetVisible(false);
}

void TIPProfileRuleForm::BindFields() {
    // Each line gives the column, its format, its edit and its checkbox, in enum order.
    BindEditField(Request, VarProfileID, "%i{n1x6l1}", IPRuleEdit, chkRuleID);
    BindEditField(Request, VarAccessID, "%i{n0x256l3}", AccessIDEdit, chkAccessID);
    BindEditField(Request, VarVLANName, "%s{l32}", RuleVLANNameEdit, cbxVlanName);
    BindEditField(Request, VarRuleVLANID, "%i{n1x4094l4}", RuleVIDEdit, cbxVID);
    BindEditField(Request, VarSourceIPAddress, "%s{I}", SourceIPEdit, cbxSourceIP);
    BindEditField(Request, VarDestinationIPAddress, "%s{I}", DestIPEdit, cbxDestIP);
    BindEditField(Request, VarDSCP, "%i{n0x63l2}", DSCPEdit, cbxDscp);
    BindComboField(Request, VarProtocol, ProtocolComboBox, cbxProtocol);
    BindEditField(Request, VarType, "%i{n0x255}", TypeEdit, cbxType);
    BindEditField(Request, VarCode, "%i{n0x255}", CodeEdit, cbxCode);
    BindEditField(Request, VarSourcePort, "%i{n0x65535l5}", SourcePortEdit, cbxSourcePort);
    BindEditField(Request, VarDestinationPort, "%i{n0x65535l5}", DestPortEdit, cbxDestPort);
    BindEditField(Request, VarFlagBits, "%i{n0x63l2}", FlagEdit, cbxFBs);
    BindEditField(Request, VarProtocolID, "%i{n0x255l3}", ProtocolIDEdit, cbxProtocolID);
    BindEditField(Request, VarUserMask, "%h{l8f}", UserMaskEdit, cbxUserMask);
    BindComboField(Request, VarEnablePriority, Action.EnablePriorityComboBox, cbxEnablePriority);
    BindEditField(Request, VarPriority, "%i{n0x7l1}", Action.PriorityEdit, Action.cbxPriority);
    BindComboField(Request, VarReplacePriority, Action.ReplacePriorityComboBox, Action.cbxReplacePriority);
    BindComboField(Request, VarEnableReplaceDSCP, Action.EnableReplaceDSCPComboBox,
                   Action.cbxEnableReplaceDSCP);
    BindEditField(Request, VarReplaceDSCP, "%i{n0x63l2}", Action.DSCPEdit, Action.cbxEnableDSCPValue);
    BindComboField(Request, VarPermit, Action.PermitComboBox, Action.cbxPermit);
    // The port column goes to the port list rather than to an edit.
    BindPortList(VarPort);
    BindComboField(Request, VarRowStatus, RowComboBox, cbxRow);
    // The base is told which columns hold the row status and, further down, the VLAN-based ID.
    RowStatusIndex = VarRowStatus;
    // The owner has no checkbox and is bound plainly to its disabled combo.
    BindPlain(VarOwner, RuleOwnerComboBox);
    BindComboField(Request, VarEnableReplaceTos, Action.RepTosStateComboBox, Action.cbxRepTosState);
    BindEditField(Request, VarReplaceTosValue, "%i{n0x7l1}", Action.TosValueEdit, Action.cbxRepTosValue);
    BindEditField(Request, VarVLANBasedID, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
    VlanBasedIndex = VarVLANBasedID;
    BindEditField(Request, VarMaskVLAN, "%h{l4}", VLANMaskEdit, cbxVLANMask);
    BindEditField(Request, VarMaskSourceIPAddress, "%s", SourceIPMaskEdit, cbxSourceIPMask);
    BindEditField(Request, VarMaskDestinationIPAddress, "%s", DestIPMaskEdit, cbxDestIPMask);
    BindEditField(Request, VarMaskSourcePort, "%h", SourcePortMaskEdit, cbxSourcePortMask);
    BindEditField(Request, VarMaskDestinationPort, "%h", DestPortMaskEdit, cbxDestPortMask);
    BindEditField(Request, VarPortMirror, "%i{l1}", Action.MirrorGroupEdit, Action.cbxMirrorGroup);
    HideUnusedFields();
}

// The switch enables or disables the VLAN ID, name and mask checkboxes together with their edits.
void TIPProfileRuleForm::RuleVLANcbxClick(TObject* /*Sender*/) {
    SetEnabledAll(RuleVLANcbx->Checked(),
                  {cbxVID, cbxVlanName, cbxVLANMask, RuleVIDEdit, RuleVLANNameEdit, VLANMaskEdit});
}

// Reruns the rules this window owns: protocol first, then the VLAN switch and both address
// checkboxes.
void TIPProfileRuleForm::RunOwnRules() {
    ProtocolComboBoxChange(ProtocolComboBox);
    RuleVLANcbxClick(RuleVLANcbx);
    cbxSourceIPClick(cbxSourceIP);
    cbxDestIPClick(cbxDestIP);
}

void TIPProfileRuleForm::ResetOwnFields() {
    // The " VLAN" switch keeps its state; the owner shows the first item.
    SetEnabledAll(true, {cbxProtocol, cbxType, TypeEdit, CodeEdit, cbxCode});
    RepTosStateComboBoxChange(nullptr);
    EnablePriorityComboBoxChange(nullptr);
    EnableReplaceDSCPComboBoxChange(nullptr);
    PermitComboBoxChange(nullptr);
    cbxSourceIPClick(cbxSourceIP);
    cbxDestIPClick(cbxDestIP);
}

// The editor is reset first; then the VLAN-based, VLAN, protocol and permit rules follow the reset
// values.
void TIPProfileRuleForm::OpenEditor() {
    ResetEditor();
    VLANBaseChkBoxClick(VLANBaseChkBox);
    RuleVLANcbxClick(RuleVLANcbx);
    ProtocolComboBoxChange(ProtocolComboBox);
    PermitComboBoxChange(Action.PermitComboBox);
}

// Refreshing returns to add mode before the editor is reset, the same as after a write.
void TIPProfileRuleForm::RefreshEditor() {
    AddMode();
    ResetEditor();
}

void TIPProfileRuleForm::AfterWrite(bool /*add*/) {
    AddMode();
    ResetEditor();
}

void TIPProfileRuleForm::SelectRow(TListItem* item) {
    // EditMode fills the editor from the row first, so the handlers that follow see that row's
    // values; SelectIngressPlace runs last.
    EditMode(item);
    EnablePriorityComboBoxChange(Action.EnablePriorityComboBox);
    RepTosStateComboBoxChange(Action.RepTosStateComboBox);
    EnableReplaceDSCPComboBoxChange(Action.EnableReplaceDSCPComboBox);
    ProtocolComboBoxChange(ProtocolComboBox);
    PermitComboBoxChange(Action.PermitComboBox);
    cbxSourceIPClick(cbxSourceIP);
    cbxDestIPClick(cbxDestIP);
    SelectIngressPlace(item);
}

void TIPProfileRuleForm::DeselectRow() {
    // Deselecting returns to add mode, resets the editor and reruns the handlers on the reset
    // values.
    AddMode();
    ResetEditor();
    EnablePriorityComboBoxChange(Action.EnablePriorityComboBox);
    ProtocolComboBoxChange(ProtocolComboBox);
    RuleVLANcbxClick(RuleVLANcbx);
    cbxSourceIPClick(cbxSourceIP);
    cbxDestIPClick(cbxDestIP);
    PermitComboBoxChange(Action.PermitComboBox);
}

// Ticks or clears the VLAN switch together with its name and ID checkboxes, and leaves the VLAN
// mask checkbox as it is.
void TIPProfileRuleForm::CheckOwnBoxes(bool checked) {
    RuleVLANcbx->SetChecked(checked);
    cbxVlanName->SetChecked(checked);
    cbxVID->SetChecked(checked);
}

bool TIPProfileRuleForm::ValidateFields() {
    // The VLAN fields are checked only while the switch is on, and the method returns false at the
    // first check that fails.
    if (RuleVLANcbx->Checked() &&
        !RequireTicked(this,
                       {{cbxVlanName, RuleVLANNameEdit}, {cbxVID, RuleVIDEdit}, {cbxVLANMask, VLANMaskEdit}},
                       AclCheckFieldEmpty))
        return false;
    // The addresses are checked between the VLAN group and the remaining pairs; each pair is a
    // checkbox and its edit, tested with AclCheckFieldEmpty.
    if (!CheckAddresses()) return false;
    return RequireTicked(this,
                         {{cbxDscp, DSCPEdit},
                          {cbxSourcePort, SourcePortEdit},
                          {cbxDestPort, DestPortEdit},
                          {cbxFBs, FlagEdit},
                          {cbxProtocolID, ProtocolIDEdit},
                          {cbxUserMask, UserMaskEdit},
                          {Action.cbxPriority, Action.PriorityEdit},
                          {Action.cbxEnableDSCPValue, Action.DSCPEdit},
                          {cbxType, TypeEdit},
                          {cbxCode, CodeEdit},
                          {Action.cbxRepTosValue, Action.TosValueEdit},
                          {Action.cbxMirrorGroup, Action.MirrorGroupEdit}},
                         AclCheckFieldEmpty);
}
