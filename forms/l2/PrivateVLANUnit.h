#pragma once
// Private VLAN configuration table: private VLANs with their names,
// promiscuous and trunk ports. A VLAN is created without ports; its ports
// are set by Edit once it is listed.
#include "forms/l2/PrivateVLANFormBase.h"

class TStackingPortUitForm;

class TPrivateVLANForm : public TPrivateVLANFormBase {
public:
    explicit TPrivateVLANForm(TComponent* AOwner);

    TLabel* lblVID;
    TEdit* edtVID;
    TLabel* lblVLAN;
    TEdit* edtVLAN;

    TStackingPortUitForm* PromiscuousPorts = nullptr;
    TStackingPortUitForm* TrunkPorts = nullptr;

protected:
    void BindFields() override;
    bool AddChecksPass() override;
    void EntryReset() override;
    void RowChosen() override;

private:
    void SetPortsUsable(bool usable);
};

extern TPrivateVLANForm* PrivateVLANForm;
