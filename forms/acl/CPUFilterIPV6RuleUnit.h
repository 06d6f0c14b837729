#pragma once
// The IPv6 rules of the CPU access profile list: class, flow label and the
// two addresses, with the row status shown and writable. Reads and writes
// block.
#include "forms/acl/CPUFilterRuleForm.h"

class TCPUFilterIPV6RuleForm : public TCPUFilterRuleForm {
public:
    explicit TCPUFilterIPV6RuleForm(TComponent* AOwner);

    TCheckBox* cbxClass;
    TEdit* ClassEdit;
    TCheckBox* cbxFlowLabel;
    TEdit* FlowLabelEdit;
    TCheckBox* cbxSource;
    TEdit* SourceIPV6Edit;
    TCheckBox* cbxDestination;
    TEdit* DestIPV6Edit;

protected:
    void BindFields() override;
    bool ValidateFields() override;
};

extern TCPUFilterIPV6RuleForm* CPUFilterIPV6RuleForm;
