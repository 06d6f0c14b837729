#pragma once
// The MLD snooping router ports.
#include "forms/l2/SnoopingRouterPortsFormBase.h"

class TMLDRouterProtsForm : public TRouterPortsForm {
public:
    explicit TMLDRouterProtsForm(TComponent* AOwner);
};

extern TMLDRouterProtsForm* MLDRouterProtsForm;
