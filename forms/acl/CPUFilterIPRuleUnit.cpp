/*
 * Builds and runs the CPU filter IP rule editor. The constructor moves the row status controls
 * into a hidden group, then lays out the VLAN box, the protocol combo and two columns of
 * box-and-edit rows. BindFields ties each column of CPUFilterIPRuleVarDefs to its edit, box or
 * combo. Two rules decide which fields can be used: the VLAN box enables the VLAN ID and name
 * rows, and the protocol combo's item opens the type, code, port, flag and protocol ID fields
 * through ApplyIPv4ProtocolRule. Opening, selection and deselection each rerun one or both rules
 * after the base step. ValidateFields checks filling, then the action, then formats.
 */
#include "forms/acl/CPUFilterIPRuleUnit.h"

#include "forms/ColumnNames.h"
#include "forms/acl/AclRuleFields.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

// Columns of CPUFilterIPRuleVarDefs.
enum {
    // Positions in CPUFilterIPRuleVarDefs. BindField takes these indexes, so their order must
    // follow the var defs, and Columns names each one.
    VarProfileID,
    VarAccessID,
    VarVLAN,
    VarSourceIPAddress,
    VarDestinationIPAddress,
    VarDSCP,
    VarProtocol,
    VarType,
    VarCode,
    VarSourcePort,
    VarDestinationPort,
    VarFlagBits,
    VarProtocolID,
    VarUserMask,
    VarPermit,
    VarRowStatus,
    VarPort,
    VarVLANID,
};
constexpr TColumnName Columns[] = {{VarProfileID, "Profile ID"},
                                   {VarAccessID, "Access ID"},
                                   {VarVLAN, "VLAN"},
                                   {VarSourceIPAddress, "Source IP Address"},
                                   {VarDestinationIPAddress, "Destination IP Address"},
                                   {VarDSCP, "DSCP"},
                                   {VarProtocol, "Protocol"},
                                   {VarType, "Type"},
                                   {VarCode, "Code"},
                                   {VarSourcePort, "Source Port"},
                                   {VarDestinationPort, "Destination Port"},
                                   {VarFlagBits, "Flag Bits"},
                                   {VarProtocolID, "Protocol ID"},
                                   {VarUserMask, "User Mask"},
                                   {VarPermit, "Permit"},
                                   {VarRowStatus, "Row Status"},
                                   {VarPort, "Port"},
                                   {VarVLANID, "VLAN ID"}};

} // namespace

TCPUFilterIPRuleForm* CPUFilterIPRuleForm = nullptr;

