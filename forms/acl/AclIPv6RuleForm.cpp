/*
 * Adapts the shared rule window to the IPv6 layout and builds its groups. The constructor gives
 * the base's key edits and check buttons new names, swaps two panel names, and restacks the button
 * column. MakeRuleAndOtherGroups and MakeOptionGroup are there for subclasses to lay out the field
 * rows on two fixed columns. The check helpers chain CheckRequiredIfChecked with &&, so the first
 * failing field stops the chain. CheckTickedText adds a content check after the empty check.
 */
#include "forms/acl/AclIPv6RuleForm.h"

#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "vcl/ComCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

TAclIPv6RuleForm::TAclIPv6RuleForm(TComponent* AOwner, const KvSNMPVarDef* table, int width, int height)
    : TAclRuleForm(AOwner, table, width, height) {
    // These are aliases: the base's MaskIDEdit and AccessEdit take these names here, and no new
    // edits are made.
    edtRuleID = MaskIDEdit;
    edtRuleID->SetName("edtRuleID");
    edtRuleAccessID = AccessEdit;
    edtRuleAccessID->SetName("edtRuleAccessID");
    CheckButton = AddCheckButton;
    CheckButton->SetName("CheckButton");
    UncheckButton = CleanCheButton;
    UncheckButton->SetName("UncheckButton");
    // These windows name their button column Panel2 and their client area Panel1.
    Panel2->SetName("ClientPanel");
    Panel1->SetName("Panel2");
    Panel2->SetName("Panel1");
    // Stop, Check and Uncheck are stacked 32 apart: 192, 224 and 256.
    StopButton->SetTop(192);
    CheckButton->SetTop(224);
    UncheckButton->SetTop(256);
    // The status line runs under the button column too.
    StatusBar1->SetParent(this);
    ListView1->SetHeight(169);
    AddSplitters();
}

void TAclIPv6RuleForm::MakeRuleAndOtherGroups(const std::string& profileCaption,
                                              const std::string& accessCaption, int height) {
    // The Rule group is 288 wide. The Other group starts at 304, 16 further right, and is 372
    // wide, so it ends at 676, the same right edge as the Option group (8 + 668). The two groups
    // share the given height.
    grpRule = MakeKeyGroup(288, profileCaption, accessCaption);
    grpRule->SetHeight(height);
    chkRuleID = MakeKeyBox(grpRule, "chkRuleID", true, false);
    chkAccessID = MakeKeyBox(grpRule, "chkAccessID", true, false);
    // The button is created at 0,0 and hidden.
    btnChkProfile = layout::Button(this, grpRule, "btnChkProfile", "Check", 0, 0);
    btnChkProfile->SetVisible(false);
    lblAutoAssign->Font()->SetColor(clRed);
    grpOther = MakeGroup("grpOther", "Other", 304, 4, 372, height);
    cbxRow = MakeRowStatusBox(grpOther);
}

