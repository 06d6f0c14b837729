#include "forms/l2/MLDMulticastVlanUnit.h"

#include "mibdefs/Oid_igmpsnooping.h"

TmldMulticastVlanForm* mldMulticastVlanForm = nullptr;

namespace {

const TMulticastVlanKind MldKind{
    {"mldMulticastVlanForm", "mld Multicast VLAN Table", MldMulticastVlanVarDefs, 734, 519},
    // The port tabs are captioned as in the IGMP window; only the table's
    // column labels are in the singular.
    {"Source Ports", "Member Ports", "Tag Member Ports", "Untagged Source Ports"},
    "VLAN State",
    false,
    false,
};

} // namespace

TmldMulticastVlanForm::TmldMulticastVlanForm(TComponent* AOwner) : TMulticastVlanForm(AOwner, MldKind) {}
