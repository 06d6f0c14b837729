#pragma once
// Ingress IPv6 access rules: class, flow label, addresses with their masks,
// layer-4 protocol with ports or ICMP type and code, placed on ports or a
// VLAN, with the deny, permit or mirror action.
#include "forms/acl/AclIPv6RuleForm.h"

class TIpv6RuleForm : public TAclIPv6RuleForm {
public:
    explicit TIpv6RuleForm(TComponent* AOwner);

    TCheckBox* cbxRuleFlowlabel;
    TEdit* edtRuleFlowlabel;
    TCheckBox* cbxRxRate;
    TEdit* RxRateEdit;
    TComboBox* RuleOwnerComboBox;

    // The protocol choice opens nothing here: every option field stays as its box says.
    void RuleProtoComboxChange(TObject* Sender);
    void HideRxRate();

protected:
    void BindFields() override;
    bool ValidateFields() override { return true; }
    bool ValidateInput() override;
    // The owner is only shown: a selected row opens every bound control, this one shuts again.
    void RunOwnRules() override;
    void ResetOwnFields() override;
    // The cleared editor with its ToS and permit rules run: "deny" shuts the action fields.
    void ResetEditor() override;
};

extern TIpv6RuleForm* Ipv6RuleForm;
