/*
 * Builds and binds the Ethernet rule window on the rule-window frame. The unnamed enum gives each
 * column's variable number in order, and Columns pairs each number with its expected name.
 * BindFields ties every variable to an edit or combo and, for most of them, to the tick box that
 * gates it. The constructor lays out the key, option, permit and other groups, wires the VLAN
 * switch and the shared action rules, and hides the RX rate pair last. The frame reaches this
 * form's own state through RunOwnRules, ResetOwnFields, CheckOwnBoxes and ValidateFields.
 */
#include "forms/acl/EthernetProfileRuleUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "forms/acl/AclChecks.h"
#include "forms/acl/AclRuleFields.h"
#include "gui/GUIValidators.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

namespace {

// Columns of EthernetProfileRuleVarDefs.
enum {
    // Enumerators count from 0, so their order must match the column order of the variable table.
    // Inserting one shifts every later number.
    VarProfileID,
    VarAccessID,
    VarRuleVLANID,
    VarVLAN,
    VarSourceMACAddress,
    VarDestinationMACAddress,
    Var8021p,
    VarEthernetType,
    VarEnablePriority,
    VarPriority,
    VarReplacePriority,
    VarEnableReplaceDSCP,
    VarReplaceDSCP,
    VarPermitRule,
    VarRulePorts,
    VarRowStatus,
    VarRuleOwner,
    VarEnableReplaceTos,
    VarReplaceTosValue,
    VarVLANBasedID,
    VarMaskVLAN,
    VarMaskSourceMACAddress,
    VarMaskDestinationMACAddress,
    VarPortMirror,
};
// Holds one name per enumerator, 24 in all, which the constructor passes to ExpectColumns.
constexpr TColumnName Columns[] = {{VarProfileID, "Profile ID"},
                                   {VarAccessID, "Access ID"},
                                   {VarRuleVLANID, "Rule VLAN ID"},
                                   {VarVLAN, "VLAN"},
                                   {VarSourceMACAddress, "Source MAC Address"},
                                   {VarDestinationMACAddress, "Destination MAC Address"},
                                   {Var8021p, "802.1p"},
                                   {VarEthernetType, "Ethernet Type"},
                                   {VarEnablePriority, "Enable Priority"},
                                   {VarPriority, "Priority"},
                                   {VarReplacePriority, "Replace Priority"},
                                   {VarEnableReplaceDSCP, "Enable Replace DSCP"},
                                   {VarReplaceDSCP, "Replace DSCP"},
                                   {VarPermitRule, "Permit Rule"},
                                   {VarRulePorts, "Rule Ports"},
                                   {VarRowStatus, "Row Status"},
                                   {VarRuleOwner, "Rule Owner"},
                                   {VarEnableReplaceTos, "Enable Replace Tos"},
                                   {VarReplaceTosValue, "Replace Tos Value"},
                                   {VarVLANBasedID, "VLAN-based ID"},
                                   {VarMaskVLAN, "Mask VLAN"},
                                   {VarMaskSourceMACAddress, "Mask Source MAC Address"},
                                   {VarMaskDestinationMACAddress, "Mask Destination MAC Address"},
                                   {VarPortMirror, "Port Mirror"}};

} // namespace

TEthernetProfileRuleForm* EthernetProfileRuleForm = nullptr;

