/*
 * Egress IPv6 profile window: the shared IPv6 profile form built from a design record that gives
 * the table EgressIPv6ProfileVarDefs, a 696 by 495 size, the caption and the names of its buttons,
 * entry counter and ID edit. A map from profile fields to columns goes with it, and the
 * constructor checks those columns against their headings.
 */
#include "forms/acl/EgressIPv6ProfileFormUnit.h"

#include "forms/ColumnNames.h"
#include "mibdefs/Oid_egressacl.h"

TEgressIPv6ProfileForm* EgressIPv6ProfileForm = nullptr;

namespace {

const TAclProfileDesign EgressIPv6Design = {
    EgressIPv6ProfileVarDefs,
    696,
    495,
    "EgressIPv6ProfileForm",
    1,
    2,
    144,
    "GetButton",
    "EditButton",
    "AddButton",
    "DeleteButton",
    "Static",
    "Label3",
    "edtMaskID",
};
// Column index for each profile field; the base form and the heading list below both read it, so a
// column renumbered here moves in both.
constexpr TIPv6ProfileForm::TVars Vars{3, -1, 4, 5, 6, 1, -1, 13, 2, 7, 9, 10, 11, 12, 8};
constexpr TColumnName Columns[] = {{Vars.Class, "Class"},
                                   {Vars.MaskState, "IPv6 Address Mask State"},
                                   {Vars.Src, "Source IPv6 Mask"},
                                   {Vars.Dst, "Destination IPv6 Mask"},
                                   {Vars.RowStatus, "Row Status"},
                                   {Vars.Entries, "Unused Rule Entries"},
                                   {Vars.Name, "Profile Name"},
                                   {Vars.ProtoType, "Protocol Type"},
                                   {Vars.TcpOption, "TCP Option"},
                                   {Vars.UdpOption, "UDP Option"},
                                   {Vars.SrcPort, "TCP/UDP Source Port Mask"},
                                   {Vars.DstPort, "TCP/UDP Destination Port Mask"},
                                   {Vars.Icmp, "ICMP Option"}};

} // namespace

TEgressIPv6ProfileForm::TEgressIPv6ProfileForm(TComponent* AOwner)
    : TIPv6ProfileForm(AOwner, EgressIPv6Design, Vars, true) {
    ExpectColumns(EgressIPv6Design.Table, Columns);
}
