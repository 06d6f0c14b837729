#pragma once
// LLDP-Dot3 port configuration: per port the four 802.3 organisationally
// specific TLVs, edited by name.
#include "forms/RowTransformRequest.h"
#include "forms/l2/LLDPTLVConfigFormBase.h"

// 802.3 TLV names by mask, in display and dialog order.
extern const TLLDPBitName LLDPDot3TLVNames[4];

class LLDPDot3PortConfigNewRequest2Edits : public TRowTransformRequest {
public:
    using TRowTransformRequest::TRowTransformRequest;
    void PrepareSet() override;

protected:
    void TransformRow() override;
};

class TLLDPDot3PortConfigForm : public TLLDPTLVConfigFormBase {
public:
    explicit TLLDPDot3PortConfigForm(TComponent* AOwner);

protected:
    KvSNMPRequest2Edits* CreateRequest() override;
    TForm* CreateDialog() override;
};

// The open window, set by the menu command while it is shown.
extern TLLDPDot3PortConfigForm* LLDPDot3PortConfigForm;
