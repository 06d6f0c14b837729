#pragma once
// The IGMP snooping multicast VLANs: an IPv4 replacement source address.
#include "forms/l2/SnoopingMulticastVlanFormBase.h"

class TIGMPMulticastVlanForm : public TMulticastVlanForm {
public:
    explicit TIGMPMulticastVlanForm(TComponent* AOwner);
};

extern TIGMPMulticastVlanForm* IGMPMulticastVlanForm;
