/*
 * Builds the counter window over ACLCounterFormVarDefs at width 620 and height 442, with its name
 * and caption.
 */
#include "forms/acl/ACLCounterUnit.h"

#include "mibdefs/Oid_acl.h"

TACLCounterForm* ACLCounterForm = nullptr;

TACLCounterForm::TACLCounterForm(TComponent* AOwner)
    : TAclCounterForm(AOwner, ACLCounterFormVarDefs, 620, 442) {
    SetName("ACLCounterForm");
    SetCaption("ACL Counter  Form");
}
