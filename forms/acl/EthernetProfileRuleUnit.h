#pragma once
// The ingress Ethernet access rule window: a rule's VLAN, MAC, 802.1p and
// Ethernet type values, its action and where it applies (ports or a
// VLAN-based ID), on the rule-window frame.
#include "forms/acl/AclRuleForm.h"

class TGroupBox;

class TEthernetProfileRuleForm : public TAclRuleForm {
public:
    explicit TEthernetProfileRuleForm(TComponent* AOwner);

    TGroupBox* grpRule;
    TGroupBox* grpPermit;
    TGroupBox* grpOption;
    TGroupBox* grpOther;
    TCheckBox* chkMaskID;
    TCheckBox* chkAccessID;
    TButton* btnChkProfile;
    TCheckBox* RuleVLANcbx;
    TCheckBox* cbxVID;
    TEdit* RuleVIDEdit;
    TCheckBox* cbxVlanName;
    TEdit* RuleVLANNameEdit;
    TCheckBox* cbxVLANMask;
    TEdit* VLANMaskEdit;
    TCheckBox* cbxSource;
    TEdit* SourceMACEdit;
    TCheckBox* cbxDestination;
    TEdit* DestMACEdit;
    TCheckBox* cbxMaskSource;
    TEdit* MaskSourceEdit;
    TCheckBox* cbxMaskDestination;
    TEdit* MaskDestinationEdit;
    TCheckBox* cbxEtherType;
    TEdit* EthTypeEdit;
    TCheckBox* cbxIEEE802dot1P;
    TEdit* IEEE8021pEdit;
    TCheckBox* cbxEnablePriority;
    TCheckBox* cbxRxRate;
    TEdit* RxRateEdit;
    TCheckBox* cbxRow;
    TComboBox* RuleOwnerComboBox;

    void RuleVLANcbxClick(TObject* Sender);
    void btnChkProfileClick(TObject* /*Sender*/) {}
    void HideRxRate();

protected:
    void BindFields() override;
    bool ValidateFields() override;
    void RunOwnRules() override;
    void ResetOwnFields() override;
    void CheckOwnBoxes(bool checked) override;
};

extern TEthernetProfileRuleForm* EthernetProfileRuleForm;