TCPUFilterIPRuleForm::TCPUFilterIPRuleForm(TComponent* AOwner)
    : TCPUFilterRuleForm(AOwner, CPUFilterIPRuleVarDefs, 860, 600, "Ethernet Information Rule", true, false) {
    ExpectColumns(CPUFilterIPRuleVarDefs, Columns);
    ReportRequestStatus = false;
    PortColumns = 14;
    // The row status sits in a group of its own here, never shown.
    grpOther = MakeGroup("grpOther", "Other", 8, 162, 210, 34);
    grpOther->SetVisible(false);
    // cbxRow and RowComboBox already exist from the base form. Here they only change parent.
    cbxRow->SetParent(grpOther);
    RowComboBox->SetParent(grpOther);
    grpOption->SetHeight(204);
    // Two columns of box-and-edit rows; the VLAN fields sit under their box.
    auto row = [this](TCheckBox*& box, TEdit*& edit, const char* boxName, const char* caption,
                      const char* editName, int column, int line, int editWidth) {
        const bool underVlan = column == 0 && (line == 1 || line == 2);
        const int left = column == 0 ? 10 : 300;
        const int top = 18 + 26 * line;
        const int boxWidth = column == 0 ? 150 : 110;
        box = MakeFieldBox(grpOption, boxName, caption, underVlan ? left + 18 : left, top,
                           underVlan ? boxWidth - 18 : boxWidth);
        // The edit's left uses the full box width rather than the indented one, so every column-0
        // edit lines up at 165.
        edit = MakeFieldEdit(grpOption, editName, left + boxWidth + 5, top, editWidth);
    };
    RuleVLANcbx = MakeFieldBox(grpOption, "RuleVLANcbx", "VLAN", 10, 18, 150);
    row(cbxVID, RuleVIDEdit, "cbxVID", "VLAN ID", "RuleVIDEdit", 0, 1, 60);
    row(cbxVlanName, RuleVLANNameEdit, "cbxVlanName", "VLAN Name", "RuleVLANNameEdit", 0, 2, 120);
    row(cbxSourceIP, SourceIPEdit, "cbxSourceIP", "Source IP Address", "SourceIPEdit", 0, 3, 120);
    row(cbxDestIP, DestIPEdit, "cbxDestIP", "Destination IP Address", "DestIPEdit", 0, 4, 120);
    row(cbxDSCP, DSCPEdit, "cbxDSCP", "DSCP (0-63)", "DSCPEdit", 0, 5, 40);
    cbxProtocol = MakeFieldBox(grpOption, "cbxProtocol", "Rule Protocol", 10, 18 + 26 * 6, 150);
    ProtocolComboBox = MakeFieldCombo(grpOption, "ProtocolComboBox", 165, 18 + 26 * 6, 100);
    row(cbxType, TypeEdit, "cbxType", "Type", "TypeEdit", 1, 0, 60);
    row(cbxCode, CodeEdit, "cbxCode", "Code", "CodeEdit", 1, 1, 60);
    row(cbxSourcePort, SourcePortEdit, "cbxSourcePort", "Source Port", "SourcePortEdit", 1, 2, 60);
    row(cbxDestPort, DestPortEdit, "cbxDestPort", "Destination Port", "DestPortEdit", 1, 3, 60);
    row(cbxFBs, FlagEdit, "cbxFBs", "Flag Bits", "FlagEdit", 1, 4, 60);
    row(cbxProtocolID, ProtocolIDEdit, "cbxProtocolID", "Protocol ID", "ProtocolIDEdit", 1, 5, 60);
    row(cbxUserMask, UserMaskEdit, "cbxUserMask", "User Mask", "UserMaskEdit", 1, 6, 80);
    // A width of 500 clears the widest column-1 edit, the user mask, which ends at 415 + 80 = 495.
    grpOption->SetWidth(500);
    RuleVLANcbx->OnClick = [this](TObject* s) { RuleVLANcbxClick(s); };
    // Picking a protocol reruns the protocol rule at once.
    ProtocolComboBox->OnChange = [this](TObject* s) { ProtocolComboBoxChange(s); };
}

void TCPUFilterIPRuleForm::BindFields() {
    BindKeys("%i{n1x5l1}");
    // The VLAN column carries the VLAN name, bound to the name edit. The numeric VLAN ID has its
    // own column, bound last.
    BindField(VarVLAN, "%s{l32}", RuleVLANNameEdit, cbxVlanName);
    BindField(VarSourceIPAddress, "%s{I}", SourceIPEdit, cbxSourceIP);
    BindField(VarDestinationIPAddress, "%s{I}", DestIPEdit, cbxDestIP);
    BindField(VarDSCP, "%i{n0x63l2}", DSCPEdit, cbxDSCP);
    // The protocol is bound to the combo rather than to an edit.
    BindComboField(Request, VarProtocol, ProtocolComboBox, cbxProtocol);
    BindField(VarType, "%i{n0x255}", TypeEdit, cbxType);
    BindField(VarCode, "%i{n0x255}", CodeEdit, cbxCode);
    BindField(VarSourcePort, "%i{n0x65535l5}", SourcePortEdit, cbxSourcePort);
    BindField(VarDestinationPort, "%i{n0x65535l5}", DestPortEdit, cbxDestPort);
    BindField(VarFlagBits, "%i{n0x63l2}", FlagEdit, cbxFBs);
    BindField(VarProtocolID, "%i{n0x255l3}", ProtocolIDEdit, cbxProtocolID);
    BindField(VarUserMask, "%h{l8f}", UserMaskEdit, cbxUserMask);
    BindPermit(VarPermit);
    BindRowStatus(VarRowStatus);
    BindPortList(VarPort);
    BindField(VarVLANID, "%i{n1x4094l4}", RuleVIDEdit, cbxVID);
}