TEthernetProfileRuleForm::TEthernetProfileRuleForm(TComponent* AOwner)
    : TAclRuleForm(AOwner, EthernetProfileRuleVarDefs, 824, 759) {
    ExpectColumns(EthernetProfileRuleVarDefs, Columns);
    SetCaption("Ethernet Information Rule");
    PortColumns = 12;
    // The status line runs under the button column too.
    StatusBar1->SetParent(this);

    // The key group carries the profile ID and access ID rows. The check button is created in it
    // but hidden, and no click handler is attached here.
    grpRule = MakeKeyGroup(340, "Profile ID (1-6)", "Access ID (0-256)");
    chkMaskID = MakeKeyBox(grpRule, "chkMaskID", true);
    chkAccessID = MakeKeyBox(grpRule, "chkAccessID", false);
    btnChkProfile = layout::Button(this, grpRule, "btnChkProfile", "Check", 0, 0);
    btnChkProfile->SetVisible(false);

    // The indented rows under the VLAN switch are the ones that RuleVLANcbxClick enables and
    // disables.
    grpOption = MakeGroup("grpOption", "Option", 8, 82, 340, Row(11) + 4);
    const int bw = 200;
    MakeFieldRows(
        grpOption, {10, bw, 210, 122},
        {SwitchRow("RuleVLANcbx", "VLAN", RuleVLANcbx),
         Indented(EditRow("cbxVID", "VLAN ID", cbxVID, "RuleVIDEdit", RuleVIDEdit)),
         Indented(EditRow("cbxVlanName", "VLAN Name", cbxVlanName, "RuleVLANNameEdit", RuleVLANNameEdit)),
         Indented(EditRow("cbxVLANMask", "VLAN Mask (0-FFF)", cbxVLANMask, "VLANMaskEdit", VLANMaskEdit)),
         EditRow("cbxSource", "Source MAC Address", cbxSource, "SourceMACEdit", SourceMACEdit),
         EditRow("cbxDestination", "Destination MAC Address", cbxDestination, "DestMACEdit", DestMACEdit),
         EditRow("cbxMaskSource", "Source MAC Address Mask  ", cbxMaskSource, "MaskSourceEdit",
                 MaskSourceEdit),
         EditRow("cbxMaskDestination", "Destination MAC Address Mask  ", cbxMaskDestination,
                 "MaskDestinationEdit", MaskDestinationEdit),
         EditRow("cbxEtherType", "Ethernet Type", cbxEtherType, "EthTypeEdit", EthTypeEdit),
         EditRow("cbxIEEE802dot1P", "802.1p", cbxIEEE802dot1P, "IEEE8021pEdit", IEEE8021pEdit)});

    // Rows 0 to 6 come from the list below, and row 7 is placed by hand.
    grpPermit = MakeGroup("grpPermit", "Permit", 356, 4, 364, Row(10) + 4);
    const TAclRowColumns columns{10, bw, 200, 150};
    MakeFieldRows(
        grpPermit, columns,
        {ComboRow("cbxPermit", "Permit", Action.cbxPermit, "PermitComboBox", Action.PermitComboBox),
         ComboRow("cbxEnablePriority", "Enable Priority", cbxEnablePriority, "EnablePriorityComboBox",
                  Action.EnablePriorityComboBox, 1),
         EditRow("cbxPriority", "Priority (0-7)", Action.cbxPriority, "PriorityEdit", Action.PriorityEdit, 1),
         ComboRow("cbxReplacePriority", "Replace Priority", Action.cbxReplacePriority,
                  "ReplacePriorityComboBox", Action.ReplacePriorityComboBox, 1),
         ComboRow("cbxEnableReplaceDSCP", "Replace DSCP", Action.cbxEnableReplaceDSCP,
                  "EnableReplaceDSCPComboBox", Action.EnableReplaceDSCPComboBox, 1),
         EditRow("cbxEnableDSCPValue", "DSCP Value (0-63)", Action.cbxEnableDSCPValue, "DSCPEdit",
                 Action.DSCPEdit, 1),
         ComboRow("cbxRepTosState", "Replace ToS State", Action.cbxRepTosState, "RepTosStateComboBox",
                  Action.RepTosStateComboBox, 1)});
    // Row 7 holds two pairs until the RX rate is hidden.
    Action.cbxRepTosValue = MakeFieldBox(grpPermit, "cbxRepTosValue", "ToS Value (0-7)", 180, Row(7), 110, 1);
    Action.TosValueEdit = MakeFieldEdit(grpPermit, "TosValueEdit", 300, Row(7), 50, 1);
    cbxRxRate = MakeFieldBox(grpPermit, "cbxRxRate", "RX Rate (0-15625)", 10, Row(7), 130, 1);
    RxRateEdit = MakeFieldEdit(grpPermit, "RxRateEdit", 140, Row(7), 50, 1);
    // The trailing 8 places the mirror group row after the hand-placed row 7.
    MakeFieldRows(grpPermit, columns,
                  {EditRow("cbxMirrorGroup", "Mirror Group ID (1-4)", Action.cbxMirrorGroup,
                           "MirrorGroupEdit", Action.MirrorGroupEdit)},
                  8);

    // grpPermit starts at y 4 with height Row(10) + 4, so its bottom is at Row(10) + 8 and this
    // group starts 4 pixels below it.
    grpOther = MakeGroup("grpOther", "Other", 356, Row(10) + 12, 364, Row(2) + 4);
    AddLabel(grpOther, "Owner", 10, Row(0));
    RuleOwnerComboBox = MakeFieldCombo(grpOther, "RuleOwnerComboBox", 200, Row(0), 150);
    // The owner is shown but cannot be edited. ResetOwnFields writes acl into it, and it is bound
    // without a tick box.
    RuleOwnerComboBox->SetEnabled(false);
    PlaceVlanBased(grpOther, Row(1), columns);
    cbxRow = MakeRowStatusBox(grpOther);

    RuleVLANcbx->OnClick = [this](TObject* s) { RuleVLANcbxClick(s); };
    WireActionRules();
    // HideRxRate must run after the RX rate and ToS controls exist, because it reads cbxRxRate's
    // left edge to move the ToS box.
    HideRxRate();
}

