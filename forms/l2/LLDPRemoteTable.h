#pragma once
// The neighbours LLDP has learned on each port, their capabilities by name.
#include "forms/RowTransformRequest.h"
#include "forms/l2/LLDPBitNames.h"
#include "forms/l2/LLDPNamesListFormBase.h"

// Remote system capability names by mask.
extern const TLLDPBitName LLDPRemoteCapabilityNames[8];

// Shows both capability columns as names.
class NewRequest2Edits3 : public TRowTransformRequest {
public:
    using TRowTransformRequest::TRowTransformRequest;

protected:
    void TransformRow() override;
};

class TLLDPRemoteForm : public TLLDPNamesListFormBase {
public:
    explicit TLLDPRemoteForm(TComponent* AOwner);

protected:
    KvSNMPRequest2Edits* CreateRequest() override;
};

extern TLLDPRemoteForm* LLDPRemoteForm;
