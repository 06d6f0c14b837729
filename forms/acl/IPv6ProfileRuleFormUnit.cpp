#include "forms/acl/IPv6ProfileRuleFormUnit.h"

#include "forms/acl/AclChecks.h"
#include "forms/acl/AclFieldLayout.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"

TIpv6RuleForm* Ipv6RuleForm = nullptr;

using namespace aclfields;

namespace {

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

const char* const CheckedEmpty = "Some checked field is empty.";

} // namespace

TIpv6RuleForm::TIpv6RuleForm(TComponent* AOwner) : TAclIPv6RuleForm(AOwner, Ipv6RuleVarDefs, 789, 751) {
    SetName("Ipv6RuleForm");
    SetCaption("Ipv6 Rule Form");
    StackingPortPanel->SetHeight(93);
    const int lb = LeftBox, rb = RightBox, re = RightControl;

    MakeRuleAndOtherGroups("Profile ID (1-6)", "Access ID (0-256)", 74);
    PlaceVlanBased(grpOther, 16, {lb, 130, 150, 60});
    AddLabel(grpOther, "Owner", lb, 44);
    RuleOwnerComboBox = Combo(this, grpOther, "RuleOwnerComboBox", 150, 44, 110);
    RuleOwnerComboBox->SetEnabled(false);

    MakeOptionGroup(82, 186, &cbxRuleFlowlabel, &edtRuleFlowlabel);

    auto* permit = Group(this, pnlEditor, "grpPermit", "Permit", 8, 272, 668, 140);
    Action.cbxPermit = Box(this, permit, "cbxPermit", "Permit", lb, 18);
    Action.PermitComboBox = Combo(this, permit, "PermitComboBox", 150, 18, 100);
    cbxEnablePriority = Box(this, permit, "cbxEnablePriority", "Enable Priority", lb, 42, 130, 1);
    Action.EnablePriorityComboBox = Combo(this, permit, "EnablePriorityComboBox", 150, 42, 100, 1);
    Action.cbxPriority = Box(this, permit, "cbxPriority", "Priority (0-7)", lb, 66, 130, 1);
    Action.PriorityEdit = Edit(this, permit, "PriorityEdit", 150, 66, 40, 1);
    Action.cbxReplacePriority = Box(this, permit, "cbxReplacePriority", "Replace Priority", lb, 90, 130, 1);
    Action.ReplacePriorityComboBox = Combo(this, permit, "ReplacePriorityComboBox", 150, 90, 100, 1);
    cbxRxRate = Box(this, permit, "cbxRxRate", "RX Rate (0-15625)", lb, 114, 130, 1);
    RxRateEdit = Edit(this, permit, "RxRateEdit", 150, 114, 60, 1);
    Action.cbxMirrorGroup = Box(this, permit, "cbxMirrorGroup", "Mirror Group ID (1-4)", rb, 18, 144);
    Action.MirrorGroupEdit = Edit(this, permit, "MirrorGroupEdit", re, 18, 40);
    Action.cbxEnableReplaceDSCP = Box(this, permit, "cbxEnableReplaceDSCP", "Replace DSCP", rb, 42, 144, 1);
    Action.EnableReplaceDSCPComboBox = Combo(this, permit, "EnableReplaceDSCPComboBox", re, 42, 76, 1);
    Action.cbxEnableDSCPValue = Box(this, permit, "cbxEnableDSCPValue", "DSCP Value (0-63)", rb, 66, 144, 1);
    Action.DSCPEdit = Edit(this, permit, "DSCPEdit", re, 66, 40, 1);
    Action.cbxRepTosState = Box(this, permit, "cbxRepTosState", "Replace ToS State", rb, 90, 144, 1);
    Action.RepTosStateComboBox = Combo(this, permit, "RepTosStateComboBox", re, 90, 76, 1);
    Action.cbxRepTosValue = Box(this, permit, "cbxRepTosValue", "ToS Value (0-7)", rb, 114, 144, 1);
    Action.TosValueEdit = Edit(this, permit, "TosValueEdit", re, 114, 40, 1);

    PermitRefusal = "Permit option must be checked.";
    EditByRowStatus = true;
    ReplaceBothRefusal = "Only Can Set Replace DSCP or Replace Tos Each Time.";
    HideRxRate();
    WireActionRules();
    ShutVlanEditOfPortRows();
    RuleProtoCombox->OnChange = [this](TObject* s) { RuleProtoComboxChange(s); };
}

void TIpv6RuleForm::HideRxRate() {
    cbxRxRate->SetVisible(false);
    RxRateEdit->SetVisible(false);
}

void TIpv6RuleForm::RuleProtoComboxChange(TObject* /*Sender*/) {}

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

void TIpv6RuleForm::ResetOwnFields() {
    RuleProtoCombox->SetItemIndex(0);
    RxRateEdit->SetText("");
}

void TIpv6RuleForm::ResetEditor() {
    ClearEditor();
    RepTosStateComboBoxChange(Action.RepTosStateComboBox);
    PermitComboBoxChange(Action.PermitComboBox);
}

bool TIpv6RuleForm::ValidateInput() {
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
    if (!CheckActionFilled(cbxEnablePriority, CheckedEmpty, true)) return false;
    if (!CheckReplaceBoth() || !CheckIngressPlace()) return false;
    return CheckProtocolAndPorts("Some checked field is empty") &&
           CheckRequiredIfChecked(Action.cbxMirrorGroup, Action.MirrorGroupEdit,
                                  "Some check field is empty!");
}

void TIpv6RuleForm::RunOwnRules() {
    RuleOwnerComboBox->SetEnabled(false);
}
