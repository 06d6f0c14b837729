#pragma once
// LLDP port configuration: per port the administrative state, notification
// and the four basic management TLVs, the TLVs edited by name.
#include "forms/RowTransformRequest.h"
#include "forms/l2/LLDPTLVConfigFormBase.h"

// Basic TLV names by mask, in display and dialog order.
extern const TLLDPBitName LLDPBasicTLVNames[4];

// Shows the TLV octet as names and writes names back as the octet.
class NewRequest2Edits : public TRowTransformRequest {
public:
    using TRowTransformRequest::TRowTransformRequest;
    void PrepareSet() override;

protected:
    void TransformRow() override;
};

class TLLDPPortConfigForm : public TLLDPTLVConfigFormBase {
public:
    explicit TLLDPPortConfigForm(TComponent* AOwner);

protected:
    KvSNMPRequest2Edits* CreateRequest() override;
    TForm* CreateDialog() override;
};

// The open window, set by the menu command while it is shown.
extern TLLDPPortConfigForm* LLDPPortConfigForm;
