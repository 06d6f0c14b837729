#include "forms/acl/EgressACLIPV4RuleFormUnit.h"

#include "forms/acl/AclRuleFields.h"
#include "mibdefs/Oid_egressacl.h"
#include "vcl/StdCtrls.h"

TEgressIPv4RuleForm* EgressIPv4RuleForm = nullptr;

TEgressIPv4RuleForm::TEgressIPv4RuleForm(TComponent* AOwner)
    : TAclRuleForm(AOwner, EgressIPv4RuleVarDefs, 915, 658) {
    SetCaption("EgressIPv4RuleForm");
    KeyRefusal = "Profile ID must be set.";
    AccessIDEdit = AccessEdit;
    AccessIDEdit->SetName("AccessIDEdit");
    CheckButton = AddCheckButton;
    CheckButton->SetName("CheckButton");
    UncheckButton = CleanCheButton;
    UncheckButton->SetName("UncheckButton");
    StopButton->SetTop(192);
    CheckButton->SetTop(224);
    UncheckButton->SetTop(256);
    ListView1->SetHeight(112);

    grpRule = MakeKeyGroup(380, "Profile ID (1-4)", "Access ID (0-128)");
    chkRuleID = MakeKeyBox(grpRule, "chkRuleID", true, false);
    chkAccessID = MakeKeyBox(grpRule, "chkAccessID", true, false);

    grpOption = MakeGroup("grpOption", "Option", 8, 82, 380, Row(10) + 4);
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

    // The layer-4 fields, two to a row; the user value and its mask below.
    auto* grpL4 = MakeGroup("grpL4", "", 396, 4, 398, Row(6) - 4);
    auto pair = [&](int row, bool right, const char* box, const char* caption, const char* edit,
                    TCheckBox*& b, TEdit*& e) {
        const int left = right ? 195 : 10;
        const int width = right ? 140 : 125;
        b = MakeFieldBox(grpL4, box, caption, left, Row(row) - 10, width, 2);
        e = MakeFieldEdit(grpL4, edit, left + width + 2, Row(row) - 10, 50, 2);
    };
    pair(0, false, "cbxType", "Type", "TypeEdit", cbxType, TypeEdit);
    pair(0, true, "cbxCode", "Code", "CodeEdit", cbxCode, CodeEdit);
    pair(1, false, "cbxSourcePort", "Source Port", "SourcePortEdit", cbxSourcePort, SourcePortEdit);
    pair(1, true, "cbxSourcePortMask", "Source Port Mask", "SourcePortMaskEdit", cbxSourcePortMask,
         SourcePortMaskEdit);
    pair(2, false, "cbxDestPort", "Destination Port", "DestPortEdit", cbxDestPort, DestPortEdit);
    pair(2, true, "cbxDestPortMask", "Destination Port Mask", "DestPortMaskEdit", cbxDestPortMask,
         DestPortMaskEdit);
    pair(3, false, "cbxFBs", "Flag Bits", "FlagEdit", cbxFBs, FlagEdit);
    pair(3, true, "cbxProtocolID", "Protocol ID", "ProtocolIDEdit", cbxProtocolID, ProtocolIDEdit);
    cbxUser = MakeFieldBox(grpL4, "cbxUser", "User (0-FFFFFFFF)", 10, Row(4) - 10, 170, 2);
    UserEdit = MakeFieldEdit(grpL4, "UserEdit", 182, Row(4) - 10, 80, 2);
    // Beside the user value, on the window itself rather than in the group.
    cbxUserMask =
        MakeFieldBox(pnlEditor, "cbxUserMask", "User Mask (0-FFFFFFFF)", 396 + 10, 4 + Row(5) - 10, 170, 2);
    UserMaskEdit = MakeFieldEdit(pnlEditor, "UserMaskEdit", 396 + 182, 4 + Row(5) - 10, 80, 2);

    const int gl = 396, gw = 398;
    const TAclRowColumns columns{10, 170, 190, 140};
    grpPermit = MakeGroup("grpPermit", "Permit", gl, Row(6) + 8, gw, Row(5) - 4);
    MakeFieldRows(
        grpPermit, columns,
        {ComboRow("cbxPermit", "Permit", Action.cbxPermit, "PermitComboBox", Action.PermitComboBox),
         ComboRow("cbxEnablePriority", "Enable Priority", cbxEnablePriority, "EnablePriorityComboBox",
                  Action.EnablePriorityComboBox, 1),
         EditRow("cbxPriority", "Priority (0-7)", Action.cbxPriority, "PriorityEdit", Action.PriorityEdit, 1),
         ComboRow("cbxEnableReplaceDSCP", "Enable Replace DSCP", Action.cbxEnableReplaceDSCP,
                  "EnableReplaceDSCPComboBox", Action.EnableReplaceDSCPComboBox, 1),
         EditRow("cbxEnableDSCPValue", "DSCP Value (0-63)", Action.cbxEnableDSCPValue, "EnabledDSCPEdit",
                 EnabledDSCPEdit, 1)});
    Action.DSCPEdit = EnabledDSCPEdit;

    grpOther = MakeGroup("grpOther", "Other", gl, Row(11) + 26, gw, Row(4) - 4);
    MakePlaceRows(
        grpOther, columns,
        {TAclPlaceRow::PortGroup, TAclPlaceRow::Port, TAclPlaceRow::VlanBased, TAclPlaceRow::TimeRange});
    cbxRow = MakeRowStatusBox(grpOther);

    RuleVLANcbx->OnClick = [this](TObject* s) { RuleVLANcbxClick(s); };
    cbxSourceIP->OnClick = [this](TObject* s) { cbxSourceIPClick(s); };
    cbxDestIP->OnClick = [this](TObject* s) { cbxDestIPClick(s); };
    cbxProtocolID->OnClick = [this](TObject* s) { cbxProtocolIDClick(s); };
    ProtocolComboBox->OnChange = [this](TObject* s) { ProtocolComboBoxChange(s); };
    WireActionRules();
}

