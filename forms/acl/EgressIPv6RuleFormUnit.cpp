#include "forms/acl/EgressIPv6RuleFormUnit.h"

#include "forms/acl/AclChecks.h"
#include "forms/acl/AclFieldLayout.h"
#include "mibdefs/Oid_egressacl.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"

TEgressIPv6RuleForm* EgressIPv6RuleForm = nullptr;

using namespace aclfields;

namespace {

enum {
    ProfileId,
    AccessId,
    RowStatus,
    Class,
    SrcAddr,
    SrcAddrMask,
    DstAddr,
    DstAddrMask,
    Protocol,
    IcmpType,
    IcmpCode,
    SrcPort,
    SrcPortMask,
    DstPort,
    DstPortMask,
    VlanBased,
    Port,
    PortGroup,
    Permit,
    EnablePriority,
    Priority,
    EnableReplaceDscp,
    Dscp,
    TimeRange
};

const char* const CheckedEmpty = "Some checked field is empty";

} // namespace

TEgressIPv6RuleForm::TEgressIPv6RuleForm(TComponent* AOwner)
    : TAclRuleForm(AOwner, EgressIPv6RuleVarDefs, 786, 651) {
    SetName("EgressIPv6RuleForm");
    SetCaption("EgressIPv6RuleForm");
    ListView1->SetHeight(169);
    AddLabel(pnlEditor, "0 = auto_assign", 490, 8)->Font()->SetColor(clRed);

    auto* option = Group(this, pnlEditor, "grpOption", "Option", 8, 34, 668, 162);
    const int lb = 8, le = 198, rb = 442, re = 586;
    cbxRuleClass = Box(this, option, "cbxRuleClass", "Class (0-255)", lb, 18, 188);
    edtRuleClass = Edit(this, option, "edtRuleClass", le, 18, 60);
    cbxRuleSrcIpv6addr = Box(this, option, "cbxRuleSrcIpv6addr", "Source IPv6 Address", lb, 42, 188);
    edtRuleSrcIpv6addr = Edit(this, option, "edtRuleSrcIpv6addr", le, 42, 240);
    cbxRuleSrcIpv6addrMask =
        Box(this, option, "cbxRuleSrcIpv6addrMask", "Source IPv6 Address Mask", lb, 66, 188);
    edtRuleSrcIpv6addrMask = Edit(this, option, "edtRuleSrcIpv6addrMask", le, 66, 240);
    cbxRuleDstIpv6addr = Box(this, option, "cbxRuleDstIpv6addr", "Destination IPv6 Address", lb, 90, 188);
    edtRuleDstIpv6addr = Edit(this, option, "edtRuleDstIpv6addr", le, 90, 240);
    cbxRuleDstIpv6addrMask =
        Box(this, option, "cbxRuleDstIpv6addrMask", "Destination IPv6 Address Mask", lb, 114, 188);
    edtRuleDstIpv6addrMask = Edit(this, option, "edtRuleDstIpv6addrMask", le, 114, 240);
    RuleProtoChx = Box(this, option, "RuleProtoChx", "Rule Protocol", lb, 138, 188, 2);
    RuleProtoCombox = Combo(this, option, "RuleProtoCombox", le, 138, 100, 2);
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

    auto* permit = Group(this, pnlEditor, "grpPermit", "Permit", 8, 200, 668, 92);
    Action.cbxPermit = Box(this, permit, "cbxPermit", "Permit", lb, 18);
    Action.PermitComboBox = Combo(this, permit, "PermitComboBox", le, 18, 100);
    cbxEnablePriority = Box(this, permit, "cbxEnablePriority", "Enable Replace Priority", lb, 42, 188, 1);
    Action.EnablePriorityComboBox = Combo(this, permit, "EnablePriorityComboBox", le, 42, 100, 1);
    Action.cbxPriority = Box(this, permit, "cbxPriority", "Priority (0-7)", lb, 66, 188, 1);
    Action.PriorityEdit = Edit(this, permit, "PriorityEdit", le, 66, 40, 1);
    Action.cbxEnableReplaceDSCP =
        Box(this, permit, "cbxEnableReplaceDSCP", "Enable Replace DSCP", rb, 18, 144, 1);
    Action.EnableReplaceDSCPComboBox = Combo(this, permit, "EnableReplaceDSCPComboBox", re, 18, 76, 1);
    Action.cbxEnableDSCPValue = Box(this, permit, "cbxEnableDSCPValue", "DSCP Value (0-63)", rb, 42, 144, 1);
    Action.DSCPEdit = Edit(this, permit, "EnabledDSCPEdit", re, 42, 40, 1);

    auto* other = Group(this, pnlEditor, "grpOther", "Other", 8, 296, 668, 70);
    Place.cbxPortGroup = Box(this, other, "cbxPortGroup", "Port Group (1-64)", lb, 18);
    Place.PortGroupEdit = Edit(this, other, "PortGroupEdit", 150, 18, 50);
    Place.PortGroupEdit->SetEnabled(false);
    Place.PortChkBox = Box(this, other, "PortChkBox", "Port", 230, 18, 60);
    Place.PortEdit = Edit(this, other, "PortEdit", 295, 18, 50);
    Place.PortEdit->SetEnabled(false);
    Place.cbxTimeRange = Box(this, other, "cbxTimeRange", "Time Range", lb, 44, 130, 1);
    Place.TimeRangeEdit = Edit(this, other, "TimeRangeEdit", 150, 44, 195, 1);
    PortIndex = Port;
    PortGroupIndex = PortGroup;

    PermitRefusal = "Permit option must be checked.";
    EditByRowStatus = true;
    Action.PermitComboBox->OnChange = [this](TObject* s) { PermitComboBoxChange(s); };
    Action.EnablePriorityComboBox->OnChange = [this](TObject* s) { EnablePriorityComboBoxChange(s); };
    Action.EnableReplaceDSCPComboBox->OnChange = [this](TObject* s) { EnableReplaceDSCPComboBoxChange(s); };
    RuleProtoCombox->OnChange = [this](TObject* s) { RuleProtoComboxChange(s); };
}

