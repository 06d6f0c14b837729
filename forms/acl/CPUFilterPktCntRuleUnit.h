#pragma once
// The packet content rules of the CPU access profile list: five payload
// windows of 16 octets over the first 80 bytes, with the row status shown
// and writable. Reads and writes block.
#include "forms/acl/CPUFilterRuleForm.h"

class TCPUFilterPktCntRuleForm : public TCPUFilterRuleForm {
public:
    explicit TCPUFilterPktCntRuleForm(TComponent* AOwner);

    TCheckBox* cbxPayloadOff[5]; // cbxPayloadOff1 to cbxPayloadOff5
    TEdit* PayloadOffEdit[5];    // PayloadOff1Edit to PayloadOff5Edit

protected:
    void BindFields() override;
    bool ValidateFields() override;
    // After a failed write the editor is cleared but Edit and Delete stay.
    void AfterFailedWrite() override { ClearEditor(); }
};

extern TCPUFilterPktCntRuleForm* CPUFilterPktCntRuleForm;
