#pragma once
// Per port and entry, whether LLDP advertises the port's protocol VLANs.
#include "forms/l2/LLDPdot1ConfigFormBase.h"

class TLLDPConfigProtocolVLANForm : public TLLDPDot1ConfigFormBase {
public:
    explicit TLLDPConfigProtocolVLANForm(TComponent* AOwner);
};

extern TLLDPConfigProtocolVLANForm* LLDPConfigProtocolVLANForm;
