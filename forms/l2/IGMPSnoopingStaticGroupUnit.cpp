/*
 * Gives the shared snooping static group window its IGMP settings, including the dotted IPv4 check
 * and its two error texts, and sends list clicks to the base's selection step.
 */
#include "forms/l2/IGMPSnoopingStaticGroupUnit.h"

#include "forms/l2/SnoopingAddressChecks.h"
#include "mibdefs/Oid_igmpsnooping.h"

TIGMPSnoopingStaticGroupForm* IGMPSnoopingStaticGroupForm = nullptr;

namespace {

// The IGMP settings are handed to the base window whole: form name, caption, MIB definitions, list
// name, column titles, format and address check.
const TSnoopingStaticGroupKind IgmpKind{
    {"IGMPSnoopingStaticGroupForm", "IGMP Snooping Static Group Table", IGMPSnoopingStaticGroupVarDefs, 667,
     432},
    "LV_IGMPStaticGroupEntry",
    "VLAN ID",
    "IP Address",
    "%s{l16}",
    IsDottedIPv4Text,
    "Multicast Group IP Address need to input.",
    "IP Address in not valid.",
    true,
};

} // namespace

TIGMPSnoopingStaticGroupForm::TIGMPSnoopingStaticGroupForm(TComponent* AOwner)
    : TSnoopingStaticGroupForm(AOwner, IgmpKind) {
    // A click on the list only re-runs the base's selection step.
    ListView1->OnClick = [this](TObject* s) { LV_IGMPStaticGroupEntryClick(s); };
}

void TIGMPSnoopingStaticGroupForm::LV_IGMPStaticGroupEntryClick(TObject*) {
    ListSelectionChanged();
}