void TCPUFilterIPRuleForm::OpenEditor() {
    TCPUFilterRuleForm::OpenEditor();
    // The combo text goes to "none" before the protocol rule runs, and that rule reads the combo's
    // item index.
    ProtocolComboBox->SetText("none");
    RuleVLANcbxClick(RuleVLANcbx);
    ProtocolComboBoxChange(ProtocolComboBox);
}

void TCPUFilterIPRuleForm::SelectRow(TListItem* item) {
    TCPUFilterRuleForm::SelectRow(item);
    // After a selection only the protocol rule reruns here. The VLAN rule is not called.
    ProtocolComboBoxChange(ProtocolComboBox);
}

void TCPUFilterIPRuleForm::DeselectRow() {
    TCPUFilterRuleForm::DeselectRow();
    // After deselection only the VLAN rule reruns. The protocol fields keep their enabled state.
    RuleVLANcbxClick(RuleVLANcbx);
}

void TCPUFilterIPRuleForm::ResetOwnFields() {
    // The protocol combo is back on "none"; the protocol fields keep whether
    // they can be used until a rule or a protocol is chosen.
    TCPUFilterRuleForm::ResetOwnFields();
    // The rule is called directly after unticking, so the VLAN rows follow the cleared box.
    RuleVLANcbx->SetChecked(false);
    RuleVLANcbxClick(RuleVLANcbx);
}

bool TCPUFilterIPRuleForm::ValidateFields() {
    // VLAN ID and name are checked only while the VLAN box is ticked. In the return below, &&
    // stops at the first failure, so the action and formats are checked only after filling passes.
    if (RuleVLANcbx->Checked() && !CheckFilled({{cbxVID, RuleVIDEdit}, {cbxVlanName, RuleVLANNameEdit}}))
        return false;
    // Code is checked with Type: an empty code would otherwise reach the write.
    return CheckFilled({{cbxSourceIP, SourceIPEdit},
                        {cbxDestIP, DestIPEdit},
                        {cbxDSCP, DSCPEdit},
                        {cbxProtocol, ProtocolComboBox},
                        {cbxProtocolID, ProtocolIDEdit},
                        {cbxFBs, FlagEdit},
                        {cbxDestPort, DestPortEdit},
                        {cbxSourcePort, SourcePortEdit},
                        {cbxType, TypeEdit},
                        {cbxCode, CodeEdit},
                        {cbxUserMask, UserMaskEdit}}) &&
           CheckActionFilled() && CheckFormats();
}

void TCPUFilterIPRuleForm::CheckOwnBoxes(bool checked) {
    // The VLAN box is set before CheckEnabledBoxes, so ticking touches only the boxes enabled at
    // that point. Unticking changes only the VLAN box and leaves the field boxes as they are.
    RuleVLANcbx->SetChecked(checked);
    if (checked) CheckEnabledBoxes(FieldCheckBoxes);
}

void TCPUFilterIPRuleForm::RuleVLANcbxClick(TObject* /*Sender*/) {
    // The four controls always share one enabled state, taken from the VLAN box's tick.
    SetEnabledAll(RuleVLANcbx->Checked(), {cbxVID, cbxVlanName, RuleVIDEdit, RuleVLANNameEdit});
}

void TCPUFilterIPRuleForm::ProtocolComboBoxChange(TObject* /*Sender*/) {
    // The item index decides which groups are enabled. PortMasks is left empty, and the protocol
    // ID and user mask rows are passed together as one group.
    ApplyIPv4ProtocolRule(this, ProtocolComboBox->ItemIndex(),
                          {.Type = {cbxType, TypeEdit},
                           .Code = {cbxCode, CodeEdit},
                           .Ports = {cbxSourcePort, SourcePortEdit, cbxDestPort, DestPortEdit},
                           .Flags = {cbxFBs, FlagEdit},
                           .PortMasks = {},
                           .ProtocolId = {cbxProtocolID, ProtocolIDEdit, cbxUserMask, UserMaskEdit}});
}
