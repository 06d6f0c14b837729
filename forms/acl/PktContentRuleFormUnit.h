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

protected:
    void BindFields() override;
    bool ValidateFields() override { return true; }
    bool ValidateInput() override;
    // The owner is only shown: a selected row opens every bound control, this one shuts again.
    void RunOwnRules() override;
    void ResetOwnFields() override;
};

extern TPktContentRuleForm* PktContentRuleForm;
