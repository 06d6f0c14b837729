#pragma once
// The MLD proxy upstream interface: an IPv6 report source address.
#include "forms/l2/ProxyUpstreamInterfaceFormBase.h"

class TMLDSnoopingProxyUpstreamInterfaceForm : public TProxyUpstreamInterfaceForm {
public:
    explicit TMLDSnoopingProxyUpstreamInterfaceForm(TComponent* AOwner);
};

extern TMLDSnoopingProxyUpstreamInterfaceForm* MLDSnoopingProxyUpstreamInterfaceForm;
