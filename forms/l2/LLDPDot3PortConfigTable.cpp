/*
 * Configures which 802.3 TLVs each port transmits. The shared TLV window gets this table's shape,
 * a request that shows the TLV octet as names, and the dialog of check boxes. When the request
 * prepares a Set, the window turns the edited names back into the octet.
 */
#include "forms/l2/LLDPDot3PortConfigTable.h"

#include "forms/l2/lldpDot3portconfigedit.h"
#include "mibdefs/Oid_lldp.h"

TLLDPDot3PortConfigForm* LLDPDot3PortConfigForm = nullptr;

const TLLDPBitName LLDPDot3TLVNames[4] = {
    {0x80, "macPhyConfigStatus"}, {0x40, "powerViaMDI"}, {0x20, "linkAggregation"}, {0x10, "maxFrameSize"}};

namespace {

// The TLV column is at index 1, with no state combos, so the editor shows only the port and the
// names; "Edit" captions the write button and "Button1" names the stop button.
const TLLDPTLVConfigShape WindowShape{"LLDPDot3PortConfigForm",  495,    497,
                                      LLDPDot3PortConfigVarDefs, 1,      false,
                                      LLDPDot3TLVNames,          "Edit", "Button1"};

// Returns the menu's open window if there is one, otherwise the request's owner when it is this
// window type, and otherwise null.
TLLDPDot3PortConfigForm* WindowOf(KvSNMPRequest2Edits* request) {
    if (LLDPDot3PortConfigForm) return LLDPDot3PortConfigForm;
    return dynamic_cast<TLLDPDot3PortConfigForm*>(request->Owner.Get());
}

} // namespace

// For example, "90" becomes " macPhyConfigStatus,maxFrameSize".
void LLDPDot3PortConfigNewRequest2Edits::TransformRow() {
    KvSNMPVar* tlv = Request.VarList.GetVar(WindowShape.TLVIndex);
    tlv->Value = DecodeBitNames(tlv->Value, WindowShape.Names);
}

// Without a window, only the base preparation runs, and no names are encoded back into the octet.
void LLDPDot3PortConfigNewRequest2Edits::PrepareSet() {
    if (TLLDPDot3PortConfigForm* window = WindowOf(this))
        window->PrepareTLVSet(this);
    else
        KvSNMPRequest2Edits::PrepareSet();
}

TLLDPDot3PortConfigForm::TLLDPDot3PortConfigForm(TComponent* AOwner)
    : TLLDPTLVConfigFormBase(AOwner, WindowShape) {}

KvSNMPRequest2Edits* TLLDPDot3PortConfigForm::CreateRequest() {
    return Frame.AddRequest<LLDPDot3PortConfigNewRequest2Edits>(WindowShape.Defs, MVT_UMV, 1);
}

TForm* TLLDPDot3PortConfigForm::CreateDialog() {
    LLDPDot3PortConfigurationForm = Create<TLLDPDot3PortConfigurationForm>(this);
    return LLDPDot3PortConfigurationForm;
}
