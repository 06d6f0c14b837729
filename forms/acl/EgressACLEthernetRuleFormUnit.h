#pragma once
// The egress Ethernet access rule window: the ingress window's twin over the
// egress table; a rule applies to one port, one port group or one VLAN-based
// VID (or everywhere) and may name a time range.
#include "forms/acl/AclRuleForm.h"

class TGroupBox;

class TEgrssEthernetProfileRuleForm : public TAclRuleForm {
public:
    explicit TEgrssEthernetProfileRuleForm(TComponent* AOwner);

    TGroupBox* grpRule;
    TGroupBox* grpPermit;
    TGroupBox* grpOption;
    TGroupBox* grpOther;
    TCheckBox* chkMaskID;
    TCheckBox* chkAccessID;
    TCheckBox* RuleVLANcbx;
    TCheckBox* cbxVID;
    TEdit* RuleVIDEdit;
    TCheckBox* cbxVLANMask;
    TEdit* VLANMaskEdit;
    TCheckBox* cbxSource;
    TEdit* SourceMACEdit;
    TCheckBox* cbxMaskSource;
    TEdit* MaskSourceEdit;
    TCheckBox* cbxDestination;
    TEdit* DestMACEdit;
    TCheckBox* cbxMaskDestination;
    TEdit* MaskDestinationEdit;
    TCheckBox* cbxIEEE802dot1P;
    TEdit* IEEE8021pEdit;
    TCheckBox* cbxEtherType;
    TEdit* EthTypeEdit;
    TCheckBox* cbxEnablePriority;
    TCheckBox* cbxRow;
    TCheckBox*& PortChkBox = Place.PortChkBox;
    TEdit*& PortEdit = Place.PortEdit;
    TCheckBox*& cbxPortGroup = Place.cbxPortGroup;
    TEdit*& PortGroupEdit = Place.PortGroupEdit;
    TCheckBox*& cbxTimeRange = Place.cbxTimeRange;
    TEdit*& TimeRangeEdit = Place.TimeRangeEdit;

    void RuleVLANcbxClick(TObject* Sender);

protected:
    void BindFields() override;
    bool ValidateFields() override;
    void RunOwnRules() override;
    void ResetOwnFields() override;
    void CheckOwnBoxes(bool checked) override;
    // Refresh and a selection run the rewriting rules but not the permit
    // rule; every handler ends with the place rules.
    void RefreshEditor() override;
    void SelectRow(TListItem* item) override;
    void DeselectRow() override;
};

extern TEgrssEthernetProfileRuleForm* EgrssEthernetProfileRuleForm;