void TEgressIPv4RuleForm::BindFields() {
    BindEditField(Request, 0, "%i{n1x4l1}", MaskIDEdit, chkRuleID);
    BindEditField(Request, 1, "%i{n0x128l3}", AccessIDEdit, chkAccessID);
    BindComboField(Request, 2, RowComboBox, cbxRow);
    RowStatusIndex = 2;
    BindEditField(Request, 3, "%i{n1x4094l4}", RuleVIDEdit, cbxVID);
    BindEditField(Request, 4, "%h{l4}", VLANMaskEdit, cbxVLANMask);
    BindEditField(Request, 5, "%s{I}", SourceIPEdit, cbxSourceIP);
    BindEditField(Request, 6, "%s", SourceIPMaskEdit, cbxSourceIPMask);
    BindEditField(Request, 7, "%s{I}", DestIPEdit, cbxDestIP);
    BindEditField(Request, 8, "%s", DestIPMaskEdit, cbxDestIPMask);
    BindEditField(Request, 9, "%i{n0x63l2}", DSCPEdit, cbxDscp);
    BindComboField(Request, 10, ProtocolComboBox, cbxProtocol);
    BindEditField(Request, 11, "%i{n0x255}", TypeEdit, cbxType);
    BindEditField(Request, 12, "%i{n0x255}", CodeEdit, cbxCode);
    BindEditField(Request, 13, "%i{n0x65535l5}", SourcePortEdit, cbxSourcePort);
    BindEditField(Request, 14, "%h", SourcePortMaskEdit, cbxSourcePortMask);
    BindEditField(Request, 15, "%i{n0x65535l5}", DestPortEdit, cbxDestPort);
    BindEditField(Request, 16, "%h", DestPortMaskEdit, cbxDestPortMask);
    BindEditField(Request, 17, "%i{n0x63l2}", FlagEdit, cbxFBs);
    BindEditField(Request, 18, "%i{n0x255l3}", ProtocolIDEdit, cbxProtocolID);
    BindEditField(Request, 19, "%h{l8f}", UserEdit, cbxUser);
    BindEditField(Request, 20, "%h{l8f}", UserMaskEdit, cbxUserMask);
    BindEditField(Request, 21, "%i{n1x4094l4}", VLANBasedVIDEdit, VLANBaseChkBox);
    VlanBasedIndex = 21;
    BindEditField(Request, 22, "%i{n1x768l3}", PortEdit, PortChkBox);
    PortIndex = 22;
    BindEditField(Request, 23, "%i{n1x64l2}", PortGroupEdit, cbxPortGroup);
    PortGroupIndex = 23;
    BindComboField(Request, 24, Action.PermitComboBox, Action.cbxPermit);
    BindComboField(Request, 25, Action.EnablePriorityComboBox, cbxEnablePriority);
    BindEditField(Request, 26, "%i{n0x7}", Action.PriorityEdit, Action.cbxPriority);
    BindComboField(Request, 27, Action.EnableReplaceDSCPComboBox, Action.cbxEnableReplaceDSCP);
    BindEditField(Request, 28, "%i{n0x63l2}", EnabledDSCPEdit, Action.cbxEnableDSCPValue);
    BindEditField(Request, 29, "%s{l32}", TimeRangeEdit, cbxTimeRange);
}

