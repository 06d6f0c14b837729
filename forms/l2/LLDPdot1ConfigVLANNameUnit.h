#pragma once
// Per port and entry, whether LLDP advertises the port's VLAN names.
#include "forms/l2/LLDPdot1ConfigFormBase.h"

class TLLDPConfigVLANNameForm : public TLLDPDot1ConfigFormBase {
public:
    explicit TLLDPConfigVLANNameForm(TComponent* AOwner);
};

extern TLLDPConfigVLANNameForm* LLDPConfigVLANNameForm;
