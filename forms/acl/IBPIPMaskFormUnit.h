#pragma once
// The IP mask profiles that IP-MAC-port binding owns, read-only.
#include "forms/acl/IBPListForm.h"

class TIBPIPMaskForm : public TIBPListForm {
public:
    explicit TIBPIPMaskForm(TComponent* AOwner);
    void BT_GetClick(TObject* Sender) { RefreshClick(Sender); }
};

extern TIBPIPMaskForm* IBPIPMaskForm;
