#pragma once
// The local link aggregation state of each port, by name.
#include "forms/RowTransformRequest.h"
#include "forms/l2/LLDPBitNames.h"
#include "forms/l2/LLDPNamesListFormBase.h"

// Link aggregation status names by mask.
extern const TLLDPBitName LLDPLinkAggregationNames[2];

// Shows the aggregation state column as names.
class NewRequest2Edits1 : public TRowTransformRequest {
public:
    using TRowTransformRequest::TRowTransformRequest;

protected:
    void TransformRow() override;
};

class TLLDPDot3LinkAggForm : public TLLDPNamesListFormBase {
public:
    explicit TLLDPDot3LinkAggForm(TComponent* AOwner);

protected:
    KvSNMPRequest2Edits* CreateRequest() override;
};

extern TLLDPDot3LinkAggForm* LLDPDot3LinkAggForm;
