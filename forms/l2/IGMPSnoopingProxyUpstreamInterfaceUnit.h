#pragma once
// The IGMP proxy upstream interface: an IPv4 report source address.
#include "forms/l2/ProxyUpstreamInterfaceFormBase.h"

class TIGMPSnoopingProxyUpstreamInterfaceForm : public TProxyUpstreamInterfaceForm {
public:
    explicit TIGMPSnoopingProxyUpstreamInterfaceForm(TComponent* AOwner);
};

extern TIGMPSnoopingProxyUpstreamInterfaceForm* IGMPSnoopingProxyUpstreamInterfaceForm;
