/*
 * Egress Ethernet profile window: the shared Ethernet profile form built from a design record that
 * gives the table, a 740 by 456 size, the caption and the control names, plus a map from profile
 * fields to table columns; the constructor then checks those columns against their headings.
 */
#include "forms/acl/EgressEthernetProfileFormUnit.h"

#include "forms/ColumnNames.h"
#include "mibdefs/Oid_egressacl.h"

TEgressEthetnetProfileForm* EgressEthetnetProfileForm = nullptr;

namespace {

const TAclProfileDesign EgressEthernetDesign = {
    EgrssEthernetProfileRuleProfileNameVarDefs,
    740,
    456,
    "Egress Ethetnet Profile Form",
    1,
    2,
    150,
    "BT_Get",
    "SetBtn",
    "AddBtn",
    "BT_Delete",
    "txtEntries",
    "Label3",
    "edtProfileID",
};
// Column index for each profile field, given to the base form and reused below for the headings,
// so both name the same columns.
constexpr TEthernetProfileForm::TVars Vars{3, 7, 8, 9, 5, 6, 1, -1, 10, 2, 4};
constexpr TColumnName Columns[] = {{Vars.Vlan, "VLAN"},
                                   {Vars.MaskState, "MAC Address Mask State"},
                                   {Vars.Src, "Source MAC Address Mask"},
                                   {Vars.Dst, "Destination MAC Address Mask"},
                                   {Vars.P8021, "802.1p"},
                                   {Vars.EthType, "Ethernet Type"},
                                   {Vars.RowStatus, "Row Status"},
                                   {Vars.Entries, "Unused Rule Entries"},
                                   {Vars.Name, "Profile Name"},
                                   {Vars.VlanMask, "VLAN Mask"}};

} // namespace

TEgressEthetnetProfileForm::TEgressEthetnetProfileForm(TComponent* AOwner)
    : TEthernetProfileForm(AOwner, EgressEthernetDesign, Vars, true) {
    ExpectColumns(EgressEthernetDesign.Table, Columns);
}
