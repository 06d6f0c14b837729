/*
 * Binds the twenty columns of the egress Ethernet rule table to an ACL rule window laid out in
 * four groups. Keys and match options sit on the left; permit and place rows sit on the right. The
 * VLAN switch enables or disables its ID and mask rows through RuleVLANcbxClick. RunOwnRules and
 * the selection handlers rerun that rule alongside the frame's action and place rules, so enabled
 * states follow the loaded values. ValidateFields refuses a write at the first empty ticked field,
 * bad MAC address or value outside the switch's limits.
 */
#include "forms/acl/EgressACLEthernetRuleFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/acl/AclChecks.h"
#include "forms/acl/AclRuleFields.h"
#include "gui/GUIValidators.h"
#include "mibdefs/Oid_egressacl.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

namespace {

// Columns of EgrssEthernetProfileRuleAccessIdVarDefs.
enum {
    // The indexes follow the table's columns and are passed straight to BindEditField, so this
    // order must match the table.
    VarProfileID,
    VarAccessID,
    VarRowStatus,
    VarVLANID,
    VarVLANMask,
    VarSourceMACAddress,
    VarMaskSourceMACAddress,
    VarDestinationMACAddress,
    VarMaskDestinationMACAddress,
    Var8021p,
    VarEtherType,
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
                                   {VarSourceMACAddress, "Source MAC Address"},
                                   {VarMaskSourceMACAddress, "Mask Source MAC Address"},
                                   {VarDestinationMACAddress, "Destination MAC Address"},
                                   {VarMaskDestinationMACAddress, "Mask Destination MAC Address"},
                                   {Var8021p, "802.1p"},
                                   {VarEtherType, "Ether Type"},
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

TEgrssEthernetProfileRuleForm* EgrssEthernetProfileRuleForm = nullptr;

TEgrssEthernetProfileRuleForm::TEgrssEthernetProfileRuleForm(TComponent* AOwner)
    : TAclRuleForm(AOwner, EgrssEthernetProfileRuleAccessIdVarDefs, 789, 595) {
    ExpectColumns(EgrssEthernetProfileRuleAccessIdVarDefs, Columns);
    SetCaption("EgrssEthernetProfileRuleForm");
    KeyRefusal = "Profile ID must be set.";
    OnePlaceOnly = true;
    lblSamples->SetVisible(false);
    ListView1->SetHeight(130);
    // The status line runs under the button column too.
    StatusBar1->SetParent(this);

    grpRule = MakeKeyGroup(320, "Profile ID (1-4)", "Access ID (0-128)");
    chkMaskID = MakeKeyBox(grpRule, "chkMaskID", true);
    chkAccessID = MakeKeyBox(grpRule, "chkAccessID", false);

    // Option starts at 82, under the key group.
    grpOption = MakeGroup("grpOption", "Option", 8, 82, 320, Row(10) + 4);
    // The VLAN switch heads the list. Its two indented rows are the controls that RuleVLANcbxClick
    // enables and disables.
    MakeFieldRows(
        grpOption, {10, 192, 200, 112},
        {SwitchRow("RuleVLANcbx", "VLAN", RuleVLANcbx),
         Indented(EditRow("cbxVID", "VLAN ID", cbxVID, "RuleVIDEdit", RuleVIDEdit)),
         Indented(EditRow("cbxVLANMask", "VLAN Mask (0-FFF)", cbxVLANMask, "VLANMaskEdit", VLANMaskEdit)),
         EditRow("cbxSource", "Source MAC Address", cbxSource, "SourceMACEdit", SourceMACEdit),
         EditRow("cbxMaskSource", "Source MAC Address Mask  ", cbxMaskSource, "MaskSourceEdit",
                 MaskSourceEdit),
         EditRow("cbxDestination", "Destination MAC Address", cbxDestination, "DestMACEdit", DestMACEdit),
         EditRow("cbxMaskDestination", "Destination MAC Address Mask  ", cbxMaskDestination,
                 "MaskDestinationEdit", MaskDestinationEdit),
         EditRow("cbxIEEE802dot1P", "802.1p", cbxIEEE802dot1P, "IEEE8021pEdit", IEEE8021pEdit),
         EditRow("cbxEtherType", "Ethernet Type", cbxEtherType, "EthTypeEdit", EthTypeEdit)});

    // Permit and Other share one column set so their boxes and edits line up.
    const TAclRowColumns columns{10, 170, 186, 140};
    grpPermit = MakeGroup("grpPermit", "Permit", 336, 4, 340, Row(5) + 4);
    MakeEgressPermitRows(grpPermit, columns, cbxEnablePriority, "DSCPEdit");

    // Other starts just below Permit. Permit runs from 4 to Row(5) + 8, and Other begins 4 pixels
    // later at Row(5) + 12.
    grpOther = MakeGroup("grpOther", "Other", 336, Row(5) + 12, 340, Row(4) + 4);
    MakePlaceRows(
        grpOther, columns,
        {TAclPlaceRow::VlanBased, TAclPlaceRow::TimeRange, TAclPlaceRow::PortGroup, TAclPlaceRow::Port});
    cbxRow = MakeRowStatusBox(grpOther);

    // The VLAN switch is the only handler this window wires by name.
    RuleVLANcbx->OnClick = [this](TObject* s) { RuleVLANcbxClick(s); };
    WireActionRules();
}

void TEgrssEthernetProfileRuleForm::BindFields() {
    BindEditField(Request, VarProfileID, "%i{n1x4l1}", MaskIDEdit, chkMaskID);
    BindEditField(Request, VarAccessID, "%i{n0x128l3}", AccessEdit, chkAccessID);
    BindComboField(Request, VarRowStatus, RowComboBox, cbxRow);
    // Each index field set right after a bind records that column for the frame.
    RowStatusIndex = VarRowStatus;
    BindEditField(Request, VarVLANID, "%i{n1x4094l4}", RuleVIDEdit, cbxVID);
    BindEditField(Request, VarVLANMask, "%h{l4}", VLANMaskEdit, cbxVLANMask);
    BindEditField(Request, VarSourceMACAddress, "%h{l12}", SourceMACEdit, cbxSource);
    BindEditField(Request, VarMaskSourceMACAddress, "%h{l12}", MaskSourceEdit, cbxMaskSource);
    BindEditField(Request, VarDestinationMACAddress, "%h{l12}", DestMACEdit, cbxDestination);
    BindEditField(Request, VarMaskDestinationMACAddress, "%h{l12}", MaskDestinationEdit, cbxMaskDestination);
    BindEditField(Request, Var8021p, "%i{n0x7l1}", IEEE8021pEdit, cbxIEEE802dot1P);
    BindEditField(Request, VarEtherType, "%h{l4}", EthTypeEdit, cbxEtherType);
    BindEditField(Request, VarVLANBasedID, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
    VlanBasedIndex = VarVLANBasedID;
    BindEditField(Request, VarPort, "%i{n1x768l3}", PortEdit, PortChkBox);
    PortIndex = VarPort;
    BindEditField(Request, VarPortGroup, "%i{n1x64l2}", PortGroupEdit, cbxPortGroup);
    PortGroupIndex = VarPortGroup;
    // The action columns bind to the controls that MakeEgressPermitRows placed in Action.
    BindComboField(Request, VarPermit, Action.PermitComboBox, Action.cbxPermit);
    BindComboField(Request, VarEnableReplacePriority, Action.EnablePriorityComboBox, cbxEnablePriority);
    BindEditField(Request, VarReplacePriority, "%i{n0x7l1}", Action.PriorityEdit, Action.cbxPriority);
    BindComboField(Request, VarEnableReplaceDSCP, Action.EnableReplaceDSCPComboBox,
                   Action.cbxEnableReplaceDSCP);
    BindEditField(Request, VarReplaceDSCP, "%i{n0x63l2}", Action.DSCPEdit, Action.cbxEnableDSCPValue);
    BindEditField(Request, VarTimeRangeName, "%s{l32}", TimeRangeEdit, cbxTimeRange);
}

void TEgrssEthernetProfileRuleForm::RuleVLANcbxClick(TObject* /*Sender*/) {
    // Sender is ignored. The four VLAN controls follow the switch's tick whatever is passed in.
    SetEnabledAll(RuleVLANcbx->Checked(), {cbxVID, cbxVLANMask, RuleVIDEdit, VLANMaskEdit});
}

void TEgrssEthernetProfileRuleForm::RunOwnRules() {
    RuleVLANcbxClick(RuleVLANcbx);
}

// Only unticks the switch. The VLAN rows' enabled state changes the next time the VLAN rule runs.
void TEgrssEthernetProfileRuleForm::ResetOwnFields() {
    RuleVLANcbx->SetChecked(false);
}

// Check All reaches the switch through this method, ticking it along with the other boxes.
void TEgrssEthernetProfileRuleForm::CheckOwnBoxes(bool checked) {
    RuleVLANcbx->SetChecked(checked);
}

void TEgrssEthernetProfileRuleForm::RefreshEditor() {
    // ClearEditor runs before the rules and again after AddMode. The rules therefore work from a
    // cleared editor, and the window ends cleared in add mode.
    ClearEditor();
    RunActionRules();
    RunPlaceRules();
    AddMode();
    ClearEditor();
}

void TEgrssEthernetProfileRuleForm::SelectRow(TListItem* item) {
    // EditMode comes first so the rules below see the selected row. The time range rule runs here
    // but not on deselection.
    EditMode(item);
    RunActionRules();
    RuleVLANcbxClick(RuleVLANcbx);
    cbxTimeRangeClick(cbxTimeRange);
    SelectEgressPlaces(item);
    RunPlaceRules();
}

void TEgrssEthernetProfileRuleForm::DeselectRow() {
    AddMode();
    ClearEditor();
    RunActionRules();
    RuleVLANcbxClick(RuleVLANcbx);
    RunPlaceRules();
}

bool TEgrssEthernetProfileRuleForm::ValidateFields() {
    // The VLAN ID and mask need text only while the switch is ticked. When it is unticked they are
    // not checked.
    if (RuleVLANcbx->Checked() &&
        !RequireTicked(this, {{cbxVID, RuleVIDEdit}, {cbxVLANMask, VLANMaskEdit}}, AclCheckFieldEmpty))
        return false;
    // The MAC masks are not in this list. They are checked only by CheckMacFields below.
    if (!RequireTicked(this,
                       {{cbxSource, SourceMACEdit},
                        {cbxDestination, DestMACEdit},
                        {cbxIEEE802dot1P, IEEE8021pEdit},
                        {cbxEtherType, EthTypeEdit},
                        {Action.cbxPriority, Action.PriorityEdit},
                        {cbxTimeRange, TimeRangeEdit},
                        {Action.cbxEnableDSCPValue, Action.DSCPEdit},
                        {PortChkBox, PortEdit},
                        {cbxPortGroup, PortGroupEdit},
                        {VLANBaseChkBox, VLANBasedVIDEdit}},
                       AclCheckFieldEmpty))
        return false;
    if (!CheckMacFields({{cbxSource, SourceMACEdit},
                         {cbxDestination, DestMACEdit},
                         {cbxMaskSource, MaskSourceEdit},
                         {cbxMaskDestination, MaskDestinationEdit}}))
        return false;
    // The limits the switch takes, narrower than the edits admit.
    return CheckRanges(
        {{Action.cbxPriority, Action.PriorityEdit, 0, 7, "Priority value should between 0-7"},
         {Action.cbxEnableDSCPValue, Action.DSCPEdit, 0, 63, "Replace DSCP Value should between 0-63"},
         {cbxPortGroup, PortGroupEdit, 1, 63, "Port Group should between 1-63"},
         {VLANBaseChkBox, VLANBasedVIDEdit, 1, 4094, "VLAN-based VID should between 1-4094"},
         {PortChkBox, PortEdit, 1, 384, "Port should between 1-384"}});
}
