/*
 * Fits the shared learned-table window to the MLD forwarding table, read with MVT_UMV. It shows
 * three fields: source and group address, each with a format string, and the VLAN ID without one.
 * It also has one port tab, Member Ports.
 */
#include "forms/l2/MLDSnoopingForwardingUnit.h"

#include "mibdefs/Oid_igmpsnooping.h"

TMLDSnoopingForwardingTableForm* MLDSnoopingForwardingTableForm = nullptr;

namespace {

const TLearnedTableKind MldForwarding{{"MLDSnoopingForwardingTableForm", "MLD Snooping Forwarding Table",
                                       MLDSnoopingForwardingTableVarDefs, 621, 411},
                                      MVT_UMV,
                                      true,
                                      250,
                                      {{1, "edtIPAddress", "Source  Address", "%s{l32}"},
                                       {2, "edtMAC", "Group Address", "%s{l32}"},
                                       {0, "stVID", "VLAN ID", nullptr}},
                                      {{3, "Member Ports"}}};

} // namespace

TMLDSnoopingForwardingTableForm::TMLDSnoopingForwardingTableForm(TComponent* AOwner)
    : TLearnedTableForm(AOwner, MldForwarding) {}
