#pragma once
// Ingress IPv6 access rules: class, flow label, addresses with their masks,
// layer-4 protocol with ports or ICMP type and code, placed on ports or a
// VLAN, with the deny, permit or mirror action.
#include "forms/acl/AclIPv6RuleForm.h"

class TIpv6RuleForm : public TAclIPv6RuleForm {
public:
    // The frame's clear is this window's reset.
    void ClearEditor() override { ResetEditor(); }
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
    // The reset empties the value edits and sets the combos, unticks the
    // field boxes and the ports, then runs the ToS and permit rules; the
    // owner keeps what it shows.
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

extern TIpv6RuleForm* Ipv6RuleForm;
