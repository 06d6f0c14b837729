#pragma once
// The IPv4 rules of the CPU access profile list. The rule's protocol comes
// from its profile: it is shown, decides which protocol fields can be
// ticked, and is never written. Reads and writes block.
#include "forms/acl/CPUFilterRuleForm.h"

class TCPUFilterIPRuleForm : public TCPUFilterRuleForm {
public:
    explicit TCPUFilterIPRuleForm(TComponent* AOwner);

    TGroupBox* grpOther;
    TCheckBox* RuleVLANcbx;
    TCheckBox* cbxVID;
    TEdit* RuleVIDEdit;
    TCheckBox* cbxVlanName;
    TEdit* RuleVLANNameEdit;
    TCheckBox* cbxSourceIP;
    TEdit* SourceIPEdit;
    TCheckBox* cbxDestIP;
    TEdit* DestIPEdit;
    TCheckBox* cbxDSCP;
    TEdit* DSCPEdit;
    TCheckBox* cbxProtocol;
    TComboBox* ProtocolComboBox;
    TCheckBox* cbxType;
    TEdit* TypeEdit;
    TCheckBox* cbxCode;
    TEdit* CodeEdit;
    TCheckBox* cbxSourcePort;
    TEdit* SourcePortEdit;
    TCheckBox* cbxDestPort;
    TEdit* DestPortEdit;
    TCheckBox* cbxFBs;
    TEdit* FlagEdit;
    TCheckBox* cbxProtocolID;
    TEdit* ProtocolIDEdit;
    TCheckBox* cbxUserMask;
    TEdit* UserMaskEdit;

    void RuleVLANcbxClick(TObject* Sender);
    void ProtocolComboBoxChange(TObject* Sender);

protected:
    void BindFields() override;
    bool ValidateFields() override;
    void RunOwnRules() override { RuleVLANcbxClick(RuleVLANcbx); }
    // Opening shows the protocol "none" and runs the VLAN and protocol rules;
    // a selected row's protocol decides the fields, a click beside the rows
    // runs the VLAN rule.
    void OpenEditor() override;
    void SelectRow(TListItem* item) override;
    void DeselectRow() override;
    void ResetOwnFields() override;
    // "Check All" opens the VLAN fields first, so they are ticked with the others.
    void CheckOwnBoxes(bool checked) override;
};

extern TCPUFilterIPRuleForm* CPUFilterIPRuleForm;
