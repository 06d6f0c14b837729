/*
 * Opens the shared learned-table window for IGMP groups, using the common GroupTableFields and
 * GroupTablePortTabs with MVT_FMV and the flag false.
 */
#include "forms/l2/IGMPSnoopingGroupUnit.h"

#include "mibdefs/Oid_igmpsnooping.h"

TIGMPSnoopingGroupForm* IGMPSnoopingGroupForm = nullptr;

namespace {

const TLearnedTableKind IgmpGroup{
    {"IGMPSnoopingGroupForm", "IGMP Snooping Group Table", IGMPSnoopingGroupVarDefs, 644, 373},
    MVT_FMV,
    false,
    120,
    GroupTableFields,
    GroupTablePortTabs};

} // namespace

TIGMPSnoopingGroupForm::TIGMPSnoopingGroupForm(TComponent* AOwner) : TLearnedTableForm(AOwner, IgmpGroup) {}
