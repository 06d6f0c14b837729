/*
 * Binds the IPv6 rule table of the CPU filter list to the shared CPU filter rule frame. The
 * constructor fills the frame's Option group with four field rows. BindFields ties the key, field,
 * permit, row status and port columns to their controls in table order. ValidateFields runs before
 * a write: first it looks for empty fields under ticked boxes, then it checks the action pair,
 * then the recorded formats.
 */
#include "forms/acl/CPUFilterIPV6RuleUnit.h"

#include "forms/ColumnNames.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/StdCtrls.h"

namespace {

// Columns of CPUFilterIPV6RuleVarDefs.
enum {
    // The indexes follow the table's column order, so VarPort is column 8. If the enum were
    // reordered, controls would be bound to the wrong columns.
    VarProfileID,
    VarAccessID,
    VarClass,
    VarFlowLabel,
    VarSourceIPv6Address,
    VarDestinationIPv6Address,
    VarPermit,
    VarRowStatus,
    VarPort,
};
constexpr TColumnName Columns[] = {{VarProfileID, "Profile ID"},
                                   {VarAccessID, "Access ID"},
                                   {VarClass, "Class"},
                                   {VarFlowLabel, "Flow Label"},
                                   {VarSourceIPv6Address, "Source IPv6 Address"},
                                   {VarDestinationIPv6Address, "Destination IPv6 Address"},
                                   {VarPermit, "Permit"},
                                   {VarRowStatus, "Row Status"},
                                   {VarPort, "Port"}};

} // namespace

TCPUFilterIPV6RuleForm* CPUFilterIPV6RuleForm = nullptr;

TCPUFilterIPV6RuleForm::TCPUFilterIPV6RuleForm(TComponent* AOwner)
    : TCPUFilterRuleForm(AOwner, CPUFilterIPV6RuleVarDefs, 820, 560, "Ethernet Information Rule", true,
                         true) {
    ExpectColumns(CPUFilterIPV6RuleVarDefs, Columns);
    // Shrinks the Option group from the frame's default of 820 - 226 - 120 = 474 wide by 200 high
    // to 470 by 126. That is enough for four rows spaced 26 pixels apart, starting at 18.
    grpOption->SetBounds(grpOption->Left(), grpOption->Top(), 470, 126);
    cbxClass = MakeFieldBox(grpOption, "cbxClass", "Class", 10, 18, 180);
    ClassEdit = MakeFieldEdit(grpOption, "ClassEdit", 195, 18, 40);
    cbxFlowLabel = MakeFieldBox(grpOption, "cbxFlowLabel", "Flow Label", 10, 44, 180);
    FlowLabelEdit = MakeFieldEdit(grpOption, "FlowLabelEdit", 195, 44, 70);
    cbxSource = MakeFieldBox(grpOption, "cbxSource", "Source IPv6 Address", 10, 70, 180);
    SourceIPV6Edit = MakeFieldEdit(grpOption, "SourceIPV6Edit", 195, 70, 260);
    cbxDestination = MakeFieldBox(grpOption, "cbxDestination", "Destination IPv6 Address", 10, 96, 180);
    DestIPV6Edit = MakeFieldEdit(grpOption, "DestIPV6Edit", 195, 96, 260);
}

void TCPUFilterIPV6RuleForm::BindFields() {
    BindKeys("%i{n1x5l1}");
    BindField(VarClass, "%i{n0x255l3}", ClassEdit, cbxClass);
    BindField(VarFlowLabel, "%h{l8}", FlowLabelEdit, cbxFlowLabel);
    BindField(VarSourceIPv6Address, "%h{l32f}", SourceIPV6Edit, cbxSource);
    BindField(VarDestinationIPv6Address, "%h{l32f}", DestIPV6Edit, cbxDestination);
    BindPermit(VarPermit);
    BindRowStatus(VarRowStatus);
    BindPortList(VarPort);
}

bool TCPUFilterIPV6RuleForm::ValidateFields() {
    // Pairs are checked in this order, not the order they appear on screen, so an empty class is
    // reported before an empty flow label. The && operators stop at the first failing check.
    return CheckFilled({{cbxClass, ClassEdit},
                        {cbxSource, SourceIPV6Edit},
                        {cbxDestination, DestIPV6Edit},
                        {cbxFlowLabel, FlowLabelEdit}}) &&
           CheckActionFilled() && CheckFormats();
}
