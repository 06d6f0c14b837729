#include "forms/l2/MLDMulticastVlanUnit.h"

#include "mibdefs/Oid_igmpsnooping.h"

TmldMulticastVlanForm* mldMulticastVlanForm = nullptr;

namespace {

const TMulticastVlanKind MldKind{
    {"mldMulticastVlanForm", "mld Multicast VLAN Table", MldMulticastVlanVarDefs, 734, 519},
    "VLAN State",
    false,
    false,
};

} // namespace

TmldMulticastVlanForm::TmldMulticastVlanForm(TComponent* AOwner) : TMulticastVlanForm(AOwner, MldKind) {}
