#pragma once
// Port mirror groups: state, target port and the ingress and egress source
// ports of each group. A group is created by its ID alone; Set writes the
// state and target first and the source lists after them.
#include "forms/l2/MirrorTableFormBase.h"

class TMirrorGroupForm : public TMirrorTableFormBase {
public:
    explicit TMirrorGroupForm(TComponent* AOwner);

    TLabel* Label1;
    TEdit* ED_GroupID;
    TLabel* Label2;
    TComboBox* groupStateComboBox;
    TLabel* Label3;
    TEdit* TargetEdit;

protected:
    void AddPages() override;
    void BindFields() override;
    void FirstReadStarted() override;
    void ResetFields() override;
    void RowChosen(TListItem* row) override;
    bool SetLeavesOut(std::vector<std::vector<int>>& perSet) override;
    std::vector<TEdit*> WrittenEdits() const override { return {TargetEdit}; }

private:
    void SetGroupFieldsUsable(bool usable);
};

extern TMirrorGroupForm* MirrorGroupForm;
