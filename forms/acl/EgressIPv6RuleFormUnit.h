#pragma once
// Egress IPv6 access rules: the ingress fields without flow label, ToS and
// mirror group; a rule applies to one port, one port group or one VLAN, and
// may name a time range.
#include "forms/acl/AclIPv6RuleForm.h"

class TEgressIPv6RuleForm : public TAclIPv6RuleForm {
public:
    explicit TEgressIPv6RuleForm(TComponent* AOwner);

    // "none" shuts the two TCP/UDP port fields; any protocol opens them empty.
    void RuleProtoComboxChange(TObject* Sender);

protected:
    void BindFields() override;
    bool ValidateFields() override { return true; }
    bool ValidateInput() override;
    void RunOwnRules() override;
    void ResetOwnFields() override;
    // The cleared editor with its priority, DSCP and permit rules run.
    void ResetEditor() override;
    // Only opening runs a place rule, the VLAN-based one: its edit shut, the
    // port and port-group edits open. A reset leaves them as the unticking
    // of the boxes left them.
    void RunPlaceRulesAt(TAclPlaceMoment moment) override;
};

extern TEgressIPv6RuleForm* EgressIPv6RuleForm;
