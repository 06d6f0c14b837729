#include "forms/acl/EgresssACLIPv4ProfileFormUnit.h"

#include "mibdefs/Oid_egressacl.h"

TEgressIPv4ProfileForm* EgressIPv4ProfileForm = nullptr;

namespace {

const TAclProfileDesign EgressIPv4Design = {
    EgressIPv4ProfileVarDefs,
    736, 637, "Egress IPv4 Profile",
    1, 2, 160,
    "BT_Get", "SetBtn", "BT_Add", "BT_Delete", "txtEntries", "Label2", "edtProfileID",
};

} // namespace

TEgressIPv4ProfileForm::TEgressIPv4ProfileForm(TComponent* AOwner)
    : TIPProfileForm(AOwner, EgressIPv4Design,
                     {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 1, -1, -1, 21, 2, 4}, true) {}
