#include "forms/acl/EgressIPv6ProfileFormUnit.h"

#include "mibdefs/Oid_egressacl.h"

TEgressIPv6ProfileForm* EgressIPv6ProfileForm = nullptr;

namespace {

const TAclProfileDesign EgressIPv6Design = {
    EgressIPv6ProfileVarDefs,
    696, 495, "EgressIPv6ProfileForm",
    1, 2, 144,
    "GetButton", "EditButton", "AddButton", "DeleteButton", "Static", "Label3", "edtMaskID",
};

} // namespace

TEgressIPv6ProfileForm::TEgressIPv6ProfileForm(TComponent* AOwner)
    : TIPv6ProfileForm(AOwner, EgressIPv6Design, {3, -1, 4, 5, 6, 1, -1, 13, 2, 7, 9, 10, 11, 12, 8}, true) {}