void TAclIPv6RuleForm::MakeOptionGroup(int top, int height, TCheckBox** flowBox, TEdit** flowEdit) {
    auto* option = MakeGroup("grpOption", "Option", 8, top, 668, height);
    const int lb = LeftBox, le = LeftControl, rb = RightBox, re = RightControl;
    // The rows are 24 apart. With a flow label, class sits at 16, flow label at 40, source address
    // at 64 and so on to protocol at 160. Without one, source address is at 40 and protocol at
    // 136.
    int row = 16;
    cbxRuleClass = MakeFieldBox(option, "cbxRuleClass", "Class (0-255)", lb, row, 188);
    edtRuleClass = MakeFieldEdit(option, "edtRuleClass", le, row, 60);
    if (flowBox) {
        row += 24;
        *flowBox = MakeFieldBox(option, "cbxRuleFlowlabel", "Flow Label", lb, row, 188);
        *flowEdit = MakeFieldEdit(option, "edtRuleFlowlabel", le, row, 80);
    }
    cbxRuleSrcIpv6addr = MakeFieldBox(option, "cbxRuleSrcIpv6addr", "Source IPv6 Address", lb, row + 24, 188);
    edtRuleSrcIpv6addr = MakeFieldEdit(option, "edtRuleSrcIpv6addr", le, row + 24, 240);
    cbxRuleSrcIpv6addrMask =
        MakeFieldBox(option, "cbxRuleSrcIpv6addrMask", "Source IPv6 Address Mask", lb, row + 48, 188);
    edtRuleSrcIpv6addrMask = MakeFieldEdit(option, "edtRuleSrcIpv6addrMask", le, row + 48, 240);
    cbxRuleDstIpv6addr =
        MakeFieldBox(option, "cbxRuleDstIpv6addr", "Destination IPv6 Address", lb, row + 72, 188);
    edtRuleDstIpv6addr = MakeFieldEdit(option, "edtRuleDstIpv6addr", le, row + 72, 240);
    cbxRuleDstIpv6addrMask =
        MakeFieldBox(option, "cbxRuleDstIpv6addrMask", "Destination IPv6 Address Mask", lb, row + 96, 188);
    edtRuleDstIpv6addrMask = MakeFieldEdit(option, "edtRuleDstIpv6addrMask", le, row + 96, 240);
    RuleProtoChx = MakeFieldBox(option, "RuleProtoChx", "Rule Protocol", lb, row + 120, 188, 2);
    RuleProtoCombox = MakeFieldCombo(option, "RuleProtoCombox", le, row + 120, 100, 2);
    // The right column is fixed at rows 16 to 136, whether or not a flow label row is added.
    TypeChx = MakeFieldBox(option, "TypeChx", "ICMP Type", rb, 16, 144);
    edtType = MakeFieldEdit(option, "edtType", re, 16, 60);
    CodeChx = MakeFieldBox(option, "CodeChx", "ICMP Code", rb, 40, 144);
    edtCode = MakeFieldEdit(option, "edtCode", re, 40, 60);
    SrcPortChx = MakeFieldBox(option, "SrcPortChx", "Source Port", rb, 64, 144, 2);
    SrcPortEdit = MakeFieldEdit(option, "SrcPortEdit", re, 64, 60, 2);
    SrcPortMaskChx = MakeFieldBox(option, "SrcPortMaskChx", "Source Port Mask", rb, 88, 144, 2);
    SrcPortMaskEdit = MakeFieldEdit(option, "SrcPortMaskEdit", re, 88, 60, 2);
    DesPortChx = MakeFieldBox(option, "DesPortChx", "Destination Port", rb, 112, 144, 2);
    DesPortEdit = MakeFieldEdit(option, "DesPortEdit", re, 112, 60, 2);
    DesPorMasktChx = MakeFieldBox(option, "DesPorMasktChx", "Destination Port Mask", rb, 136, 144, 2);
    DesPortMaskEdit = MakeFieldEdit(option, "DesPortMaskEdit", re, 136, 60, 2);
}

bool TAclIPv6RuleForm::CheckTickedText(TCheckBox* box, TEdit* edit, const char* emptyMessage,
                                       bool (*check)(const std::string& text)) {
    // The empty check runs first, with its message. The content check runs only on a ticked box. A
    // failed content check ends in RefuseField on the edit, and its result is returned.
    if (!CheckRequiredIfChecked(box, edit, emptyMessage)) return false;
    if (!box->Checked() || check(edit->Text())) return true;
    return RefuseField(edit);
}

bool TAclIPv6RuleForm::CheckMasksClassAndIcmp(const char* emptyMessage) {
    // With &&, the first ticked but empty field stops the chain, so only one message shows.
    return CheckRequiredIfChecked(SrcPortMaskChx, SrcPortMaskEdit, emptyMessage) &&
           CheckRequiredIfChecked(DesPorMasktChx, DesPortMaskEdit, emptyMessage) &&
           CheckRequiredIfChecked(cbxRuleClass, edtRuleClass, emptyMessage) &&
           CheckRequiredIfChecked(TypeChx, edtType, emptyMessage) &&
           CheckRequiredIfChecked(CodeChx, edtCode, emptyMessage);
}

bool TAclIPv6RuleForm::CheckProtocolAndPorts(const char* emptyMessage) {
    // The protocol combo goes through the same required check as the two port edits.
    return CheckRequiredIfChecked(RuleProtoChx, RuleProtoCombox, emptyMessage) &&
           CheckRequiredIfChecked(SrcPortChx, SrcPortEdit, emptyMessage) &&
           CheckRequiredIfChecked(DesPortChx, DesPortEdit, emptyMessage);
}
