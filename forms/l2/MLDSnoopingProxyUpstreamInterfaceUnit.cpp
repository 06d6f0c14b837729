/*
 * Fits the shared proxy upstream interface window to MLD: its form name, caption, MLD table and
 * 682 by 448 size, a plain "%s" format, and the kind's flag false.
 */
#include "forms/l2/MLDSnoopingProxyUpstreamInterfaceUnit.h"

#include "mibdefs/Oid_mcastproxy.h"

TMLDSnoopingProxyUpstreamInterfaceForm* MLDSnoopingProxyUpstreamInterfaceForm = nullptr;

namespace {

const TProxyUpstreamKind MldKind{{"MLDSnoopingProxyUpstreamInterfaceForm",
                                  "MLD Proxy Upstream Interface Table",
                                  MLDSnoopingProxyUpstreamInterfaceVarDefs, 682, 448},
                                 "%s",
                                 false};

} // namespace

TMLDSnoopingProxyUpstreamInterfaceForm::TMLDSnoopingProxyUpstreamInterfaceForm(TComponent* AOwner)
    : TProxyUpstreamInterfaceForm(AOwner, MldKind) {}
