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

TIpv6RuleForm::TIpv6RuleForm(TComponent* AOwner) : TAclRuleForm(AOwner, Ipv6RuleVarDefs, 789, 751) {
    SetName("Ipv6RuleForm");
    SetCaption("Ipv6 Rule Form");
    ListView1->SetHeight(169);
    StackingPortPanel->SetHeight(93);
    AddLabel(pnlEditor, "0 = auto_assign", 490, 8)->Font()->SetColor(clRed);

    auto* option = Group(this, pnlEditor, "grpOption", "Option", 8, 34, 668, 186);
    const int lb = 8, le = 198, rb = 442, re = 586;
    cbxRuleClass = Box(this, option, "cbxRuleClass", "Class (0-255)", lb, 18, 188);
    edtRuleClass = Edit(this, option, "edtRuleClass", le, 18, 60);
    cbxRuleFlowlabel = Box(this, option, "cbxRuleFlowlabel", "Flow Label", lb, 42, 188);
    edtRuleFlowlabel = Edit(this, option, "edtRuleFlowlabel", le, 42, 80);
    cbxRuleSrcIpv6addr = Box(this, option, "cbxRuleSrcIpv6addr", "Source IPv6 Address", lb, 66, 188);
    edtRuleSrcIpv6addr = Edit(this, option, "edtRuleSrcIpv6addr", le, 66, 240);
    cbxRuleSrcIpv6addrMask =
        Box(this, option, "cbxRuleSrcIpv6addrMask", "Source IPv6 Address Mask", lb, 90, 188);
    edtRuleSrcIpv6addrMask = Edit(this, option, "edtRuleSrcIpv6addrMask", le, 90, 240);
    cbxRuleDstIpv6addr = Box(this, option, "cbxRuleDstIpv6addr", "Destination IPv6 Address", lb, 114, 188);
    edtRuleDstIpv6addr = Edit(this, option, "edtRuleDstIpv6addr", le, 114, 240);
    cbxRuleDstIpv6addrMask =
        Box(this, option, "cbxRuleDstIpv6addrMask", "Destination IPv6 Address Mask", lb, 138, 188);
    edtRuleDstIpv6addrMask = Edit(this, option, "edtRuleDstIpv6addrMask", le, 138, 240);
    RuleProtoChx = Box(this, option, "RuleProtoChx", "Rule Protocol", lb, 162, 188, 2);
    RuleProtoCombox = Combo(this, option, "RuleProtoCombox", le, 162, 100, 2);
    TypeChx = Box(this, option, "TypeChx", "ICMP Type", rb, 18, 144);
    edtType = Edit(this, option, "edtType", re, 18, 60);
    CodeChx = Box(this, option, "CodeChx", "ICMP Code", rb, 42, 144);
    edtCode = Edit(this, option, "edtCode", re, 42, 60);
    SrcPortChx = Box(this, option, "SrcPortChx", "Source Port", rb, 66, 144, 2);
    SrcPortEdit = Edit(this, option, "SrcPortEdit", re, 66, 60, 2);
    SrcPortMaskChx = Box(this, option, "SrcPortMaskChx", "Source Port Mask", rb, 90, 144, 2);
    SrcPortMaskEdit = Edit(this, option, "SrcPortMaskEdit", re, 90, 60, 2);
    DesPortChx = Box(this, option, "DesPortChx", "Destination Port", rb, 114, 144, 2);
    DesPortEdit = Edit(this, option, "DesPortEdit", re, 114, 60, 2);
    DesPorMasktChx = Box(this, option, "DesPorMasktChx", "Destination Port Mask", rb, 138, 144, 2);
    DesPortMaskEdit = Edit(this, option, "DesPortMaskEdit", re, 138, 60, 2);

    auto* permit = Group(this, pnlEditor, "grpPermit", "Permit", 8, 224, 668, 140);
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

    auto* other = Group(this, pnlEditor, "grpOther", "Other", 8, 368, 668, 44);
    AddLabel(other, "Owner", lb, 16);
    RuleOwnerComboBox = Combo(this, other, "RuleOwnerComboBox", 60, 16, 110);
    RuleOwnerComboBox->SetEnabled(false);

    PermitRefusal = "Permit option must be checked.";
    EditByRowStatus = true;
    HideRxRate();
    Action.PermitComboBox->OnChange = [this](TObject* s) { PermitComboBoxChange(s); };
    // A row that is not VLAN-based leaves its VLAN cell in the edit the
    // selection opened: the edit follows the box again.
    ListView1->OnClick = [this, select = ListView1->OnClick](TObject* s) {
        select(s);
        if (!VLANBaseChkBox->Checked()) DisableControl(VLANBasedVIDEdit);
    };
    Action.EnablePriorityComboBox->OnChange = [this](TObject* s) { EnablePriorityComboBoxChange(s); };
    Action.EnableReplaceDSCPComboBox->OnChange = [this](TObject* s) { EnableReplaceDSCPComboBoxChange(s); };
    Action.RepTosStateComboBox->OnChange = [this](TObject* s) { RepTosStateComboBoxChange(s); };
    RuleProtoCombox->OnChange = [this](TObject* s) { RuleProtoComboxChange(s); };
}

