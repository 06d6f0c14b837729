#pragma once
// The Ethernet rules with their ports that IP-MAC-port binding owns, read-only.
#include "forms/acl/IBPListForm.h"

class TIBPEtherRuleForm : public TIBPListForm {
public:
    explicit TIBPEtherRuleForm(TComponent* AOwner);
    void btnRefreshClick(TObject* Sender) { RefreshClick(Sender); }
};

extern TIBPEtherRuleForm* IBPEtherRuleForm;
