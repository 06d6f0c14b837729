/*
 * Fits the shared static-group window to MLD. It sets the list name, the address labels and
 * format, and the IsHexIPv6Text check with its messages for a missing or invalid address.
 */
#include "forms/l2/MLDSnoopingStaticGroupUnit.h"

#include "forms/l2/SnoopingAddressChecks.h"
#include "mibdefs/Oid_igmpsnooping.h"

TMLDSnoopingStaticGroupForm* MLDSnoopingStaticGroupForm = nullptr;

namespace {

const TSnoopingStaticGroupKind MldKind{
    {"MLDSnoopingStaticGroupForm", "MLD Snooping Static Group Table", MLDSnoopingStaticGroupVarDefs, 783,
     464},
    "LV_MLDStaticGroupEntry",
    "Group IPv6 Address",
    "Multicast Group IP Address",
    "%s{l32}",
    IsHexIPv6Text,
    "Group IPv6 Address need to input.",
    "IPv6 Address in not valid.",
    false,
};

} // namespace

TMLDSnoopingStaticGroupForm::TMLDSnoopingStaticGroupForm(TComponent* AOwner)
    : TSnoopingStaticGroupForm(AOwner, MldKind) {
    // Assigned after the base constructor has run, so it replaces any OnClick the base gave
    // ListView1.
    ListView1->OnClick = [this](TObject* s) { LV_MLDStaticGroupEntryClick(s); };
}

void TMLDSnoopingStaticGroupForm::LV_MLDStaticGroupEntryClick(TObject*) {
    ListSelectionChanged();
}
