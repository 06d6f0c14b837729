#pragma once
// The ingress IPv4 access rule window: a rule's VLAN, addresses under masks,
// DSCP and one layer-4 protocol, its action and where it applies (ports or a
// VLAN-based ID), on the rule-window frame.
#include "forms/acl/AclIPv4RuleForm.h"

class TIPProfileRuleForm : public TAclIPv4RuleForm {
public:
    explicit TIPProfileRuleForm(TComponent* AOwner);

    TEdit* IPRuleEdit; // the profile ID
    TCheckBox* cbxVlanName;
    TEdit* RuleVLANNameEdit;
    TCheckBox* cbxRxRate;
    TEdit* RxRateEdit;
    TLabel* lblOwner;
    TComboBox* RuleOwnerComboBox;
    TLabel* lblSrcMacAddr;
    TEdit* SrcMacAddressEdit;

    void RuleVLANcbxClick(TObject* Sender);

protected:
    void BindFields() override;
    bool ValidateFields() override;
    void RunOwnRules() override;
    void ResetOwnFields() override;
    void CheckOwnBoxes(bool checked) override;
    // Every write, Refresh and a click beside the rows end in add mode with
    // the editor reset; the reset runs the action and address rules but
    // leaves the protocol fields and the " VLAN" switch as they are.
    void OpenEditor() override;
    void RefreshEditor() override;
    void AfterWrite(bool add) override;
    void SelectRow(TListItem* item) override;
    void DeselectRow() override;

private:
    void HideUnusedFields();
};

extern TIPProfileRuleForm* IPProfileRuleForm;
