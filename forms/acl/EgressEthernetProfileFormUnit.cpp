#include "forms/acl/EgressEthernetProfileFormUnit.h"

#include "mibdefs/Oid_egressacl.h"

TEgressEthetnetProfileForm* EgressEthetnetProfileForm = nullptr;

namespace {

const TAclProfileDesign EgressEthernetDesign = {
    EgrssEthernetProfileRuleProfileNameVarDefs,
    740, 456, "Egress Ethetnet Profile Form",
    1, 2, 150,
    "BT_Get", "SetBtn", "AddBtn", "BT_Delete", "txtEntries", "Label3", "edtProfileID",
};

} // namespace

TEgressEthetnetProfileForm::TEgressEthetnetProfileForm(TComponent* AOwner)
    : TEthernetProfileForm(AOwner, EgressEthernetDesign, {3, 7, 8, 9, 5, 6, 1, -1, 10, 2, 4}, true) {}
