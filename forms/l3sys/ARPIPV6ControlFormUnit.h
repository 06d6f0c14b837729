#pragma once
// The IPv6 neighbour cache: entries listed with their reachability, static
// entries added through the dialog, any entry deleted.
#include "forms/l3sys/DialogListFormBase.h"

class TARPIPV6ControlForm : public TDialogListFormBase {
public:
    explicit TARPIPV6ControlForm(TComponent* AOwner);

    void btnAddClick(TObject* Sender) override;

protected:
    void CreateDialog() override;
    void BindDialog() override;
    void WriteDelete() override;
};

enum TNeighbourVar { NbAddress, NbMac, NbInterface, NbReach, NbStatus };

extern TARPIPV6ControlForm* ARPIPV6ControlForm;