void TEgressIPv4RuleForm::ProtocolComboBoxChange(TObject* /*Sender*/) {
    ApplyIPv4ProtocolRule(this, ProtocolComboBox->ItemIndex(),
                          {{cbxType, TypeEdit},
                           {cbxCode, CodeEdit},
                           {cbxSourcePort, SourcePortEdit, cbxDestPort, DestPortEdit},
                           {cbxFBs, FlagEdit},
                           {cbxSourcePortMask, SourcePortMaskEdit, cbxDestPortMask, DestPortMaskEdit},
                           {cbxProtocolID, ProtocolIDEdit, cbxUser, UserEdit, cbxUserMask, UserMaskEdit}});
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
    SetEnabledAll(RuleVLANcbx->Checked(), {cbxVID, cbxVLANMask, RuleVIDEdit, VLANMaskEdit});
}

void TEgressIPv4RuleForm::cbxSourceIPClick(TObject* /*Sender*/) {
    ApplyAddressRule(cbxSourceIP, cbxSourceIPMask, SourceIPEdit, SourceIPMaskEdit);
}

void TEgressIPv4RuleForm::cbxDestIPClick(TObject* /*Sender*/) {
    ApplyAddressRule(cbxDestIP, cbxDestIPMask, DestIPEdit, DestIPMaskEdit);
}

void TEgressIPv4RuleForm::RunOwnRules() {
    cbxProtocolIDClick(cbxProtocolID);
    RuleVLANcbxClick(RuleVLANcbx);
    ProtocolComboBoxChange(ProtocolComboBox);
    cbxSourceIPClick(cbxSourceIP);
    cbxDestIPClick(cbxDestIP);
}

void TEgressIPv4RuleForm::ResetOwnFields() {
    RuleVLANcbx->SetChecked(false);
    EnableControls({cbxProtocol, cbxType, TypeEdit, CodeEdit, cbxCode, cbxPortGroup, cbxUser, PortChkBox,
                    VLANBaseChkBox, cbxTimeRange});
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
    if (RuleVLANcbx->Checked() &&
        !RequireTicked(this, {{cbxVID, RuleVIDEdit}, {cbxVLANMask, VLANMaskEdit}}, AclCheckFieldEmpty))
        return false;
    if (!CheckAddressFields(
            this,
            {cbxSourceIP, SourceIPEdit, cbxSourceIPMask, SourceIPMaskEdit, cbxDestIPMask, DestIPMaskEdit},
            AclCheckFieldEmpty))
        return false;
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
