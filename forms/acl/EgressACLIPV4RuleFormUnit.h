#pragma once
// The egress IPv4 access rule window: a rule's VLAN, addresses under masks,
// DSCP and one layer-4 protocol, deny or permit with optional rewriting,
// one place (port, port group or VLAN-based VID) and a time range.
#include "forms/acl/AclRuleForm.h"

class TGroupBox;

class TEgressIPv4RuleForm : public TAclRuleForm {
public:
    explicit TEgressIPv4RuleForm(TComponent* AOwner);

    TGroupBox* grpRule;
    TGroupBox* grpOption;
    TGroupBox* grpPermit;
    TGroupBox* grpOther;
    TEdit* AccessIDEdit; // the access ID
    TButton* CheckButton;
    TButton* UncheckButton;
    TCheckBox* chkRuleID;
    TCheckBox* chkAccessID;
    TCheckBox* cbxRow;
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
    TCheckBox* cbxUser;
    TEdit* UserEdit;
    TCheckBox* cbxUserMask;
    TEdit* UserMaskEdit;
    TCheckBox* cbxEnablePriority;
    TEdit* EnabledDSCPEdit; // the DSCP written into a matching packet
    TCheckBox*& PortChkBox = Place.PortChkBox;
    TEdit*& PortEdit = Place.PortEdit;
    TCheckBox*& cbxPortGroup = Place.cbxPortGroup;
    TEdit*& PortGroupEdit = Place.PortGroupEdit;
    TCheckBox*& cbxTimeRange = Place.cbxTimeRange;
    TEdit*& TimeRangeEdit = Place.TimeRangeEdit;

    void CheckButtonClick(TObject* Sender) { AddCheckButtonClick(Sender); }
    void UncheckButtonClick(TObject* Sender) { CleanCheButtonClick(Sender); }
    void ProtocolComboBoxChange(TObject* Sender);
    void cbxProtocolIDClick(TObject* Sender);
    void RuleVLANcbxClick(TObject* Sender);
    void cbxSourceIPClick(TObject* Sender);
    void cbxDestIPClick(TObject* Sender);

protected:
    void BindFields() override;
    bool ValidateFields() override;
    void RunOwnRules() override;
    void ResetOwnFields() override;
    void CheckOwnBoxes(bool checked) override;
};

extern TEgressIPv4RuleForm* EgressIPv4RuleForm;
