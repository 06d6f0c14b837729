/*
 * Opens the shared proxy upstream interface window with its IGMP name, caption and variable table.
 * Its field format is "%s{l16}", and one flag is set to true.
 */
#include "forms/l2/IGMPSnoopingProxyUpstreamInterfaceUnit.h"

#include "mibdefs/Oid_mcastproxy.h"

TIGMPSnoopingProxyUpstreamInterfaceForm* IGMPSnoopingProxyUpstreamInterfaceForm = nullptr;

namespace {

const TProxyUpstreamKind IgmpKind{{"IGMPSnoopingProxyUpstreamInterfaceForm",
                                   "IGMP Proxy Upstream Interface Table",
                                   IGMPSnoopingProxyUpstreamInterfaceVarDefs, 650, 439},
                                  "%s{l16}",
                                  true};

} // namespace

TIGMPSnoopingProxyUpstreamInterfaceForm::TIGMPSnoopingProxyUpstreamInterfaceForm(TComponent* AOwner)
    : TProxyUpstreamInterfaceForm(AOwner, IgmpKind) {}
