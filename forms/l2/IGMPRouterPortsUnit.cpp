/*
 * Opens the shared router ports window with its IGMP name, caption, variable table and MVT_FMV
 * request mode, plus one set flag.
 */
#include "forms/l2/IGMPRouterPortsUnit.h"

#include "mibdefs/Oid_igmpsnooping.h"

TIGMPRouterPortsForm* IGMPRouterPortsForm = nullptr;

namespace {

const TRouterPortsKind IgmpKind{
    {"IGMPRouterPortsForm", "IGMP Router ports", IGMPRouterPortsVarDefs, 655, 395}, MVT_FMV, true};

} // namespace

TIGMPRouterPortsForm::TIGMPRouterPortsForm(TComponent* AOwner) : TRouterPortsForm(AOwner, IgmpKind) {}
