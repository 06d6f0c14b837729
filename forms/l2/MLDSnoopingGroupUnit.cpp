/*
 * Fits the learned-table window to the MLD group table, read with MVT_FMV, reusing the shared
 * GroupTableFields and GroupTablePortTabs.
 */
#include "forms/l2/MLDSnoopingGroupUnit.h"

#include "mibdefs/Oid_igmpsnooping.h"

TMLDSnoopingGroupForm* MLDSnoopingGroupForm = nullptr;

namespace {

const TLearnedTableKind MldGroup{
    {"MLDSnoopingGroupForm", "MLD Snooping Group Table", MLDSnoopingGroupVarDefs, 752, 446},
    MVT_FMV,
    false,
    250,
    GroupTableFields,
    GroupTablePortTabs};

} // namespace

TMLDSnoopingGroupForm::TMLDSnoopingGroupForm(TComponent* AOwner) : TLearnedTableForm(AOwner, MldGroup) {}
