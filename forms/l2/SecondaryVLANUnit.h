#pragma once
// Secondary VLANs of the private VLANs: their type (isolated or community)
// and ports, created, edited and deleted row by row.
#include "forms/l2/PrivateVLANFormBase.h"

class TStackingPortUitForm;

class TSecondaryVlanForm : public TPrivateVLANFormBase {
public:
    explicit TSecondaryVlanForm(TComponent* AOwner);

    TLabel* lblPrivateVID;
    TEdit* edtPrivateVID;
    TLabel* lblSecondVID;
    TEdit* edtSecondVID;
    TLabel* lblVLANType;
    TComboBox* cbbVLANType;

    TStackingPortUitForm* VlanPorts = nullptr;

protected:
    void BindFields() override;
    bool AddChecksPass() override;
    void EntryReset() override;
};

extern TSecondaryVlanForm* SecondaryVlanForm;
