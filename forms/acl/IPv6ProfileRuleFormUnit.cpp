/*
 * Builds and drives the IPv6 access rule window on the IPv6 rule-form base. The constructor adds
 * the owner, option and permit groups, BindFields ties each control and its check box to a table
 * column, and ValidateInput refuses bad input before a write. The change handlers for the VLAN
 * base, protocol, ToS, permit, priority and DSCP controls set which fields are enabled.
 * OpenEditor, ResetEditor and SelectRow rerun these handlers once the values are in place. A
 * refresh, a failed write, a deselection and a write that adds all return the window to add mode
 * with the editor reset, while an edit keeps the row.
 */
#include "forms/acl/IPv6ProfileRuleFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/acl/AclChecks.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"

TIpv6RuleForm* Ipv6RuleForm = nullptr;

namespace {

// Column numbers in table order, starting at 0. Columns and BindFields use the same values, so
// moving an entry here shifts both the heading check and every binding.
enum {
    ProfileId,
    AccessId,
    Class,
    FlowLabel,
    SrcAddr,
    DstAddr,
    EnablePriority,
    Priority,
    ReplacePriority,
    Permit,
    Ports,
    RowStatus,
    OwnerColumn,
    EnableReplaceDscp,
    Dscp,
    EnableReplaceTos,
    TosValue,
    VlanBased,
    Protocol,
    SrcPort,
    DstPort,
    SrcAddrMask,
    DstAddrMask,
    SrcPortMask,
    DstPortMask,
    IcmpType,
    IcmpCode,
    MirrorGroup
};
constexpr TColumnName Columns[] = {{ProfileId, "Profile ID"},
                                   {AccessId, "Access ID"},
                                   {Class, "Class"},
                                   {FlowLabel, "Flow label"},
                                   {SrcAddr, "Source IPv6 Address"},
                                   {DstAddr, "Destination IPv6 Address"},
                                   {EnablePriority, "Enable Priority"},
                                   {Priority, "Rule Priority"},
                                   {ReplacePriority, "Rule Replace Priority"},
                                   {Permit, "Permit"},
                                   {Ports, "Port"},
                                   {RowStatus, "Row Status"},
                                   {OwnerColumn, "Owner"},
                                   {EnableReplaceDscp, "Enable Replace DSCP"},
                                   {Dscp, "Replace DSCP"},
                                   {EnableReplaceTos, "Enable Replace Tos"},
                                   {TosValue, "Replace Tos Value"},
                                   {VlanBased, "VLAN-based ID"},
                                   {Protocol, "Rule Protocol"},
                                   {SrcPort, "Source Port"},
                                   {DstPort, "Destination Port"},
                                   {SrcAddrMask, "Mask Source IPv6 Address"},
                                   {DstAddrMask, "Mask Destination IPv6 Address"},
                                   {SrcPortMask, "Mask Source Port"},
                                   {DstPortMask, "Mask Destination Port"},
                                   {IcmpType, "ICMP Type"},
                                   {IcmpCode, "ICMP Code"},
                                   {MirrorGroup, "Port Mirror"}};

// The message shared by all ticked-field checks in ValidateInput except the last two.
const char* const CheckedEmpty = "Some checked field is empty.";

} // namespace

