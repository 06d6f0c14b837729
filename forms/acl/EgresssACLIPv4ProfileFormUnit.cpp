/*
 * Sets up the egress IPv4 profile window by handing the shared IP profile form a design record and
 * a variable map, then checking column names. The design names the egress IPv4 table and the
 * button, label and edit names the frame uses. Vars gives each field's variable number in that
 * table, and Columns gives the name expected for each numbered variable. ExpectColumns runs in the
 * constructor body, after the base has been built from the same design.
 */
#include "forms/acl/EgresssACLIPv4ProfileFormUnit.h"

#include "forms/ColumnNames.h"
#include "mibdefs/Oid_egressacl.h"

TEgressIPv4ProfileForm* EgressIPv4ProfileForm = nullptr;

namespace {

const TAclProfileDesign EgressIPv4Design = {
    EgressIPv4ProfileVarDefs,
    736,
    637,
    "Egress IPv4 Profile",
    1,
    2,
    160,
    "BT_Get",
    "SetBtn",
    "BT_Add",
    "BT_Delete",
    "txtEntries",
    "Label2",
    "edtProfileID",
};
// Each number from 1 to 21 appears exactly once and two members are -1. Those two -1 members have
// no entry in Columns, and no member is 0.
constexpr TIPProfileForm::TVars Vars{3,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15,
                                     16, 17, 18, 19, 20, 1, -1, -1, 21, 2,  4};
// Holds 21 entries, one for each variable that Vars maps to a column. Entries are keyed through
// Vars, so reordering the numbers in Vars moves each name along with its variable.
constexpr TColumnName Columns[] = {{Vars.Vlan, "VLAN"},
                                   {Vars.MaskState, "Address Mask State"},
                                   {Vars.Src, "Source IP Address Mask"},
                                   {Vars.Dst, "Destination IP Address Mask"},
                                   {Vars.Dscp, "DSCP"},
                                   {Vars.ProtoType, "Protocol Type"},
                                   {Vars.Icmp, "ICMP Option"},
                                   {Vars.Igmp, "IGMP Option"},
                                   {Vars.TcpOption, "TCP Optio"},
                                   {Vars.UdpOption, "UDP Optio"},
                                   {Vars.SrcPort, "TCP/UDP Source Port Mask"},
                                   {Vars.DstPort, "TCP/UDP Destination Port Mask"},
                                   {Vars.TcpFlag, "TCP Flag Bit"},
                                   {Vars.TcpFlagMask, "TCP Flag Bit Mask"},
                                   {Vars.ProOption, "Protocol ID Option"},
                                   {Vars.ProtoId, "Protocol ID"},
                                   {Vars.UserMask, "User Define Mask"},
                                   {Vars.RowStatus, "Row Status"},
                                   {Vars.Entries, "Unused Rule Entries"},
                                   {Vars.Name, "Profile Name"},
                                   {Vars.VlanMask, "VLAN Mask"}};

} // namespace

TEgressIPv4ProfileForm::TEgressIPv4ProfileForm(TComponent* AOwner)
    : TIPProfileForm(AOwner, EgressIPv4Design, Vars, true) {
    ExpectColumns(EgressIPv4Design.Table, Columns);
}
