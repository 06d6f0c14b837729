#pragma once
// The MLD snooping multicast VLANs: an IPv6 replacement source address.
#include "forms/l2/SnoopingMulticastVlanFormBase.h"

class TmldMulticastVlanForm : public TMulticastVlanForm {
public:
    explicit TmldMulticastVlanForm(TComponent* AOwner);
};

extern TmldMulticastVlanForm* mldMulticastVlanForm;
