#pragma once
// The IP rules with their ports that IP-MAC-port binding owns, read-only.
#include "forms/acl/IBPListForm.h"

class TIBPIPRuleForm : public TIBPListForm {
public:
    explicit TIBPIPRuleForm(TComponent* AOwner);
    void btnRefreshClick(TObject* Sender) { RefreshClick(Sender); }
};

extern TIBPIPRuleForm* IBPIPRuleForm;
