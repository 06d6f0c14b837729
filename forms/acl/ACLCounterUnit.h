/*
 * A counter window subclass that takes only an owner, plus its global instance pointer.
 */
#pragma once
// The ingress ACL counters.
#include "forms/acl/AclCounterForm.h"

class TACLCounterForm : public TAclCounterForm {
public:
    explicit TACLCounterForm(TComponent* AOwner);
};

extern TACLCounterForm* ACLCounterForm;
