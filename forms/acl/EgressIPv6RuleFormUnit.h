#pragma once
// Egress IPv6 access rules: the ingress fields without flow label, ToS and
// mirror group; a rule applies to one port, one port group or one VLAN, and
// may name a time range.
#include "forms/acl/AclIPv6RuleForm.h"

class TEgressIPv6RuleForm : public TAclIPv6RuleForm {
public:
    // The frame's clear is this window's reset.
    void ClearEditor() override { ResetEditor(); }
    explicit TEgressIPv6RuleForm(TComponent* AOwner);

    // "none" shuts the two TCP/UDP port fields; any other text opens them empty.
    void RuleProtoComboxChange(TObject* Sender);

protected:
    void BindFields() override;
    bool ValidateFields() override { return true; }
    bool ValidateInput() override;
    // The reset empties the value and place edits and sets the combos,
    // unticks the field boxes, then runs the priority, DSCP and permit rules.
    void ResetEditor() override;
    // Opening runs the rules over the combos as bound, the reset follows the first read.
    void OpenEditor() override;
    void AfterFirstRead() override { ResetEditor(); }
    void RefreshEditor() override;
    void AfterWrite(bool add) override;
    void AfterFailedWrite() override;
    void AfterFailedRefresh() override { AddMode(); }
    void SelectRow(TListItem* item) override;
    void DeselectRow() override;
};

extern TEgressIPv6RuleForm* EgressIPv6RuleForm;
