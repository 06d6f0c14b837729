#pragma once
// The egress IPv4 access rule window: a rule's VLAN, addresses under masks,
// DSCP and one layer-4 protocol, deny or permit with optional rewriting,
// one place (port, port group or VLAN-based VID) and a time range.
#include "forms/acl/AclIPv4RuleForm.h"

class TEgressIPv4RuleForm : public TAclIPv4RuleForm {
public:
    explicit TEgressIPv4RuleForm(TComponent* AOwner);

    TCheckBox* cbxUser;
    TEdit* UserEdit;
    TEdit* EnabledDSCPEdit; // the DSCP written into a matching packet
    TCheckBox*& PortChkBox = Place.PortChkBox;
    TEdit*& PortEdit = Place.PortEdit;
    TCheckBox*& cbxPortGroup = Place.cbxPortGroup;
    TEdit*& PortGroupEdit = Place.PortGroupEdit;
    TCheckBox*& cbxTimeRange = Place.cbxTimeRange;
    TEdit*& TimeRangeEdit = Place.TimeRangeEdit;

    void cbxProtocolIDClick(TObject* Sender);
    void RuleVLANcbxClick(TObject* Sender);

protected:
    void BindFields() override;
    bool ValidateFields() override;
    void RunOwnRules() override;
    void ResetOwnFields() override;
    void CheckOwnBoxes(bool checked) override;
    std::vector<TControl*> ProtocolIdFields() override;
    // The reset leaves the protocol fields it opens as they are: the protocol
    // rule runs when the window opens and when a protocol is chosen.
    void OpenEditor() override;
    void RefreshEditor() override;
    void SelectRow(TListItem* item) override;
    void DeselectRow() override;
};

extern TEgressIPv4RuleForm* EgressIPv4RuleForm;
