/*
 * Builds the egress IPv4 rule window on the shared IPv4 ACL form and binds the thirty columns of
 * the egress IPv4 rule table to it. The key, permit and place groups fill the left column. The
 * Option group on the right holds the VLAN switch, addresses, DSCP, protocol, the layer-4 pairs
 * and the user value; the user mask sits on the editor panel beside it. Opening, refreshing,
 * selecting and deselecting each rerun a chosen set of enabling rules after the editor changes.
 * ValidateFields refuses a write at the first empty ticked field or bad address.
 */
#include "forms/acl/EgressACLIPV4RuleFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/acl/AclRuleFields.h"
#include "mibdefs/Oid_egressacl.h"
#include "vcl/StdCtrls.h"

namespace {

// Columns of EgressIPv4RuleVarDefs.
enum {
    // The indexes follow the table's columns and go straight into BindEditField and
    // BindComboField. VarTimeRangeName is column 29.
    VarProfileID,
    VarAccessID,
    VarRowStatus,
    VarVLANID,
    VarVLANMask,
    VarSourceIPAddress,
    VarMaskSourceIPAddress,
    VarDestinationIPAddress,
    VarMaskDestinationIPAddress,
    VarDSCP,
    VarProtocol,
    VarType,
    VarCode,
    VarSourcePort,
    VarMaskSourcePort,
    VarDestinationPort,
    VarMaskDestinationPort,
    VarFlagBits,
    VarProtocolID,
    VarUserDefine,
    VarUserDefineMask,
    VarVLANBasedID,
    VarPort,
    VarPortGroup,
    VarPermit,
    VarEnableReplacePriority,
    VarReplacePriority,
    VarEnableReplaceDSCP,
    VarReplaceDSCP,
    VarTimeRangeName,
};
constexpr TColumnName Columns[] = {{VarProfileID, "Profile ID"},
                                   {VarAccessID, "Access ID"},
                                   {VarRowStatus, "Row Status"},
                                   {VarVLANID, "VLAN ID"},
                                   {VarVLANMask, "VLAN Mask"},
                                   {VarSourceIPAddress, "Source IP Address"},
                                   {VarMaskSourceIPAddress, "Mask Source IP Address"},
                                   {VarDestinationIPAddress, "Destination IP Address"},
                                   {VarMaskDestinationIPAddress, "Mask Destination IP Address"},
                                   {VarDSCP, "DSCP"},
                                   {VarProtocol, "Protocol"},
                                   {VarType, "Type"},
                                   {VarCode, "Code"},
                                   {VarSourcePort, "Source Port"},
                                   {VarMaskSourcePort, "Mask Source Port"},
                                   {VarDestinationPort, "Destination Port"},
                                   {VarMaskDestinationPort, "Mask Destination Port"},
                                   {VarFlagBits, "Flag Bits"},
                                   {VarProtocolID, "Protocol ID"},
                                   {VarUserDefine, "User Define"},
                                   {VarUserDefineMask, "User Define Mask"},
                                   {VarVLANBasedID, "VLAN-based ID"},
                                   {VarPort, "Port"},
                                   {VarPortGroup, "Port Group"},
                                   {VarPermit, "Permit"},
                                   {VarEnableReplacePriority, "Enable Replace Priority"},
                                   {VarReplacePriority, "Replace Priority"},
                                   {VarEnableReplaceDSCP, "Enable Replace DSCP"},
                                   {VarReplaceDSCP, "Replace DSCP"},
                                   {VarTimeRangeName, "Time Range Name"}};

} // namespace

TEgressIPv4RuleForm* EgressIPv4RuleForm = nullptr;

