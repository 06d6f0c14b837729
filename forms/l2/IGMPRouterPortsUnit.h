#pragma once
// The IGMP snooping router ports.
#include "forms/l2/SnoopingRouterPortsFormBase.h"

class TIGMPRouterPortsForm : public TRouterPortsForm {
public:
    explicit TIGMPRouterPortsForm(TComponent* AOwner);
};

extern TIGMPRouterPortsForm* IGMPRouterPortsForm;