// The base takes the variable definitions and two sizes. The headings are checked against those
// definitions before any layout is built.
TIpv6RuleForm::TIpv6RuleForm(TComponent* AOwner) : TAclIPv6RuleForm(AOwner, Ipv6RuleVarDefs, 789, 751) {
    ExpectColumns(Ipv6RuleVarDefs, Columns);
    SetName("Ipv6RuleForm");
    SetCaption("Ipv6 Rule Form");
    StackingPortPanel->SetHeight(93);
    // Short names for the left check-box column, the right check-box column and the right control
    // column used across the permit group.
    const int lb = LeftBox, rb = RightBox, re = RightControl;

    MakeRuleAndOtherGroups("Profile ID (1-6)", "Access ID (0-256)", 74);
    PlaceVlanBased(grpOther, 16, {lb, 130, 150, 60});
    AddLabel(grpOther, "Owner", lb, 44);
    RuleOwnerComboBox = MakeFieldCombo(grpOther, "RuleOwnerComboBox", 150, 42, 110);
    RuleOwnerComboBox->SetEnabled(false);

    MakeOptionGroup(82, 186, &cbxRuleFlowlabel, &edtRuleFlowlabel);

    // The left column holds permit, priorities and RX rate, and the right holds mirror group, DSCP
    // and ToS, on 24-pixel rows starting at 16.
    auto* permit = MakeGroup("grpPermit", "Permit", 8, 272, 668, 140);
    Action.cbxPermit = MakeFieldBox(permit, "cbxPermit", "Permit", lb, 16, 130);
    Action.PermitComboBox = MakeFieldCombo(permit, "PermitComboBox", 150, 16, 100);
    cbxEnablePriority = MakeFieldBox(permit, "cbxEnablePriority", "Enable Priority", lb, 40, 130, 1);
    Action.EnablePriorityComboBox = MakeFieldCombo(permit, "EnablePriorityComboBox", 150, 40, 100, 1);
    Action.cbxPriority = MakeFieldBox(permit, "cbxPriority", "Priority (0-7)", lb, 64, 130, 1);
    Action.PriorityEdit = MakeFieldEdit(permit, "PriorityEdit", 150, 64, 40, 1);
    Action.cbxReplacePriority =
        MakeFieldBox(permit, "cbxReplacePriority", "Replace Priority", lb, 88, 130, 1);
    Action.ReplacePriorityComboBox = MakeFieldCombo(permit, "ReplacePriorityComboBox", 150, 88, 100, 1);
    cbxRxRate = MakeFieldBox(permit, "cbxRxRate", "RX Rate (0-15625)", lb, 112, 130, 1);
    RxRateEdit = MakeFieldEdit(permit, "RxRateEdit", 150, 112, 60, 1);
    Action.cbxMirrorGroup = MakeFieldBox(permit, "cbxMirrorGroup", "Mirror Group ID (1-4)", rb, 16, 144);
    Action.MirrorGroupEdit = MakeFieldEdit(permit, "MirrorGroupEdit", re, 16, 40);
    Action.cbxEnableReplaceDSCP =
        MakeFieldBox(permit, "cbxEnableReplaceDSCP", "Replace DSCP", rb, 40, 144, 1);
    Action.EnableReplaceDSCPComboBox = MakeFieldCombo(permit, "EnableReplaceDSCPComboBox", re, 40, 76, 1);
    Action.cbxEnableDSCPValue =
        MakeFieldBox(permit, "cbxEnableDSCPValue", "DSCP Value (0-63)", rb, 64, 144, 1);
    Action.DSCPEdit = MakeFieldEdit(permit, "DSCPEdit", re, 64, 40, 1);
    Action.cbxRepTosState = MakeFieldBox(permit, "cbxRepTosState", "Replace ToS State", rb, 88, 144, 1);
    Action.RepTosStateComboBox = MakeFieldCombo(permit, "RepTosStateComboBox", re, 88, 76, 1);
    Action.cbxRepTosValue = MakeFieldBox(permit, "cbxRepTosValue", "ToS Value (0-7)", rb, 112, 144, 1);
    Action.TosValueEdit = MakeFieldEdit(permit, "TosValueEdit", re, 112, 40, 1);

    // Texts and switches for the shared rule-form base, all set before the action rules are wired
    // below.
    PermitRefusal = "Permit option must be checked.";
    EditByRowStatus = true;
    AddWaitsForRead = false;
    StrictPlaceCells = true;
    ReplaceBothRefusal = "Only Can Set Replace DSCP or Replace Tos Each Time.";
    // The RX rate row is built and then hidden. It is not bound in BindFields, though ResetEditor
    // still clears its edit.
    HideRxRate();
    WireActionRules();
    RuleProtoCombox->OnChange = [this](TObject* s) { RuleProtoComboxChange(s); };
}

void TIpv6RuleForm::HideRxRate() {
    cbxRxRate->SetVisible(false);
    RxRateEdit->SetVisible(false);
}

void TIpv6RuleForm::RuleProtoComboxChange(TObject* /*Sender*/) {}