TEgressIPv4RuleForm::TEgressIPv4RuleForm(TComponent* AOwner)
    : TAclIPv4RuleForm(AOwner, EgressIPv4RuleVarDefs, 915, 658) {
    ExpectColumns(EgressIPv4RuleVarDefs, Columns);
    SetCaption("EgressIPv4RuleForm");
    KeyRefusal = "Profile ID must be set.";
    // The samples label stays but is renamed Label5.
    lblSamples->SetName("Label5");
    // A ticked port or port group opens its edit without recolouring it.
    PlaceOpensPlainly = true;
    // The key group is 380 wide, the width of the left column below it.
    MakeRuleKeys(380, "Profile ID (1-4)", "Access ID (0-128)");

    // The action and the rule's place under its keys; every match field,
    // layer 4 included, in "Option" on the right.
    const TAclRowColumns columns{10, 170, 190, 140};
    // Permit sits under the keys at 82 and is Row(5) - 4 high, so it ends at 78 + Row(5). Other
    // starts 4 pixels lower, at 82 + Row(5).
    grpPermit = MakeGroup("grpPermit", "Permit", 8, 82, 380, Row(5) - 4);
    MakeEgressPermitRows(grpPermit, columns, cbxEnablePriority, "EnabledDSCPEdit");
    // The DSCP edit created under that name is kept as EnabledDSCPEdit, which BindFields and
    // ValidateFields use.
    EnabledDSCPEdit = Action.DSCPEdit;

    grpOther = MakeGroup("grpOther", "Other", 8, 82 + Row(5), 380, Row(4) - 4);
    MakePlaceRows(
        grpOther, columns,
        {TAclPlaceRow::PortGroup, TAclPlaceRow::Port, TAclPlaceRow::VlanBased, TAclPlaceRow::TimeRange});

    // Option's left edge is 8 + 380 for the left column plus an 8-pixel gap.
    const int ol = 396;
    grpOption = MakeGroup("grpOption", "Option", ol, 4, 390, Row(15) + 4);
    // The VLAN switch heads the list, followed by the two indented rows that RuleVLANcbxClick
    // enables and disables.
    MakeFieldRows(
        grpOption, {10, 150, 165, 200},
        {SwitchRow("RuleVLANcbx", " VLAN", RuleVLANcbx),
         Indented(EditRow("cbxVID", "VLAN ID", cbxVID, "RuleVIDEdit", RuleVIDEdit)),
         Indented(EditRow("cbxVLANMask", "VLAN Mask (0-FFF)", cbxVLANMask, "VLANMaskEdit", VLANMaskEdit)),
         EditRow("cbxSourceIP", "Source IP Address", cbxSourceIP, "SourceIPEdit", SourceIPEdit),
         EditRow("cbxSourceIPMask", "Source IP Mask", cbxSourceIPMask, "SourceIPMaskEdit", SourceIPMaskEdit),
         EditRow("cbxDestIP", "Destination IP Address", cbxDestIP, "DestIPEdit", DestIPEdit),
         EditRow("cbxDestIPMask", "Destination IP Mask", cbxDestIPMask, "DestIPMaskEdit", DestIPMaskEdit),
         EditRow("cbxDscp", "DSCP (0-63)", cbxDscp, "DSCPEdit", DSCPEdit),
         ComboRow("cbxProtocol", "Protocol", cbxProtocol, "ProtocolComboBox", ProtocolComboBox, 2)});
    // The layer-4 fields under the protocol, two to a row; the user value and its mask below.
    MakeFieldPairs(
        grpOption, {10, 125, 137, 50}, {195, 140, 337, 50}, Row(9),
        {EditRow("cbxType", "Type", cbxType, "TypeEdit", TypeEdit, 2),
         EditRow("cbxCode", "Code", cbxCode, "CodeEdit", CodeEdit, 2),
         EditRow("cbxSourcePort", "Source Port", cbxSourcePort, "SourcePortEdit", SourcePortEdit, 2),
         EditRow("cbxSourcePortMask", "Source Port Mask", cbxSourcePortMask, "SourcePortMaskEdit",
                 SourcePortMaskEdit, 2),
         EditRow("cbxDestPort", "Destination Port", cbxDestPort, "DestPortEdit", DestPortEdit, 2),
         EditRow("cbxDestPortMask", "Destination Port Mask", cbxDestPortMask, "DestPortMaskEdit",
                 DestPortMaskEdit, 2),
         EditRow("cbxFBs", "Flag Bits", cbxFBs, "FlagEdit", FlagEdit, 2),
         EditRow("cbxProtocolID", "Protocol ID", cbxProtocolID, "ProtocolIDEdit", ProtocolIDEdit, 2)});
    cbxUser = MakeFieldBox(grpOption, "cbxUser", "User (0-FFFFFFFF)", 10, Row(13), 170, 2);
    UserEdit = MakeFieldEdit(grpOption, "UserEdit", 182, Row(13), 80, 2);
    // Beside the user value, on the window itself rather than in the group.
    cbxUserMask =
        MakeFieldBox(pnlEditor, "cbxUserMask", "User Mask (0-FFFFFFFF)", ol + 10, 4 + Row(14), 170, 2);
    UserMaskEdit = MakeFieldEdit(pnlEditor, "UserMaskEdit", ol + 182, 4 + Row(14), 80, 2);

    cbxRow = MakeRowStatusBox(grpOther);

    RuleVLANcbx->OnClick = [this](TObject* s) { RuleVLANcbxClick(s); };
    // Apart from these two handlers, wiring goes through WireIPv4Rules and WireActionRules.
    cbxProtocolID->OnClick = [this](TObject* s) { cbxProtocolIDClick(s); };
    WireIPv4Rules();
    WireActionRules();
}

