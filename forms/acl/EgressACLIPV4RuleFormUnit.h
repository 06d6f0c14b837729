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
    // Opening settles the port-group edit shut, Refresh the port edit; a
    // deselection leaves both as they were.
    void RunPlaceRulesAt(TAclPlaceMoment moment) override;
};

extern TEgressIPv4RuleForm* EgressIPv4RuleForm;
