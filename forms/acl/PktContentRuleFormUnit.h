#pragma once
// Packet content access rules: four 4-byte chunk contents beside the chunk
// offsets of the rule's profile, the action and where the rule applies.
#include "forms/acl/AclRuleForm.h"

class TPktContentRuleForm : public TAclRuleForm {
public:
    explicit TPktContentRuleForm(TComponent* AOwner);

    TGroupBox* grpRule;
    TEdit* edtProfile;
    TEdit* edtAccess;
    TButton* CheckButton; // "Check All" and "Clear Checks"
    TButton* UncheckButton;
    TCheckBox* chkMaskID;
    TCheckBox* chkAccessID;
    TButton* btnChkProfile;
    TEdit* edtChunkValue[4];
    TCheckBox* cbxChunkOffset[4];
    TEdit* edtChunkOffset[4];
    TCheckBox* cbxEnablePriority;
    TCheckBox* cbxRxRate;
    TEdit* RxRateEdit;
    TGroupBox* grpOther;
    TComboBox* OwnerComboBox;
    TCheckBox* cbxRow;
    TCheckBox* chkOwner;

    void CheckButtonClick(TObject* Sender);
    void UncheckButtonClick(TObject* Sender);
    void HideRxRateRow();
    // The clear leaves the VLAN-based box, the mirror group and the permit
    // rule alone; it runs the priority, DSCP and ToS rules.
    void ClearEditor() override;

protected:
    void BindFields() override;
    bool ValidateFields() override { return true; }
    bool ValidateInput() override;
    void OpenEditor() override;
    void RefreshEditor() override;
    // Add and Edit both end in add mode with the editor cleared.
    void AfterWrite(bool add) override;
    void SelectRow(TListItem* item) override;
    void DeselectRow() override;
};

extern TPktContentRuleForm* PktContentRuleForm;