void TEgressIPv6RuleForm::BindFields() {
    BindPlain(ProfileId, MaskIDEdit);
    BindPlain(AccessId, AccessEdit);
    BindPlain(RowStatus, RowComboBox);
    RowStatusIndex = RowStatus;
    BindEditField(Request, Class, "%i{n0x255l3}", edtRuleClass, cbxRuleClass);
    BindEditField(Request, SrcAddr, "%s{l32f}", edtRuleSrcIpv6addr, cbxRuleSrcIpv6addr);
    BindEditField(Request, SrcAddrMask, "%s{l32f}", edtRuleSrcIpv6addrMask, cbxRuleSrcIpv6addrMask);
    BindEditField(Request, DstAddr, "%s{l32f}", edtRuleDstIpv6addr, cbxRuleDstIpv6addr);
    BindEditField(Request, DstAddrMask, "%s{l32f}", edtRuleDstIpv6addrMask, cbxRuleDstIpv6addrMask);
    BindComboField(Request, Protocol, RuleProtoCombox, RuleProtoChx);
    BindEditField(Request, IcmpType, "%i{n0x255l3}", edtType, TypeChx);
    BindEditField(Request, IcmpCode, "%i{n0x255l3}", edtCode, CodeChx);
    BindEditField(Request, SrcPort, "%i{n0x65535l5}", SrcPortEdit, SrcPortChx);
    BindEditField(Request, SrcPortMask, "%h{l4f}", SrcPortMaskEdit, SrcPortMaskChx);
    BindEditField(Request, DstPort, "%i{n0x65535l5}", DesPortEdit, DesPortChx);
    BindEditField(Request, DstPortMask, "%h{l4f}", DesPortMaskEdit, DesPorMasktChx);
    BindEditField(Request, VlanBased, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
    VlanBasedIndex = VlanBased;
    BindEditField(Request, Port, "%i{n1x768l3}", Place.PortEdit, Place.PortChkBox);
    BindEditField(Request, PortGroup, "%i{n1x64l2}", Place.PortGroupEdit, Place.cbxPortGroup);
    BindComboField(Request, Permit, Action.PermitComboBox, Action.cbxPermit);
    BindComboField(Request, EnablePriority, Action.EnablePriorityComboBox, cbxEnablePriority);
    BindEditField(Request, Priority, "%i{n0x7l1}", Action.PriorityEdit, Action.cbxPriority);
    BindComboField(Request, EnableReplaceDscp, Action.EnableReplaceDSCPComboBox, Action.cbxEnableReplaceDSCP);
    BindEditField(Request, Dscp, "%i{n0x63l2}", Action.DSCPEdit, Action.cbxEnableDSCPValue);
    BindEditField(Request, TimeRange, "%s{l32}", Place.TimeRangeEdit, Place.cbxTimeRange);
}

void TEgressIPv6RuleForm::ResetOwnFields() {
    RuleProtoCombox->SetItemIndex(0);
    for (TEdit* edit : {Place.PortEdit, Place.PortGroupEdit, VLANBasedVIDEdit, Place.TimeRangeEdit})
        edit->SetText("");
}

void TEgressIPv6RuleForm::RunOwnRules() {
    RuleProtoComboxChange(RuleProtoCombox);
}

void TEgressIPv6RuleForm::RuleProtoComboxChange(TObject* /*Sender*/) {
    // No item shown counts as "none": the reset leaves no protocol to match ports of.
    const std::string protocol = RuleProtoCombox->Text();
    const bool ports = !protocol.empty() && protocol != "none";
    for (TCheckBox* box : {SrcPortChx, DesPortChx}) {
        box->SetChecked(false);
        box->SetEnabled(ports);
    }
    for (TEdit* edit : {SrcPortEdit, DesPortEdit}) {
        edit->SetText("");
        edit->SetEnabled(ports);
        edit->SetColor(ports ? clWindow : clBtnFace);
    }
}

bool TEgressIPv6RuleForm::ValidateInput() {
    const auto filled = [this](TCheckBox* box, TControl* control, const char* message) {
        return CheckRequiredIfChecked(box, control, message);
    };
    const auto address = [this](TCheckBox* box, TEdit* edit) {
        if (!CheckRequiredIfChecked(box, edit, CheckedEmpty)) return false;
        if (!box->Checked() || CheckIPv6Text(edit->Text(), true)) return true;
        if (edit->Enabled()) SetActiveControl(edit);
        return false;
    };
    if (!CheckRequired(MaskIDEdit, "Profles ID must be set.")) return false;
    if (!CheckRequired(AccessEdit, "Access ID must be set.")) return false;
    if (!address(cbxRuleSrcIpv6addrMask, edtRuleSrcIpv6addrMask) ||
        !address(cbxRuleDstIpv6addrMask, edtRuleDstIpv6addrMask))
        return false;
    if (!filled(SrcPortMaskChx, SrcPortMaskEdit, CheckedEmpty) ||
        !filled(DesPorMasktChx, DesPortMaskEdit, CheckedEmpty) ||
        !filled(cbxRuleClass, edtRuleClass, CheckedEmpty) || !filled(TypeChx, edtType, CheckedEmpty) ||
        !filled(CodeChx, edtCode, CheckedEmpty))
        return false;
    if (!address(cbxRuleSrcIpv6addr, edtRuleSrcIpv6addr) || !address(cbxRuleDstIpv6addr, edtRuleDstIpv6addr))
        return false;
    if (!filled(cbxEnablePriority, Action.EnablePriorityComboBox, CheckedEmpty) ||
        !filled(Action.cbxPriority, Action.PriorityEdit, CheckedEmpty) ||
        !filled(Action.cbxPermit, Action.PermitComboBox, CheckedEmpty) ||
        !filled(Action.cbxEnableReplaceDSCP, Action.EnableReplaceDSCPComboBox, CheckedEmpty) ||
        !filled(Action.cbxEnableDSCPValue, Action.DSCPEdit, CheckedEmpty))
        return false;
    const char* const placeEmpty = "Some check field is empty";
    if (!filled(VLANBaseChkBox, VLANBasedVIDEdit, placeEmpty) ||
        !filled(Place.cbxPortGroup, Place.PortGroupEdit, placeEmpty) ||
        !filled(Place.PortChkBox, Place.PortEdit, placeEmpty) ||
        !filled(Place.cbxTimeRange, Place.TimeRangeEdit, placeEmpty))
        return false;
    return filled(RuleProtoChx, RuleProtoCombox, CheckedEmpty) &&
           filled(SrcPortChx, SrcPortEdit, CheckedEmpty) && filled(DesPortChx, DesPortEdit, CheckedEmpty);
}
