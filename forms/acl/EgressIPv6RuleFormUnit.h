#pragma once
// Egress IPv6 access rules: the ingress fields without flow label, ToS and
// mirror group; a rule applies to one port, one port group or one VLAN, and
// may name a time range.
#include "forms/acl/AclRuleForm.h"

class TEgressIPv6RuleForm : public TAclRuleForm {
public:
    explicit TEgressIPv6RuleForm(TComponent* AOwner);

    TCheckBox* cbxRuleClass;
    TEdit* edtRuleClass;
    TCheckBox* cbxRuleSrcIpv6addr;
    TEdit* edtRuleSrcIpv6addr;
    TCheckBox* cbxRuleSrcIpv6addrMask;
    TEdit* edtRuleSrcIpv6addrMask;
    TCheckBox* cbxRuleDstIpv6addr;
    TEdit* edtRuleDstIpv6addr;
    TCheckBox* cbxRuleDstIpv6addrMask;
    TEdit* edtRuleDstIpv6addrMask;
    TCheckBox* RuleProtoChx;
    TComboBox* RuleProtoCombox;
    TCheckBox* TypeChx;
    TEdit* edtType;
    TCheckBox* CodeChx;
    TEdit* edtCode;
    TCheckBox* SrcPortChx;
    TEdit* SrcPortEdit;
    TCheckBox* SrcPortMaskChx;
    TEdit* SrcPortMaskEdit;
    TCheckBox* DesPortChx;
    TEdit* DesPortEdit;
    TCheckBox* DesPorMasktChx;
    TEdit* DesPortMaskEdit;
    TCheckBox* cbxEnablePriority;

    // "none" shuts the two TCP/UDP port fields; any protocol opens them empty.
    void RuleProtoComboxChange(TObject* Sender);

protected:
    void BindFields() override;
    bool ValidateFields() override { return true; }
    bool ValidateInput() override;
    void RunOwnRules() override;
    void ResetOwnFields() override;
};

extern TEgressIPv6RuleForm* EgressIPv6RuleForm;
