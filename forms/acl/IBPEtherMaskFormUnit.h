#pragma once
// The Ethernet mask profiles that IP-MAC-port binding owns, read-only.
#include "forms/acl/IBPListForm.h"

class TIBPACLEtherMaskForm : public TIBPListForm {
public:
    explicit TIBPACLEtherMaskForm(TComponent* AOwner);
    void BT_GetClick(TObject* Sender) { RefreshClick(Sender); }
};

extern TIBPACLEtherMaskForm* IBPACLEtherMaskForm;