// The bindings follow the enum order. RowStatusIndex and VlanBasedIndex record which columns hold
// the row status and the VLAN-based ID. Profile and access IDs are key fields, the owner is bound
// with no check box, and ports go through BindPortList.
void TIpv6RuleForm::BindFields() {
    BindKeyField(ProfileId, "%i{n1x6l1}", edtRuleID, chkRuleID);
    BindKeyField(AccessId, "%i{n0x256l3}", edtRuleAccessID, chkAccessID);
    BindEditField(Request, Class, "%i{n0x255l3}", edtRuleClass, cbxRuleClass);
    BindEditField(Request, FlowLabel, "%h{l8f}", edtRuleFlowlabel, cbxRuleFlowlabel);
    BindEditField(Request, SrcAddr, "%s{l32f}", edtRuleSrcIpv6addr, cbxRuleSrcIpv6addr);
    BindEditField(Request, DstAddr, "%s{l32f}", edtRuleDstIpv6addr, cbxRuleDstIpv6addr);
    BindComboField(Request, EnablePriority, Action.EnablePriorityComboBox, cbxEnablePriority);
    BindEditField(Request, Priority, "%i{n0x7l1}", Action.PriorityEdit, Action.cbxPriority);
    BindComboField(Request, ReplacePriority, Action.ReplacePriorityComboBox, Action.cbxReplacePriority);
    BindComboField(Request, Permit, Action.PermitComboBox, Action.cbxPermit);
    BindPortList(Ports);
    BindComboField(Request, RowStatus, RowComboBox, cbxRow);
    RowStatusIndex = RowStatus;
    BindPlain(OwnerColumn, RuleOwnerComboBox);
    BindComboField(Request, EnableReplaceDscp, Action.EnableReplaceDSCPComboBox, Action.cbxEnableReplaceDSCP);
    BindEditField(Request, Dscp, "%i{n0x63l2}", Action.DSCPEdit, Action.cbxEnableDSCPValue);
    BindComboField(Request, EnableReplaceTos, Action.RepTosStateComboBox, Action.cbxRepTosState);
    BindEditField(Request, TosValue, "%i{n0x7l1}", Action.TosValueEdit, Action.cbxRepTosValue);
    BindEditField(Request, VlanBased, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
    VlanBasedIndex = VlanBased;
    BindComboField(Request, Protocol, RuleProtoCombox, RuleProtoChx);
    BindEditField(Request, SrcPort, "%i{n0x65535l5}", SrcPortEdit, SrcPortChx);
    BindEditField(Request, DstPort, "%i{n0x65535l5}", DesPortEdit, DesPortChx);
    BindEditField(Request, SrcAddrMask, "%s{l32f}", edtRuleSrcIpv6addrMask, cbxRuleSrcIpv6addrMask);
    BindEditField(Request, DstAddrMask, "%s{l32f}", edtRuleDstIpv6addrMask, cbxRuleDstIpv6addrMask);
    BindEditField(Request, SrcPortMask, "%h{l4f}", SrcPortMaskEdit, SrcPortMaskChx);
    BindEditField(Request, DstPortMask, "%h{l4f}", DesPortMaskEdit, DesPorMasktChx);
    BindEditField(Request, IcmpType, "%i{n0x255l3}", edtType, TypeChx);
    BindEditField(Request, IcmpCode, "%i{n0x255l3}", edtCode, CodeChx);
    BindEditField(Request, MirrorGroup, "%i{l1}", Action.MirrorGroupEdit, Action.cbxMirrorGroup);
}

// Clears every edit, sets the action combos to disabled, permit to deny, protocol to index 0 and
// row status to createAndGo, and unchecks ports and field boxes. The handlers run last so that
// enabling follows these reset values before the counter updates.
void TIpv6RuleForm::ResetEditor() {
    for (TEdit* edit : {edtRuleID, edtRuleAccessID, edtRuleClass, edtRuleFlowlabel, edtRuleSrcIpv6addr,
                        edtRuleSrcIpv6addrMask, edtRuleDstIpv6addr, edtRuleDstIpv6addrMask, SrcPortMaskEdit,
                        DesPortMaskEdit, Action.PriorityEdit, RxRateEdit, Action.DSCPEdit, SrcPortEdit,
                        DesPortEdit, edtType, edtCode})
        edit->SetText("");
    for (TComboBox* combo : {Action.EnableReplaceDSCPComboBox, Action.EnablePriorityComboBox,
                             Action.ReplacePriorityComboBox, Action.RepTosStateComboBox})
        combo->SetText("disabled");
    Action.PermitComboBox->SetText("deny");
    RuleProtoCombox->SetItemIndex(0);
    RowComboBox->SetText("createAndGo");
    PortSelector->UncheckAllPorts();
    UncheckButtonClick(UncheckButton);
    RepTosStateComboBoxChange(Action.RepTosStateComboBox);
    PermitComboBoxChange(Action.PermitComboBox);
    Frame.UpdateSampleCounter();
}

// Reruns the handlers without changing any value, so enabling matches whatever the controls
// already hold.
void TIpv6RuleForm::OpenEditor() {
    VLANBaseChkBoxClick(VLANBaseChkBox);
    RuleProtoComboxChange(RuleProtoCombox);
    RepTosStateComboBoxChange(Action.RepTosStateComboBox);
    PermitComboBoxChange(Action.PermitComboBox);
    EnablePriorityComboBoxChange(Action.EnablePriorityComboBox);
    EnableReplaceDSCPComboBoxChange(Action.EnableReplaceDSCPComboBox);
}

void TIpv6RuleForm::RefreshEditor() {
    ResetEditor();
    AddMode();
}

void TIpv6RuleForm::AfterWrite(bool add) {
    // An edited rule stays selected with its values.
    if (!add) return;
    // A write that adds leaves add mode and a cleared editor, ready for the next rule.
    AddMode();
    ResetEditor();
}

// Failed adds and failed edits both end in add mode with the editor reset, so an edited row's
// values leave the editor.
void TIpv6RuleForm::AfterFailedWrite() {
    AddMode();
    ResetEditor();
}

// The handlers run after EditMode, so enabling follows the state it leaves, and the port or VLAN
// placement is selected last.
void TIpv6RuleForm::SelectRow(TListItem* item) {
    EditMode(item);
    EnablePriorityComboBoxChange(Action.EnablePriorityComboBox);
    RepTosStateComboBoxChange(Action.RepTosStateComboBox);
    EnableReplaceDSCPComboBoxChange(Action.EnableReplaceDSCPComboBox);
    RuleProtoComboxChange(RuleProtoCombox);
    PermitComboBoxChange(Action.PermitComboBox);
    SelectIngressPlace(item);
}

// Deselecting ends the same way as a failed write: add mode and a reset editor.
void TIpv6RuleForm::DeselectRow() {
    AddMode();
    ResetEditor();
}

// The checks run in this order and stop at the first refusal: the two IDs, the address masks,
// masks with class and ICMP, the flow label, the addresses, the action fields, the DSCP/ToS and
// placement checks, then protocol and ports, and last the mirror group.
bool TIpv6RuleForm::ValidateInput() {
    // Wraps CheckIPv6Text as a callable for the four address checks.
    const auto ipv6 = [](const std::string& text) { return CheckIPv6Text(text); };
    if (!CheckRequired(MaskIDEdit, "Profile ID must be set.")) return false;
    if (!CheckRequired(AccessEdit, "Access ID must be set.")) return false;
    if (!CheckTickedText(cbxRuleSrcIpv6addrMask, edtRuleSrcIpv6addrMask, CheckedEmpty, ipv6)) return false;
    if (!CheckTickedText(cbxRuleDstIpv6addrMask, edtRuleDstIpv6addrMask, CheckedEmpty, ipv6)) return false;
    if (!CheckMasksClassAndIcmp(CheckedEmpty)) return false;
    if (!CheckTickedText(cbxRuleFlowlabel, edtRuleFlowlabel, CheckedEmpty,
                         [](const std::string& t) { return CheckFlowLabelText(t); }))
        return false;
    if (!CheckTickedText(cbxRuleSrcIpv6addr, edtRuleSrcIpv6addr, CheckedEmpty, ipv6)) return false;
    if (!CheckTickedText(cbxRuleDstIpv6addr, edtRuleDstIpv6addr, CheckedEmpty, ipv6)) return false;
    if (!CheckActionFilled(cbxEnablePriority, CheckedEmpty, true, cbxRow)) return false;
    if (!CheckReplaceBoth() || !CheckIngressPlace()) return false;
    // The && stops at the first failure, so the mirror group is checked only once protocol and
    // ports pass.
    return CheckProtocolAndPorts("Some checked field is empty") &&
           CheckRequiredIfChecked(Action.cbxMirrorGroup, Action.MirrorGroupEdit,
                                  "Some check field is empty!");
}
