#include "forms/l2/MLDMulticastVlanUnit.h"

#include "mibdefs/Oid_igmpsnooping.h"

TmldMulticastVlanForm* mldMulticastVlanForm = nullptr;

namespace {

const TMulticastVlanKind MldKind{
    {"mldMulticastVlanForm", "mld Multicast VLAN Table", MldMulticastVlanVarDefs, 734, 519},
    // The MLD window names its port lists in the singular.
    {"Source Port", "Member Port", "Tag Member Port", "Untagged Source Port"},
    "VLAN State",
    false,
    false,
};

} // namespace

TmldMulticastVlanForm::TmldMulticastVlanForm(TComponent* AOwner) : TMulticastVlanForm(AOwner, MldKind) {}
