/*
 * Declares a counter window that adds only a constructor to the shared ACL counter form.
 */
#pragma once
// The egress ACL counters.
#include "forms/acl/AclCounterForm.h"

class TEgressACLCounterForm : public TAclCounterForm {
public:
    explicit TEgressACLCounterForm(TComponent* AOwner);
};

extern TEgressACLCounterForm* EgressACLCounterForm;
