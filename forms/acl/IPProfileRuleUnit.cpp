#include "forms/acl/IPProfileRuleUnit.h"

#include "forms/acl/AclChecks.h"
#include "forms/acl/AclRuleFields.h"
#include "gui/GUIValidators.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TIPProfileRuleForm* IPProfileRuleForm = nullptr;

namespace {

const char* const EmptyField = "Some check field is empty.";

int Row(int i) {
    return 18 + 26 * i;
}

} // namespace

TIPProfileRuleForm::TIPProfileRuleForm(TComponent* AOwner)
    : TAclRuleForm(AOwner, IPProfileRuleVarDefs, 872, 714) {
    SetCaption("IP Rule");
    PortColumns = 14;
    DuplicateRefusal =
        "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.";
    PermitRefusal = "Permit option must be checked.";
    ReplaceBothRefusal = "Only Can Set Replace DSCP or Replace Tos Each Time.";
    AddWaitsForRead = false;
    ResetAfterEdit = true;
    IPRuleEdit = MaskIDEdit;
    IPRuleEdit->SetName("IPRuleEdit");
    AccessIDEdit = AccessEdit;
    AccessIDEdit->SetName("AccessIDEdit");
    CheckButton = AddCheckButton;
    CheckButton->SetName("CheckButton");
    UncheckButton = CleanCheButton;
    UncheckButton->SetName("UncheckButton");
    // Stop sits above the two check buttons here.
    StopButton->SetTop(192);
    CheckButton->SetTop(224);
    UncheckButton->SetTop(256);
    ListView1->SetHeight(112);
    StackingPortPanel->SetHeight(94);

    grpRule = MakeGroup("grpRule", "Rule", 8, 4, 356, 74);
    lblMaskID->SetParent(grpRule);
    lblMaskID->SetCaption("Profile ID (1-6)");
    lblMaskID->SetLeft(10);
    lblMaskID->SetTop(Row(0) + 3);
    IPRuleEdit->SetParent(grpRule);
    IPRuleEdit->SetBounds(120, Row(0), 60, 21);
    lblAccessID->SetParent(grpRule);
    lblAccessID->SetCaption("Access ID (0-256)");
    lblAccessID->SetLeft(10);
    lblAccessID->SetTop(Row(1) + 3);
    AccessIDEdit->SetParent(grpRule);
    AccessIDEdit->SetBounds(120, Row(1), 60, 21);
    AddLabel(grpRule, "0 = auto_assign", 190, Row(1));
    chkRuleID = MakeFieldBox(grpRule, "chkRuleID", "", 0, 0, 10);
    chkRuleID->SetChecked(true);
    chkRuleID->SetEnabled(false);
    chkRuleID->SetVisible(false);
    chkAccessID = MakeFieldBox(grpRule, "chkAccessID", "", 0, 0, 10);
    chkAccessID->SetChecked(true);
    chkAccessID->SetEnabled(false);
    chkAccessID->SetVisible(false);

    // Two columns of option fields.
    grpOption = MakeGroup("grpOption", "Option", 8, 82, 356, Row(11) + 4);
    const int bw = 150, el = 160, ew = 180;
    RuleVLANcbx = MakeFieldBox(grpOption, "RuleVLANcbx", " VLAN", 10, Row(0), bw);
    cbxVID = MakeFieldBox(grpOption, "cbxVID", "VLAN ID", 26, Row(1), bw - 16);
    RuleVIDEdit = MakeFieldEdit(grpOption, "RuleVIDEdit", el, Row(1), ew);
    cbxVlanName = MakeFieldBox(grpOption, "cbxVlanName", "VLAN Name", 26, Row(2), bw - 16);
    RuleVLANNameEdit = MakeFieldEdit(grpOption, "RuleVLANNameEdit", el, Row(2), ew);
    cbxVLANMask = MakeFieldBox(grpOption, "cbxVLANMask", "VLAN Mask (0-FFF)", 26, Row(3), bw - 16);
    VLANMaskEdit = MakeFieldEdit(grpOption, "VLANMaskEdit", el, Row(3), ew);
    cbxSourceIP = MakeFieldBox(grpOption, "cbxSourceIP", "Source IP Address", 10, Row(4), bw);
    SourceIPEdit = MakeFieldEdit(grpOption, "SourceIPEdit", el, Row(4), ew);
    cbxDestIP = MakeFieldBox(grpOption, "cbxDestIP", "Destination IP Address", 10, Row(5), bw);
    DestIPEdit = MakeFieldEdit(grpOption, "DestIPEdit", el, Row(5), ew);
    cbxSourceIPMask = MakeFieldBox(grpOption, "cbxSourceIPMask", "Source IP Mask", 10, Row(6), bw);
    SourceIPMaskEdit = MakeFieldEdit(grpOption, "SourceIPMaskEdit", el, Row(6), ew);
    cbxDestIPMask = MakeFieldBox(grpOption, "cbxDestIPMask", "Destination IP Mask", 10, Row(7), bw);
    DestIPMaskEdit = MakeFieldEdit(grpOption, "DestIPMaskEdit", el, Row(7), ew);
    cbxDscp = MakeFieldBox(grpOption, "cbxDscp", "DSCP (0-63)", 10, Row(8), bw);
    DSCPEdit = MakeFieldEdit(grpOption, "DSCPEdit", el, Row(8), ew);
    cbxProtocol = MakeFieldBox(grpOption, "cbxProtocol", "Rule Protocol", 10, Row(9), bw, 2);
    ProtocolComboBox = MakeFieldCombo(grpOption, "ProtocolComboBox", el, Row(9), ew, 2);
    cbxProtocolID = MakeFieldBox(grpOption, "cbxProtocolID", "Protocol ID", 10, Row(10), bw, 2);
    ProtocolIDEdit = MakeFieldEdit(grpOption, "ProtocolIDEdit", el, Row(10), ew, 2);

    grpPermit = MakeGroup("grpPermit", "Permit", 372, 4, 392, Row(9) + 4);
    const int pl = 200, pw = 180;
    Action.cbxPermit = MakeFieldBox(grpPermit, "cbxPermit", "Permit", 10, Row(0), 170);
    Action.PermitComboBox = MakeFieldCombo(grpPermit, "PermitComboBox", pl, Row(0), pw);
    Action.cbxEnableReplaceDSCP =
        MakeFieldBox(grpPermit, "cbxEnableReplaceDSCP", "Replace DSCP", 10, Row(1), 170, 1);
    Action.EnableReplaceDSCPComboBox =
        MakeFieldCombo(grpPermit, "EnableReplaceDSCPComboBox", pl, Row(1), pw, 1);
    Action.cbxEnableDSCPValue =
        MakeFieldBox(grpPermit, "cbxDSCPValue", "DSCP Value (0-63)", 10, Row(2), 170, 1);
    Action.DSCPEdit = MakeFieldEdit(grpPermit, "DSCPValueEdit", pl, Row(2), pw, 1);
    cbxEnablePriority = MakeFieldBox(grpPermit, "cbxEnablePriority", "Enable Priority", 10, Row(3), 170, 1);
    Action.EnablePriorityComboBox = MakeFieldCombo(grpPermit, "EnablePriorityComboBox", pl, Row(3), pw, 1);
    Action.cbxPriority = MakeFieldBox(grpPermit, "cbxPriority", "Priority (0-7)", 10, Row(4), 170, 1);
    Action.PriorityEdit = MakeFieldEdit(grpPermit, "PriorityEdit", pl, Row(4), pw, 1);
    Action.cbxReplacePriority =
        MakeFieldBox(grpPermit, "cbxReplacePriority", "Replace Priority", 10, Row(5), 170, 1);
    Action.ReplacePriorityComboBox = MakeFieldCombo(grpPermit, "ReplacePriorityComboBox", pl, Row(5), pw, 1);
    Action.cbxRepTosState =
        MakeFieldBox(grpPermit, "cbxRepTosState", "Replace ToS State", 10, Row(6), 170, 1);
    Action.RepTosStateComboBox = MakeFieldCombo(grpPermit, "RepTosStateComboBox", pl, Row(6), pw, 1);
    Action.cbxRepTosValue = MakeFieldBox(grpPermit, "cbxRepTosValue", "ToS Value (0-7)", 10, Row(7), 170, 1);
    Action.TosValueEdit = MakeFieldEdit(grpPermit, "TosValueEdit", pl, Row(7), pw, 1);
    Action.cbxMirrorGroup =
        MakeFieldBox(grpPermit, "cbxMirrorGroup", "Mirror Group ID (1-4)", 10, Row(8), 170);
    Action.MirrorGroupEdit = MakeFieldEdit(grpPermit, "MirrorGroupEdit", pl, Row(8), pw);
    cbxRxRate = MakeFieldBox(grpPermit, "cbxRxRate", "RX Rate (0-15625)", 10, Row(9), 170, 1);
    RxRateEdit = MakeFieldEdit(grpPermit, "RxRateEdit", pl, Row(9), pw, 1);

    // The layer-4 fields beside the action, two to a row.
    auto* grpL4 = MakeGroup("grpL4", "", 372, Row(9) + 8, 392, Row(4) + 4);
    auto pair = [&](int row, bool right, const char* box, const char* caption, const char* edit,
                    TCheckBox*& b, TEdit*& e) {
        const int left = right ? 200 : 10;
        b = MakeFieldBox(grpL4, box, caption, left, Row(row) - 10, 140, 2);
        e = MakeFieldEdit(grpL4, edit, left + 142, Row(row) - 10, 40, 2);
    };
    pair(0, false, "cbxType", "Type", "TypeEdit", cbxType, TypeEdit);
    pair(0, true, "cbxCode", "Code", "CodeEdit", cbxCode, CodeEdit);
    pair(1, false, "cbxSourcePort", "Source Port", "SourcePortEdit", cbxSourcePort, SourcePortEdit);
    pair(1, true, "cbxDestPort", "Destination Port", "DestPortEdit", cbxDestPort, DestPortEdit);
    pair(2, false, "cbxSourcePortMask", "Source Port Mask", "SourcePortMaskEdit", cbxSourcePortMask,
         SourcePortMaskEdit);
    pair(2, true, "cbxDestPortMask", "Destination Port Mask", "DestPortMaskEdit", cbxDestPortMask,
         DestPortMaskEdit);
    pair(3, false, "cbxFBs", "Flag Bits", "FlagEdit", cbxFBs, FlagEdit);
    pair(3, true, "cbxUserMask", "User Mask", "UserMaskEdit", cbxUserMask, UserMaskEdit);
    UserMaskEdit->SetWidth(70);
    UserMaskEdit->SetLeft(UserMaskEdit->Left() - 30);

    grpOther = MakeGroup("grpOther", "Other", 8, Row(11) + 92, 756, 48);
    VLANBaseChkBox->SetParent(grpOther);
    VLANBaseChkBox->SetBounds(10, Row(0) + 2, 110, 17);
    VLANBasedVIDEdit->SetParent(grpOther);
    VLANBasedVIDEdit->SetBounds(124, Row(0), 60, 21);
    lblSrcMacAddr = AddLabel(grpOther, "Source MAC Address", 372, Row(0));
    SrcMacAddressEdit = MakeFieldEdit(grpOther, "SrcMacAddressEdit", 500, Row(0), 120);
    lblOwner = AddLabel(grpOther, "Owner", 220, Row(0));
    RuleOwnerComboBox = MakeFieldCombo(grpOther, "RuleOwnerComboBox", 270, Row(0), 100);
    RuleOwnerComboBox->SetEnabled(false);
    cbxRow = MakeFieldBox(grpOther, "cbxRow", "Row Status", 0, 0, 10);
    cbxRow->SetVisible(false);
    RowComboBox->SetParent(grpOther);

    RuleVLANcbx->OnClick = [this](TObject* s) { RuleVLANcbxClick(s); };
    cbxSourceIP->OnClick = [this](TObject* s) { cbxSourceIPClick(s); };
    cbxDestIP->OnClick = [this](TObject* s) { cbxDestIPClick(s); };
    ProtocolComboBox->OnChange = [this](TObject* s) { ProtocolComboBoxChange(s); };
    Action.PermitComboBox->OnChange = [this](TObject* s) { PermitComboBoxChange(s); };
    Action.EnablePriorityComboBox->OnChange = [this](TObject* s) { EnablePriorityComboBoxChange(s); };
    Action.EnableReplaceDSCPComboBox->OnChange = [this](TObject* s) { EnableReplaceDSCPComboBoxChange(s); };
    Action.RepTosStateComboBox->OnChange = [this](TObject* s) { RepTosStateComboBoxChange(s); };
}

