/*
 * Binds the CPU filter packet content table, whose five payload columns sit side by side, to five
 * box-and-edit rows built in a loop. The constructor, BindFields and ValidateFields all walk the
 * same index k. Row k therefore always pairs with payload column 2 + k.
 */
#include "forms/acl/CPUFilterPktCntRuleUnit.h"

#include "forms/ColumnNames.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_acl.h"
#include "vcl/StdCtrls.h"

namespace {

// Columns of CPUFilterPktCntRuleVarDefs.
enum {
    VarProfileId,
    VarAccessId,
    VarFirstPayloadOffset,
    // Permit comes after the five payload columns: 2 + 5 = 7, so row status is 8 and port is 9.
    // Only the first payload column has a name in Columns.
    VarPermit = VarFirstPayloadOffset + 5,
    VarRowStatus,
    VarPort
};
constexpr TColumnName Columns[] = {{VarProfileId, "Profile ID"},
                                   {VarAccessId, "Access ID"},
                                   {VarFirstPayloadOffset, "Payload Offset (1-15)"},
                                   {VarPermit, "Permit"},
                                   {VarRowStatus, "Row Status"},
                                   {VarPort, "Port"}};

} // namespace

TCPUFilterPktCntRuleForm* CPUFilterPktCntRuleForm = nullptr;

TCPUFilterPktCntRuleForm::TCPUFilterPktCntRuleForm(TComponent* AOwner)
    : TCPUFilterRuleForm(AOwner, CPUFilterPktCntRuleVarDefs, 820, 580, "Packet Content Rule(CPU Filter)",
                         true, true) {
    ExpectColumns(CPUFilterPktCntRuleVarDefs, Columns);
    grpOption->SetBounds(grpOption->Left(), grpOption->Top(), 470, 152);
    const char* const captions[5] = {"Payload Offset (0-15)", "Payload Offset (16-31)",
                                     "Payload Offset (32-47)", "Payload Offset (48-63)",
                                     "Payload Offset (64-79)"};
    for (int k = 0; k < 5; ++k) {
        const std::string n = std::to_string(k + 1);
        // Rows are 26 pixels apart. For k = 4 the top is 122, which fits inside the 152-high
        // group.
        const int top = 18 + 26 * k;
        cbxPayloadOff[k] = MakeFieldBox(grpOption, ("cbxPayloadOff" + n).c_str(), captions[k], 10, top, 170);
        PayloadOffEdit[k] = MakeFieldEdit(grpOption, ("PayloadOff" + n + "Edit").c_str(), 185, top, 260);
    }
}

void TCPUFilterPktCntRuleForm::BindFields() {
    BindKeys("%i{n1x5l1}");
    for (int k = 0; k < 5; ++k)
        BindField(VarFirstPayloadOffset + k, "%h{l32f}", PayloadOffEdit[k], cbxPayloadOff[k]);
    BindPermit(VarPermit);
    BindRowStatus(VarRowStatus);
    BindPortList(VarPort);
}

bool TCPUFilterPktCntRuleForm::ValidateFields() {
    for (int k = 0; k < 5; ++k)
        if (!CheckFilled({{cbxPayloadOff[k], PayloadOffEdit[k]}})) return false;
    return CheckActionFilled() && CheckFormats();
}
