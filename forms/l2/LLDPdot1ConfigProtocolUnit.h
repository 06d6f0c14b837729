#pragma once
// Per port and entry, whether LLDP advertises the port's protocol identities.
#include "forms/l2/LLDPdot1ConfigFormBase.h"

class TLLDPConfigProtocolForm : public TLLDPDot1ConfigFormBase {
public:
    explicit TLLDPConfigProtocolForm(TComponent* AOwner);
};

extern TLLDPConfigProtocolForm* LLDPConfigProtocolForm;
