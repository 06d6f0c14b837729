/*
 * Gives the shared router-ports window its MLD form name, caption, table and 629 by 462 size.
 */
#include "forms/l2/MLDRouterPortsUnit.h"

#include "mibdefs/Oid_igmpsnooping.h"

TMLDRouterProtsForm* MLDRouterProtsForm = nullptr;

namespace {

const TRouterPortsKind MldKind{
    {"MLDRouterProtsForm", "MLD Route Ports VLAN Table", MLDRouterProtsVarDefs, 629, 462}, MVT_UMV, false};

} // namespace

TMLDRouterProtsForm::TMLDRouterProtsForm(TComponent* AOwner) : TRouterPortsForm(AOwner, MldKind) {}
