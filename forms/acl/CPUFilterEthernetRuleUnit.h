#pragma once
// The Ethernet rules of the CPU access profile list: MAC addresses, 802.1p,
// Ethernet type and the VLAN fields, which only the "VLAN" box opens. Reads
// and writes go through the event pump; Delete alone blocks.
#include "forms/acl/CPUFilterRuleForm.h"

class TCPUFilterEthernetRuleForm : public TCPUFilterRuleForm {
public:
    explicit TCPUFilterEthernetRuleForm(TComponent* AOwner);

    TCheckBox* cbxSource;
    TEdit* SourceMACEdit;
    TCheckBox* cbxDestination;
    TEdit* DestMACEdit;
    TCheckBox* cbxIEEE802dot1P;
    TEdit* IEEE8021pEdit;
    TCheckBox* cbxEtherType;
    TEdit* EthTypeEdit;
    TCheckBox* RuleVLANcbx;
    TCheckBox* cbxVID;
    TEdit* RuleVIDEdit;
    TCheckBox* cbxVlanName;
    TEdit* RuleVLANNameEdit;

    void RuleVLANcbxClick(TObject* Sender);

protected:
    void BindFields() override;
    bool ValidateFields() override;
    void RunOwnRules() override { RuleVLANcbxClick(RuleVLANcbx); }
    // The VLAN rule runs when the window opens and after every click on the list.
    void OpenEditor() override;
    void SelectRow(TListItem* item) override;
    void DeselectRow() override;
    void ResetOwnFields() override;
    // "Check All" ticks the VLAN box last, so the VLAN fields it opens stay unticked.
    void CheckOwnBoxes(bool checked) override { RuleVLANcbx->SetChecked(checked); }
};

extern TCPUFilterEthernetRuleForm* CPUFilterEthernetRuleForm;
