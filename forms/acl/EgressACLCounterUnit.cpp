/*
 * Hands the egress counter table and a 626 by 437 size to the shared counter form, then names it.
 */
#include "forms/acl/EgressACLCounterUnit.h"

#include "mibdefs/Oid_egressacl.h"

TEgressACLCounterForm* EgressACLCounterForm = nullptr;

TEgressACLCounterForm::TEgressACLCounterForm(TComponent* AOwner)
    : TAclCounterForm(AOwner, EgressACLCounterVarDefs, 626, 437) {
    SetName("EgressACLCounterForm");
    SetCaption("Egress ACL Counter");
}