void TIpv6RuleForm::HideRxRate() {
    cbxRxRate->SetVisible(false);
    RxRateEdit->SetVisible(false);
}

void TIpv6RuleForm::RuleProtoComboxChange(TObject* /*Sender*/) {}

void TIpv6RuleForm::BindFields() {
    BindPlain(ProfileId, MaskIDEdit);
    BindPlain(AccessId, AccessEdit);
    BindEditField(Request, Class, "%i{n0x255l3}", edtRuleClass, cbxRuleClass);
    BindEditField(Request, FlowLabel, "%h{l8f}", edtRuleFlowlabel, cbxRuleFlowlabel);
    BindEditField(Request, SrcAddr, "%s{l32f}", edtRuleSrcIpv6addr, cbxRuleSrcIpv6addr);
    BindEditField(Request, DstAddr, "%s{l32f}", edtRuleDstIpv6addr, cbxRuleDstIpv6addr);
    BindComboField(Request, EnablePriority, Action.EnablePriorityComboBox, cbxEnablePriority);
    BindEditField(Request, Priority, "%i{n0x7l1}", Action.PriorityEdit, Action.cbxPriority);
    BindComboField(Request, ReplacePriority, Action.ReplacePriorityComboBox, Action.cbxReplacePriority);
    BindComboField(Request, Permit, Action.PermitComboBox, Action.cbxPermit);
    BindPortList(Ports);
    BindPlain(RowStatus, RowComboBox);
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

bool TIpv6RuleForm::ValidateInput() {
    const auto filled = [this](TCheckBox* box, TControl* control, const char* message) {
        return CheckRequiredIfChecked(box, control, message);
    };
    const auto address = [this](TCheckBox* box, TEdit* edit, bool (*check)(const std::string&)) {
        if (!CheckRequiredIfChecked(box, edit, CheckedEmpty)) return false;
        if (!box->Checked() || check(edit->Text())) return true;
        if (edit->Enabled()) SetActiveControl(edit);
        return false;
    };
    const auto ipv6 = [](const std::string& text) { return CheckIPv6Text(text); };
    if (!CheckRequired(MaskIDEdit, "Profile ID must be set.")) return false;
    if (!CheckRequired(AccessEdit, "Access ID must be set.")) return false;
    if (!address(cbxRuleSrcIpv6addrMask, edtRuleSrcIpv6addrMask, ipv6)) return false;
    if (!address(cbxRuleDstIpv6addrMask, edtRuleDstIpv6addrMask, ipv6)) return false;
    if (!filled(SrcPortMaskChx, SrcPortMaskEdit, CheckedEmpty) ||
        !filled(DesPorMasktChx, DesPortMaskEdit, CheckedEmpty) ||
        !filled(cbxRuleClass, edtRuleClass, CheckedEmpty) || !filled(TypeChx, edtType, CheckedEmpty) ||
        !filled(CodeChx, edtCode, CheckedEmpty))
        return false;
    if (!address(cbxRuleFlowlabel, edtRuleFlowlabel,
                 [](const std::string& t) { return CheckFlowLabelText(t); }))
        return false;
    if (!address(cbxRuleSrcIpv6addr, edtRuleSrcIpv6addr, ipv6)) return false;
    if (!address(cbxRuleDstIpv6addr, edtRuleDstIpv6addr, ipv6)) return false;
    if (!filled(cbxEnablePriority, Action.EnablePriorityComboBox, CheckedEmpty) ||
        !filled(Action.cbxPriority, Action.PriorityEdit, CheckedEmpty) ||
        !filled(Action.cbxReplacePriority, Action.ReplacePriorityComboBox, CheckedEmpty) ||
        !filled(Action.cbxPermit, Action.PermitComboBox, CheckedEmpty) ||
        !filled(Action.cbxEnableReplaceDSCP, Action.EnableReplaceDSCPComboBox, CheckedEmpty) ||
        !filled(Action.cbxEnableDSCPValue, Action.DSCPEdit, CheckedEmpty) ||
        !filled(Action.cbxRepTosState, Action.RepTosStateComboBox, CheckedEmpty) ||
        !filled(Action.cbxRepTosValue, Action.TosValueEdit, CheckedEmpty))
        return false;
    if (Action.cbxEnableReplaceDSCP->Checked() && Action.cbxRepTosState->Checked()) {
        ShowMessage("Only Can Set Replace DSCP or Replace Tos Each Time.");
        return false;
    }
    if (VLANBaseChkBox->Checked()) {
        if (!CheckRequired(VLANBasedVIDEdit, "Some check field is empty.")) return false;
    } else if (!CheckPortChosen()) {
        return false;
    }
    const char* const noStop = "Some checked field is empty";
    return filled(RuleProtoChx, RuleProtoCombox, noStop) && filled(SrcPortChx, SrcPortEdit, noStop) &&
           filled(DesPortChx, DesPortEdit, noStop) &&
           filled(Action.cbxMirrorGroup, Action.MirrorGroupEdit, "Some check field is empty!");
}

void TIpv6RuleForm::RunOwnRules() {
    RuleOwnerComboBox->SetEnabled(false);
}