void TIPProfileRuleForm::HideUnusedFields() {
    cbxRxRate->SetVisible(false);
    RxRateEdit->SetVisible(false);
    lblOwner->SetLeft(lblSrcMacAddr->Left());
    RuleOwnerComboBox->SetLeft(SrcMacAddressEdit->Left());
    lblSrcMacAddr->SetVisible(false);
    SrcMacAddressEdit->SetVisible(false);
}

void TIPProfileRuleForm::BindFields() {
    BindEditField(Request, 0, "%i{n1x6l1}", IPRuleEdit, chkRuleID);
    BindEditField(Request, 1, "%i{n0x256l3}", AccessIDEdit, chkAccessID);
    BindEditField(Request, 2, "%s{l32}", RuleVLANNameEdit, cbxVlanName);
    BindEditField(Request, 3, "%i{n1x4094l4}", RuleVIDEdit, cbxVID);
    BindEditField(Request, 4, "%s{I}", SourceIPEdit, cbxSourceIP);
    BindEditField(Request, 5, "%s{I}", DestIPEdit, cbxDestIP);
    BindEditField(Request, 6, "%i{n0x63l2}", DSCPEdit, cbxDscp);
    BindComboField(Request, 7, ProtocolComboBox, cbxProtocol);
    BindEditField(Request, 8, "%i{n0x255}", TypeEdit, cbxType);
    BindEditField(Request, 9, "%i{n0x255}", CodeEdit, cbxCode);
    BindEditField(Request, 10, "%i{n0x65535l5}", SourcePortEdit, cbxSourcePort);
    BindEditField(Request, 11, "%i{n0x65535l5}", DestPortEdit, cbxDestPort);
    BindEditField(Request, 12, "%i{n0x63l2}", FlagEdit, cbxFBs);
    BindEditField(Request, 13, "%i{n0x255l3}", ProtocolIDEdit, cbxProtocolID);
    BindEditField(Request, 14, "%h{l8f}", UserMaskEdit, cbxUserMask);
    BindComboField(Request, 15, Action.EnablePriorityComboBox, cbxEnablePriority);
    BindEditField(Request, 16, "%i{n0x7l1}", Action.PriorityEdit, Action.cbxPriority);
    BindComboField(Request, 17, Action.ReplacePriorityComboBox, Action.cbxReplacePriority);
    BindComboField(Request, 18, Action.EnableReplaceDSCPComboBox, Action.cbxEnableReplaceDSCP);
    BindEditField(Request, 19, "%i{n0x63l2}", Action.DSCPEdit, Action.cbxEnableDSCPValue);
    BindComboField(Request, 20, Action.PermitComboBox, Action.cbxPermit);
    BindPortList(21);
    BindComboField(Request, 22, RowComboBox, cbxRow);
    RowStatusIndex = 22;
    BindPlain(23, RuleOwnerComboBox);
    BindComboField(Request, 24, Action.RepTosStateComboBox, Action.cbxRepTosState);
    BindEditField(Request, 25, "%i{n0x7l1}", Action.TosValueEdit, Action.cbxRepTosValue);
    BindEditField(Request, 26, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
    VlanBasedIndex = 26;
    BindEditField(Request, 27, "%h{l4}", VLANMaskEdit, cbxVLANMask);
    BindEditField(Request, 28, "%s", SourceIPMaskEdit, cbxSourceIPMask);
    BindEditField(Request, 29, "%s", DestIPMaskEdit, cbxDestIPMask);
    BindEditField(Request, 30, "%h", SourcePortMaskEdit, cbxSourcePortMask);
    BindEditField(Request, 31, "%h", DestPortMaskEdit, cbxDestPortMask);
    BindEditField(Request, 32, "%i{l1}", Action.MirrorGroupEdit, Action.cbxMirrorGroup);
    HideUnusedFields();
}

void TIPProfileRuleForm::ProtocolComboBoxChange(TObject* /*Sender*/) {
    ApplyIPv4ProtocolRule(this, ProtocolComboBox->ItemIndex(),
                          {{cbxType, TypeEdit},
                           {cbxCode, CodeEdit},
                           {cbxSourcePort, SourcePortEdit, cbxDestPort, DestPortEdit},
                           {cbxFBs, FlagEdit},
                           {cbxSourcePortMask, SourcePortMaskEdit, cbxDestPortMask, DestPortMaskEdit},
                           {cbxProtocolID, ProtocolIDEdit, cbxUserMask, UserMaskEdit}});
}

void TIPProfileRuleForm::RuleVLANcbxClick(TObject* /*Sender*/) {
    SetEnabledAll(RuleVLANcbx->Checked(),
                  {cbxVID, cbxVlanName, cbxVLANMask, RuleVIDEdit, RuleVLANNameEdit, VLANMaskEdit});
}

void TIPProfileRuleForm::cbxSourceIPClick(TObject* /*Sender*/) {
    ApplyAddressRule(cbxSourceIP, cbxSourceIPMask, SourceIPEdit, SourceIPMaskEdit);
}

void TIPProfileRuleForm::cbxDestIPClick(TObject* /*Sender*/) {
    ApplyAddressRule(cbxDestIP, cbxDestIPMask, DestIPEdit, DestIPMaskEdit);
}

void TIPProfileRuleForm::RunOwnRules() {
    ProtocolComboBoxChange(ProtocolComboBox);
    RuleVLANcbxClick(RuleVLANcbx);
    cbxSourceIPClick(cbxSourceIP);
    cbxDestIPClick(cbxDestIP);
}

void TIPProfileRuleForm::ResetOwnFields() {
    // The " VLAN" switch keeps its state.
    RuleOwnerComboBox->SetText("acl");
    EnableControls({cbxProtocol, cbxType, TypeEdit, CodeEdit, cbxCode});
    RepTosStateComboBoxChange(nullptr);
    EnablePriorityComboBoxChange(nullptr);
    EnableReplaceDSCPComboBoxChange(nullptr);
    PermitComboBoxChange(nullptr);
    cbxSourceIPClick(cbxSourceIP);
    cbxDestIPClick(cbxDestIP);
}

void TIPProfileRuleForm::CheckOwnBoxes(bool checked) {
    RuleVLANcbx->SetChecked(checked);
    cbxVlanName->SetChecked(checked);
    cbxVID->SetChecked(checked);
}

bool TIPProfileRuleForm::ValidateFields() {
    if (RuleVLANcbx->Checked() &&
        !RequireTicked(this,
                       {{cbxVlanName, RuleVLANNameEdit}, {cbxVID, RuleVIDEdit}, {cbxVLANMask, VLANMaskEdit}},
                       EmptyField))
        return false;
    if (!CheckAddressFields(
            this,
            {cbxSourceIP, SourceIPEdit, cbxSourceIPMask, SourceIPMaskEdit, cbxDestIPMask, DestIPMaskEdit},
            EmptyField))
        return false;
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
                         EmptyField);
}
