/*
 * Configures LLDP per port: the administrative state, notification, and which basic management
 * TLVs are sent. The shared TLV window gets this table's shape, a request that shows the TLV octet
 * as names, and the dialog of check boxes. When the request prepares a Set, the window turns the
 * combos and names back into variables.
 */
#include "forms/l2/LLDPPortConfigTable.h"

#include "forms/l2/lldpportconfigedit.h"
#include "mibdefs/Oid_lldp.h"

TLLDPPortConfigForm* LLDPPortConfigForm = nullptr;

const TLLDPBitName LLDPBasicTLVNames[4] = {{0x80, "Port Description"},
                                           {0x40, "System Name"},
                                           {0x20, "System Description"},
                                           {0x10, "System Capabilities"}};

namespace {

// The TLV column is at index 3, after the port, admin state and notification columns, and
// StateCombos adds the two combos to the editor; "Set" captions the write button and "StopButton"
// names the stop button.
const TLLDPTLVConfigShape WindowShape{
    "LLDPPortConfigForm", 699, 533, LLDPPortConfigVarDefs, 3, true, LLDPBasicTLVNames, "Set", "StopButton"};

// The window the menu opened; a request of a window opened otherwise finds
// its own.
TLLDPPortConfigForm* WindowOf(KvSNMPRequest2Edits* request) {
    // The menu's window is checked first, even when the request belongs to another instance of
    // this window.
    if (LLDPPortConfigForm) return LLDPPortConfigForm;
    return dynamic_cast<TLLDPPortConfigForm*>(request->Owner.Get());
}

} // namespace

// For example, "A0" becomes " Port Description,System Description".
void NewRequest2Edits::TransformRow() {
    KvSNMPVar* tlv = Request.VarList.GetVar(WindowShape.TLVIndex);
    tlv->Value = DecodeBitNames(tlv->Value, WindowShape.Names);
}

// Without a window, only the base preparation runs, and no combo texts or names are encoded.
void NewRequest2Edits::PrepareSet() {
    if (TLLDPPortConfigForm* window = WindowOf(this))
        window->PrepareTLVSet(this);
    else
        KvSNMPRequest2Edits::PrepareSet();
}

TLLDPPortConfigForm::TLLDPPortConfigForm(TComponent* AOwner) : TLLDPTLVConfigFormBase(AOwner, WindowShape) {}

KvSNMPRequest2Edits* TLLDPPortConfigForm::CreateRequest() {
    return Frame.AddRequest<NewRequest2Edits>(WindowShape.Defs, MVT_UMV, 1);
}

TForm* TLLDPPortConfigForm::CreateDialog() {
    LLDPPortConfigurationForm = Create<TLLDPPortConfigurationForm>(this);
    return LLDPPortConfigurationForm;
}
