#pragma once
// The ingress IPv4 access rule window: a rule's VLAN, addresses under masks,
// DSCP and one layer-4 protocol, its action and where it applies (ports or a
// VLAN-based ID), on the rule-window frame.
#include "forms/acl/AclRuleForm.h"

class TGroupBox;

class TIPProfileRuleForm : public TAclRuleForm {
public:
    explicit TIPProfileRuleForm(TComponent* AOwner);

    TGroupBox* grpRule;
    TGroupBox* grpOption;
    TGroupBox* grpPermit;
    TGroupBox* grpOther;
    TEdit* IPRuleEdit;   // the profile ID
    TEdit* AccessIDEdit; // the access ID
    TButton* CheckButton;
    TButton* UncheckButton;
    TCheckBox* chkRuleID;
    TCheckBox* chkAccessID;
    TCheckBox* RuleVLANcbx;
    TCheckBox* cbxVID;
    TEdit* RuleVIDEdit;
    TCheckBox* cbxVlanName;
    TEdit* RuleVLANNameEdit;
    TCheckBox* cbxVLANMask;
    TEdit* VLANMaskEdit;
    TCheckBox* cbxSourceIP;
    TEdit* SourceIPEdit;
    TCheckBox* cbxDestIP;
    TEdit* DestIPEdit;
    TCheckBox* cbxSourceIPMask;
    TEdit* SourceIPMaskEdit;
    TCheckBox* cbxDestIPMask;
    TEdit* DestIPMaskEdit;
    TCheckBox* cbxDscp;
    TEdit* DSCPEdit; // the DSCP a packet must carry
    TCheckBox* cbxProtocol;
    TComboBox* ProtocolComboBox;
    TCheckBox* cbxType;
    TEdit* TypeEdit;
    TCheckBox* cbxCode;
    TEdit* CodeEdit;
    TCheckBox* cbxProtocolID;
    TEdit* ProtocolIDEdit;
    TCheckBox* cbxUserMask;
    TEdit* UserMaskEdit;
    TCheckBox* cbxSourcePort;
    TEdit* SourcePortEdit;
    TCheckBox* cbxDestPort;
    TEdit* DestPortEdit;
    TCheckBox* cbxFBs;
    TEdit* FlagEdit;
    TCheckBox* cbxSourcePortMask;
    TEdit* SourcePortMaskEdit;
    TCheckBox* cbxDestPortMask;
    TEdit* DestPortMaskEdit;
    TCheckBox* cbxEnablePriority;
    TCheckBox* cbxRxRate;
    TEdit* RxRateEdit;
    TLabel* lblOwner;
    TComboBox* RuleOwnerComboBox;
    TLabel* lblSrcMacAddr;
    TEdit* SrcMacAddressEdit;
    TCheckBox* cbxRow;

    void CheckButtonClick(TObject* Sender) { AddCheckButtonClick(Sender); }
    void UncheckButtonClick(TObject* Sender) { CleanCheButtonClick(Sender); }
    void ProtocolComboBoxChange(TObject* Sender);
    void RuleVLANcbxClick(TObject* Sender);
    void cbxSourceIPClick(TObject* Sender);
    void cbxDestIPClick(TObject* Sender);

protected:
    void BindFields() override;
    bool ValidateFields() override;
    void RunOwnRules() override;
    void ResetOwnFields() override;
    void CheckOwnBoxes(bool checked) override;

private:
    void HideUnusedFields();
};

extern TIPProfileRuleForm* IPProfileRuleForm;