void TEthernetProfileRuleForm::HideRxRate() {
    cbxRxRate->SetVisible(false);
    RxRateEdit->SetVisible(false);
    // With the RX rate hidden, the ToS pair takes its place. The box moves to the RX box's x (10)
    // and the edit to x 200 with width 150, which is the edit column of the other permit rows.
    Action.cbxRepTosValue->SetLeft(cbxRxRate->Left());
    Action.TosValueEdit->SetLeft(200);
    Action.TosValueEdit->SetWidth(150);
}

void TEthernetProfileRuleForm::BindFields() {
    // Each call pairs a variable with its edit or combo, its format where one is given, and the
    // tick box that gates it.
    BindEditField(Request, VarProfileID, "%i{n1x6l1}", MaskIDEdit, chkMaskID);
    BindEditField(Request, VarAccessID, "%i{n0x256l3}", AccessEdit, chkAccessID);
    BindEditField(Request, VarRuleVLANID, "%i{n1x4094l4}", RuleVIDEdit, cbxVID);
    BindEditField(Request, VarVLAN, "%s{l32}", RuleVLANNameEdit, cbxVlanName);
    BindEditField(Request, VarSourceMACAddress, "%h{l12}", SourceMACEdit, cbxSource);
    BindEditField(Request, VarDestinationMACAddress, "%h{l12}", DestMACEdit, cbxDestination);
    BindEditField(Request, Var8021p, "%i{n0x7l1}", IEEE8021pEdit, cbxIEEE802dot1P);
    BindEditField(Request, VarEthernetType, "%h{l4}", EthTypeEdit, cbxEtherType);
    BindComboField(Request, VarEnablePriority, Action.EnablePriorityComboBox, cbxEnablePriority);
    BindEditField(Request, VarPriority, "%i{n0x7l1}", Action.PriorityEdit, Action.cbxPriority);
    BindComboField(Request, VarReplacePriority, Action.ReplacePriorityComboBox, Action.cbxReplacePriority);
    BindComboField(Request, VarEnableReplaceDSCP, Action.EnableReplaceDSCPComboBox,
                   Action.cbxEnableReplaceDSCP);
    BindEditField(Request, VarReplaceDSCP, "%i{n0x63l2}", Action.DSCPEdit, Action.cbxEnableDSCPValue);
    BindComboField(Request, VarPermitRule, Action.PermitComboBox, Action.cbxPermit);
    // Rule ports are bound through the frame's port list rather than through an edit.
    BindPortList(VarRulePorts);
    BindComboField(Request, VarRowStatus, RowComboBox, cbxRow);
    // RowStatusIndex and VlanBasedIndex tell the frame which variables hold the row status and the
    // VLAN-based ID.
    RowStatusIndex = VarRowStatus;
    // The owner has no tick box, so it is bound plain.
    BindPlain(VarRuleOwner, RuleOwnerComboBox);
    BindComboField(Request, VarEnableReplaceTos, Action.RepTosStateComboBox, Action.cbxRepTosState);
    BindEditField(Request, VarReplaceTosValue, "%i{n0x7}", Action.TosValueEdit, Action.cbxRepTosValue);
    BindEditField(Request, VarVLANBasedID, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
    VlanBasedIndex = VarVLANBasedID;
    BindEditField(Request, VarMaskVLAN, "%h{l4}", VLANMaskEdit, cbxVLANMask);
    BindEditField(Request, VarMaskSourceMACAddress, "%h{l12}", MaskSourceEdit, cbxMaskSource);
    BindEditField(Request, VarMaskDestinationMACAddress, "%h{l12}", MaskDestinationEdit, cbxMaskDestination);
    BindEditField(Request, VarPortMirror, "%i{l1}", Action.MirrorGroupEdit, Action.cbxMirrorGroup);
}

void TEthernetProfileRuleForm::RuleVLANcbxClick(TObject* /*Sender*/) {
    // Ticking the VLAN switch enables the three VLAN tick boxes and their edits, and unticking it
    // disables all six.
    SetEnabledAll(RuleVLANcbx->Checked(),
                  {cbxVID, cbxVlanName, cbxVLANMask, RuleVIDEdit, RuleVLANNameEdit, VLANMaskEdit});
}

void TEthernetProfileRuleForm::RunOwnRules() {
    // The frame's rule pass reaches the VLAN switch's enabling rule through this hook.
    RuleVLANcbxClick(RuleVLANcbx);
}

void TEthernetProfileRuleForm::ResetOwnFields() {
    // A reset leaves the VLAN switch unticked and sets the owner text to acl.
    RuleVLANcbx->SetChecked(false);
    RuleOwnerComboBox->SetText("acl");
}

void TEthernetProfileRuleForm::CheckOwnBoxes(bool checked) {
    // Only the VLAN switch is set here, to the state the frame passes in.
    RuleVLANcbx->SetChecked(checked);
}

bool TEthernetProfileRuleForm::ValidateFields() {
    // The VLAN sub-fields are checked only while the switch is ticked, and a failure there returns
    // at once.
    if (RuleVLANcbx->Checked() &&
        !RequireTicked(this,
                       {{cbxVID, RuleVIDEdit}, {cbxVlanName, RuleVLANNameEdit}, {cbxVLANMask, VLANMaskEdit}},
                       AclCheckFieldEmpty))
        return false;
    // The remaining checks short-circuit in order. Ticked fields must be non-empty, then the four
    // MAC edits, including both masks, must pass CheckMacFields. Finally, priority must be 0 to 7
    // and DSCP 0 to 63. The two mask edits get no emptiness check here, only the MAC check.
    return RequireTicked(this,
                         {{cbxSource, SourceMACEdit},
                          {cbxDestination, DestMACEdit},
                          {cbxIEEE802dot1P, IEEE8021pEdit},
                          {cbxEtherType, EthTypeEdit},
                          {Action.cbxPriority, Action.PriorityEdit},
                          {Action.cbxRepTosValue, Action.TosValueEdit},
                          {Action.cbxMirrorGroup, Action.MirrorGroupEdit}},
                         AclCheckFieldEmpty) &&
           CheckMacFields({{cbxSource, SourceMACEdit},
                           {cbxDestination, DestMACEdit},
                           {cbxMaskSource, MaskSourceEdit},
                           {cbxMaskDestination, MaskDestinationEdit}}) &&
           CheckRanges({{Action.cbxPriority, Action.PriorityEdit, 0, 7, "Priority value should between 0-7"},
                        {Action.cbxEnableDSCPValue, Action.DSCPEdit, 0, 63,
                         "Replace DSCP Value should between 0-63."}});
}
