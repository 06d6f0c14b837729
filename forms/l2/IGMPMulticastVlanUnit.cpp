/*
 * Gives the shared multicast VLAN window its IGMP kind: window name, caption, variable table, four
 * port tab titles, the "State" label and two set flags.
 */
#include "forms/l2/IGMPMulticastVlanUnit.h"

#include "mibdefs/Oid_igmpsnooping.h"

TIGMPMulticastVlanForm* IGMPMulticastVlanForm = nullptr;

namespace {

const TMulticastVlanKind IgmpKind{
    {"IGMPMulticastVlanForm", "IGMP Multicast VLAN Table", IGMPMulticastVlanVarDefs, 736, 567},
    {"Source Ports", "Member Ports", "Tag Member Ports", "Untagged Source Ports"},
    "State",
    true,
    true,
};

} // namespace

TIGMPMulticastVlanForm::TIGMPMulticastVlanForm(TComponent* AOwner) : TMulticastVlanForm(AOwner, IgmpKind) {}
