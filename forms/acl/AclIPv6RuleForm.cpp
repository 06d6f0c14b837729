#include "forms/acl/AclIPv6RuleForm.h"

#include "forms/acl/AclFieldLayout.h"
#include "vcl/ComCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

using namespace aclfields;

TAclIPv6RuleForm::TAclIPv6RuleForm(TComponent* AOwner, const KvSNMPVarDef* table, int width, int height)
    : TAclRuleForm(AOwner, table, width, height) {
    edtRuleID = MaskIDEdit;
    edtRuleID->SetName("edtRuleID");
    edtRuleAccessID = AccessEdit;
    edtRuleAccessID->SetName("edtRuleAccessID");
    CheckButton = AddCheckButton;
    CheckButton->SetName("CheckButton");
    UncheckButton = CleanCheButton;
    UncheckButton->SetName("UncheckButton");
    StopButton->SetTop(192);
    CheckButton->SetTop(224);
    UncheckButton->SetTop(256);
    // The status line runs under the button column too.
    StatusBar1->SetParent(this);
    ListView1->SetHeight(169);
}

void TAclIPv6RuleForm::MakeRuleAndOtherGroups(const std::string& profileCaption,
                                              const std::string& accessCaption, int height) {
    grpRule = MakeKeyGroup(288, profileCaption, accessCaption);
    grpRule->SetHeight(height);
    chkRuleID = MakeKeyBox(grpRule, "chkRuleID", true, false);
    chkAccessID = MakeKeyBox(grpRule, "chkAccessID", true, false);
    btnChkProfile = new TButton(this);
    btnChkProfile->SetName("btnChkProfile");
    btnChkProfile->SetParent(grpRule);
    btnChkProfile->SetCaption("Check");
    btnChkProfile->SetVisible(false);
    lblAutoAssign->Font()->SetColor(clRed);
    grpOther = Group(this, pnlEditor, "grpOther", "Other", 304, 4, 372, height);
    cbxRow = MakeRowStatusBox(grpOther);
}

void TAclIPv6RuleForm::MakeOptionGroup(int top, int height, TCheckBox** flowBox, TEdit** flowEdit) {
    auto* option = Group(this, pnlEditor, "grpOption", "Option", 8, top, 668, height);
    const int lb = LeftBox, le = LeftControl, rb = RightBox, re = RightControl;
    int row = 18;
    cbxRuleClass = Box(this, option, "cbxRuleClass", "Class (0-255)", lb, row, 188);
    edtRuleClass = Edit(this, option, "edtRuleClass", le, row, 60);
    if (flowBox) {
        row += 24;
        *flowBox = Box(this, option, "cbxRuleFlowlabel", "Flow Label", lb, row, 188);
        *flowEdit = Edit(this, option, "edtRuleFlowlabel", le, row, 80);
    }
    cbxRuleSrcIpv6addr = Box(this, option, "cbxRuleSrcIpv6addr", "Source IPv6 Address", lb, row + 24, 188);
    edtRuleSrcIpv6addr = Edit(this, option, "edtRuleSrcIpv6addr", le, row + 24, 240);
    cbxRuleSrcIpv6addrMask =
        Box(this, option, "cbxRuleSrcIpv6addrMask", "Source IPv6 Address Mask", lb, row + 48, 188);
    edtRuleSrcIpv6addrMask = Edit(this, option, "edtRuleSrcIpv6addrMask", le, row + 48, 240);
    cbxRuleDstIpv6addr =
        Box(this, option, "cbxRuleDstIpv6addr", "Destination IPv6 Address", lb, row + 72, 188);
    edtRuleDstIpv6addr = Edit(this, option, "edtRuleDstIpv6addr", le, row + 72, 240);
    cbxRuleDstIpv6addrMask =
        Box(this, option, "cbxRuleDstIpv6addrMask", "Destination IPv6 Address Mask", lb, row + 96, 188);
    edtRuleDstIpv6addrMask = Edit(this, option, "edtRuleDstIpv6addrMask", le, row + 96, 240);
    RuleProtoChx = Box(this, option, "RuleProtoChx", "Rule Protocol", lb, row + 120, 188, 2);
    RuleProtoCombox = Combo(this, option, "RuleProtoCombox", le, row + 120, 100, 2);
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
}

bool TAclIPv6RuleForm::CheckTickedText(TCheckBox* box, TEdit* edit, const char* emptyMessage,
                                       bool (*check)(const std::string& text)) {
    if (!CheckRequiredIfChecked(box, edit, emptyMessage)) return false;
    if (!box->Checked() || check(edit->Text())) return true;
    if (edit->Enabled()) SetActiveControl(edit);
    return false;
}

bool TAclIPv6RuleForm::CheckMasksClassAndIcmp(const char* emptyMessage) {
    return CheckRequiredIfChecked(SrcPortMaskChx, SrcPortMaskEdit, emptyMessage) &&
           CheckRequiredIfChecked(DesPorMasktChx, DesPortMaskEdit, emptyMessage) &&
           CheckRequiredIfChecked(cbxRuleClass, edtRuleClass, emptyMessage) &&
           CheckRequiredIfChecked(TypeChx, edtType, emptyMessage) &&
           CheckRequiredIfChecked(CodeChx, edtCode, emptyMessage);
}

bool TAclIPv6RuleForm::CheckProtocolAndPorts(const char* emptyMessage) {
    return CheckRequiredIfChecked(RuleProtoChx, RuleProtoCombox, emptyMessage) &&
           CheckRequiredIfChecked(SrcPortChx, SrcPortEdit, emptyMessage) &&
           CheckRequiredIfChecked(DesPortChx, DesPortEdit, emptyMessage);
}
