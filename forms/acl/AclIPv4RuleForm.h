#pragma once
// What the ingress and egress IPv4 access rule windows share: the key group
// and the renamed check buttons, the VLAN, address, DSCP and layer-4 fields,
// the address and protocol rules, and the address checks.
#include "forms/acl/AclRuleForm.h"

#include <vector>

class TGroupBox;
class TSplitter;

class TAclIPv4RuleForm : public TAclRuleForm {
public:
    TSplitter* Splitter1; // beside the button column
    TGroupBox* grpRule;
    TGroupBox* grpOption;
    TGroupBox* grpPermit;
    TGroupBox* grpOther;
    TEdit* AccessIDEdit; // the access ID
    TButton* CheckButton;
    TButton* UncheckButton;
    TCheckBox* chkRuleID;
    TCheckBox* chkAccessID;
    TCheckBox* RuleVLANcbx;
    TCheckBox* cbxVID;
    TEdit* RuleVIDEdit;
    TCheckBox* cbxVLANMask;
    TEdit* VLANMaskEdit;
    TCheckBox* cbxSourceIP;
    TEdit* SourceIPEdit;
    TCheckBox* cbxSourceIPMask;
    TEdit* SourceIPMaskEdit;
    TCheckBox* cbxDestIP;
    TEdit* DestIPEdit;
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
    TCheckBox* cbxSourcePort;
    TEdit* SourcePortEdit;
    TCheckBox* cbxSourcePortMask;
    TEdit* SourcePortMaskEdit;
    TCheckBox* cbxDestPort;
    TEdit* DestPortEdit;
    TCheckBox* cbxDestPortMask;
    TEdit* DestPortMaskEdit;
    TCheckBox* cbxFBs;
    TEdit* FlagEdit;
    TCheckBox* cbxProtocolID;
    TEdit* ProtocolIDEdit;
    TCheckBox* cbxUserMask;
    TEdit* UserMaskEdit;
    TCheckBox* cbxEnablePriority;
    TCheckBox* cbxRow;

    void CheckButtonClick(TObject* Sender) { AddCheckButtonClick(Sender); }
    void UncheckButtonClick(TObject* Sender) { CleanCheButtonClick(Sender); }
    void ProtocolComboBoxChange(TObject* Sender);
    void cbxSourceIPClick(TObject* Sender);
    void cbxDestIPClick(TObject* Sender);

protected:
    TAclIPv4RuleForm(TComponent* AOwner, const KvSNMPVarDef* table, int width, int height);
    // The "Rule" group with the two invisible key boxes.
    void MakeRuleKeys(int width, const std::string& profileCaption, const std::string& accessCaption);
    // What the "protocolID" item opens, in the order their rules run.
    virtual std::vector<TControl*> ProtocolIdFields();
    // The address, mask and protocol handlers bound to their controls.
    void WireIPv4Rules();
    bool CheckAddresses();
};