void TEgressIPv4RuleForm::BindFields() {
    BindEditField(Request, VarProfileID, "%i{n1x4l1}", MaskIDEdit, chkRuleID);
    BindEditField(Request, VarAccessID, "%i{n0x128l3}", AccessIDEdit, chkAccessID);
    BindComboField(Request, VarRowStatus, RowComboBox, cbxRow);
    // Each index field set right after a bind records that column for the frame.
    RowStatusIndex = VarRowStatus;
    BindEditField(Request, VarVLANID, "%i{n1x4094l4}", RuleVIDEdit, cbxVID);
    BindEditField(Request, VarVLANMask, "%h{l4}", VLANMaskEdit, cbxVLANMask);
    BindEditField(Request, VarSourceIPAddress, "%s{I}", SourceIPEdit, cbxSourceIP);
    BindEditField(Request, VarMaskSourceIPAddress, "%s", SourceIPMaskEdit, cbxSourceIPMask);
    BindEditField(Request, VarDestinationIPAddress, "%s{I}", DestIPEdit, cbxDestIP);
    BindEditField(Request, VarMaskDestinationIPAddress, "%s", DestIPMaskEdit, cbxDestIPMask);
    BindEditField(Request, VarDSCP, "%i{n0x63l2}", DSCPEdit, cbxDscp);
    BindComboField(Request, VarProtocol, ProtocolComboBox, cbxProtocol);
    BindEditField(Request, VarType, "%i{n0x255}", TypeEdit, cbxType);
    BindEditField(Request, VarCode, "%i{n0x255}", CodeEdit, cbxCode);
    BindEditField(Request, VarSourcePort, "%i{n0x65535l5}", SourcePortEdit, cbxSourcePort);
    BindEditField(Request, VarMaskSourcePort, "%h", SourcePortMaskEdit, cbxSourcePortMask);
    BindEditField(Request, VarDestinationPort, "%i{n0x65535l5}", DestPortEdit, cbxDestPort);
    BindEditField(Request, VarMaskDestinationPort, "%h", DestPortMaskEdit, cbxDestPortMask);
    BindEditField(Request, VarFlagBits, "%i{n0x63l2}", FlagEdit, cbxFBs);
    BindEditField(Request, VarProtocolID, "%i{n0x255l3}", ProtocolIDEdit, cbxProtocolID);
    BindEditField(Request, VarUserDefine, "%h{l8f}", UserEdit, cbxUser);
    BindEditField(Request, VarUserDefineMask, "%h{l8f}", UserMaskEdit, cbxUserMask);
    BindEditField(Request, VarVLANBasedID, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
    VlanBasedIndex = VarVLANBasedID;
    BindEditField(Request, VarPort, "%i{n1x768l3}", PortEdit, PortChkBox);
    PortIndex = VarPort;
    BindEditField(Request, VarPortGroup, "%i{n1x64l2}", PortGroupEdit, cbxPortGroup);
    PortGroupIndex = VarPortGroup;
    BindComboField(Request, VarPermit, Action.PermitComboBox, Action.cbxPermit);
    BindComboField(Request, VarEnableReplacePriority, Action.EnablePriorityComboBox, cbxEnablePriority);
    BindEditField(Request, VarReplacePriority, "%i{n0x7}", Action.PriorityEdit, Action.cbxPriority);
    BindComboField(Request, VarEnableReplaceDSCP, Action.EnableReplaceDSCPComboBox,
                   Action.cbxEnableReplaceDSCP);
    BindEditField(Request, VarReplaceDSCP, "%i{n0x63l2}", EnabledDSCPEdit, Action.cbxEnableDSCPValue);
    BindEditField(Request, VarTimeRangeName, "%s{l32}", TimeRangeEdit, cbxTimeRange);
}

// Returns the protocol-ID pair followed by the user value pair and the user mask pair: six
// controls in that order.
std::vector<TControl*> TEgressIPv4RuleForm::ProtocolIdFields() {
    return {cbxProtocolID, ProtocolIDEdit, cbxUser, UserEdit, cbxUserMask, UserMaskEdit};
}

void TEgressIPv4RuleForm::cbxProtocolIDClick(TObject* /*Sender*/) {
    // The user value goes with a protocol ID only.
    if (cbxProtocolID->Checked()) {
        EnableControl(ProtocolIDEdit);
        cbxUser->SetEnabled(true);
        EnableControl(UserEdit);
    } else {
        DisableControl(ProtocolIDEdit);
        cbxUser->SetEnabled(false);
        DisableControl(UserEdit);
    }
}

void TEgressIPv4RuleForm::RuleVLANcbxClick(TObject* /*Sender*/) {
    // Sender is ignored. The VLAN ID and mask rows follow the switch.
    SetEnabledAll(RuleVLANcbx->Checked(), {cbxVID, cbxVLANMask, RuleVIDEdit, VLANMaskEdit});
}

void TEgressIPv4RuleForm::RunOwnRules() {
    // The protocol combo rule runs after the protocol-ID and VLAN rules, so wherever they touch
    // the same control its setting wins. The address rules come last.
    cbxProtocolIDClick(cbxProtocolID);
    RuleVLANcbxClick(RuleVLANcbx);
    ProtocolComboBoxChange(ProtocolComboBox);
    cbxSourceIPClick(cbxSourceIP);
    cbxDestIPClick(cbxDestIP);
}

void TEgressIPv4RuleForm::OpenEditor() {
    // After the reset, every place rule runs, along with the protocol-ID, VLAN, protocol, permit
    // and time range rules. A fresh window's enabled states therefore match the reset values.
    ResetEditor();
    VLANBaseChkBoxClick(VLANBaseChkBox);
    PortChkBoxClick(PortChkBox);
    cbxPortGroupClick(cbxPortGroup);
    cbxProtocolIDClick(cbxProtocolID);
    RuleVLANcbxClick(RuleVLANcbx);
    ProtocolComboBoxChange(ProtocolComboBox);
    PermitComboBoxChange(Action.PermitComboBox);
    cbxTimeRangeClick(cbxTimeRange);
}

void TEgressIPv4RuleForm::RefreshEditor() {
    // ResetEditor runs before the rules and again after AddMode. Only the two replace rules and
    // the place rules run; the permit rule does not.
    ResetEditor();
    EnableReplaceDSCPComboBoxChange(Action.EnableReplaceDSCPComboBox);
    EnablePriorityComboBoxChange(Action.EnablePriorityComboBox);
    RunPlaceRules();
    AddMode();
    ResetEditor();
}

void TEgressIPv4RuleForm::SelectRow(TListItem* item) {
    // Unlike refresh, selection reruns the permit rule. The protocol and protocol-ID rules are not
    // rerun here.
    EditMode(item);
    PermitComboBoxChange(Action.PermitComboBox);
    EnableReplaceDSCPComboBoxChange(Action.EnableReplaceDSCPComboBox);
    EnablePriorityComboBoxChange(Action.EnablePriorityComboBox);
    RuleVLANcbxClick(RuleVLANcbx);
    cbxTimeRangeClick(cbxTimeRange);
    SelectEgressPlaces(item);
    RunPlaceRules();
}

void TEgressIPv4RuleForm::DeselectRow() {
    // No permit or time range rule runs here, unlike in SelectRow.
    AddMode();
    ResetEditor();
    EnableReplaceDSCPComboBoxChange(Action.EnableReplaceDSCPComboBox);
    EnablePriorityComboBoxChange(Action.EnablePriorityComboBox);
    RuleVLANcbxClick(RuleVLANcbx);
    RunPlaceRules();
}

void TEgressIPv4RuleForm::ResetOwnFields() {
    RuleVLANcbx->SetChecked(false);
    // Re-enables the protocol, type and code controls, the user box and the place boxes, which
    // other rules may have disabled.
    SetEnabledAll(true, {cbxProtocol, cbxType, TypeEdit, CodeEdit, cbxCode, cbxPortGroup, cbxUser, PortChkBox,
                         VLANBaseChkBox, cbxTimeRange});
    // These rules are called with a null Sender. The address rules are passed their boxes.
    EnablePriorityComboBoxChange(nullptr);
    EnableReplaceDSCPComboBoxChange(nullptr);
    PermitComboBoxChange(nullptr);
    cbxSourceIPClick(cbxSourceIP);
    cbxDestIPClick(cbxDestIP);
}

void TEgressIPv4RuleForm::CheckOwnBoxes(bool checked) {
    RuleVLANcbx->SetChecked(checked);
}

bool TEgressIPv4RuleForm::ValidateFields() {
    // The VLAN ID and mask need text only while the switch is ticked.
    if (RuleVLANcbx->Checked() &&
        !RequireTicked(this, {{cbxVID, RuleVIDEdit}, {cbxVLANMask, VLANMaskEdit}}, AclCheckFieldEmpty))
        return false;
    // Addresses are judged before any other required field, so a bad address is reported first.
    if (!CheckAddresses()) return false;
    // Checked in this order: the user mask before the user value, then the action edits, then type
    // and code, with the place edits last.
    return RequireTicked(this,
                         {{cbxDscp, DSCPEdit},
                          {cbxSourcePort, SourcePortEdit},
                          {cbxDestPort, DestPortEdit},
                          {cbxFBs, FlagEdit},
                          {cbxProtocolID, ProtocolIDEdit},
                          {cbxUserMask, UserMaskEdit},
                          {cbxUser, UserEdit},
                          {Action.cbxPriority, Action.PriorityEdit},
                          {Action.cbxEnableDSCPValue, EnabledDSCPEdit},
                          {cbxType, TypeEdit},
                          {cbxCode, CodeEdit},
                          {cbxPortGroup, PortGroupEdit},
                          {PortChkBox, PortEdit},
                          {VLANBaseChkBox, VLANBasedVIDEdit},
                          {cbxTimeRange, TimeRangeEdit}},
                         AclCheckFieldEmpty);
}
