/*
 * Opens the shared learned-table window for IGMP forwarding. It shows a VLAN ID field with no
 * format and two address fields formatted "%s{l32}", and column 3 becomes a "Member Ports" tab.
 */
#include "forms/l2/IGMPSnoopingForwardingUnit.h"

#include "mibdefs/Oid_igmpsnooping.h"

TIGMPSnoopingForwardingForm* IGMPSnoopingForwardingForm = nullptr;

namespace {

const TLearnedTableKind IgmpForwarding{
    {"IGMPSnoopingForwardingForm", "IGMP Snooping Forwarding Table", IGMPSnoopingForwardingVarDefs, 639, 438},
    MVT_UMV,
    true,
    120,
    {{0, "stVID", "VLAN ID", nullptr},
     {1, "edtIPAddress", "Source Address", "%s{l32}"},
     {2, "edtMAC", "Group  Address", "%s{l32}"}},
    {{3, "Member Ports"}}};

} // namespace

TIGMPSnoopingForwardingForm::TIGMPSnoopingForwardingForm(TComponent* AOwner)
    : TLearnedTableForm(AOwner, IgmpForwarding) {}
