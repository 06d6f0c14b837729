/*
 * TLV check box dialog for the Dot3 port configuration window. The shape gives its size, caption,
 * TLV names and four check box names, and the constructor takes the base's Boxes into named
 * members in that same order.
 */
#include "forms/l2/lldpDot3portconfigedit.h"

#include "forms/l2/LLDPDot3PortConfigTable.h"

TLLDPDot3PortConfigurationForm* LLDPDot3PortConfigurationForm = nullptr;

namespace {

const TLLDPTLVDialogShape Shape{
    "LLDPDot3PortConfigurationForm",
    295,
    191,
    "LLDP Dot3 Port Configuration Table Setting: ",
    LLDPDot3TLVNames,
    {"macPhyConfigStatuscbx", "powerViaMDIcbx", "linkAggregationcbx", "maxFrameSizecbx"},
    1};

} // namespace

TLLDPDot3PortConfigurationForm::TLLDPDot3PortConfigurationForm(TComponent* AOwner)
    : TLLDPTLVDialogBase(AOwner, Shape) {
    macPhyConfigStatuscbx = Boxes[0];
    powerViaMDIcbx = Boxes[1];
    linkAggregationcbx = Boxes[2];
    maxFrameSizecbx = Boxes[3];
}

TLLDPDot3PortConfigurationForm::~TLLDPDot3PortConfigurationForm() {
    // Clears the global only if it still names this dialog.
    if (LLDPDot3PortConfigurationForm == this) LLDPDot3PortConfigurationForm = nullptr;
}

TEdit* TLLDPDot3PortConfigurationForm::WindowTLVsEdit() const {
    // The global window comes first; otherwise the owner if it is that window type; otherwise
    // null.
    if (LLDPDot3PortConfigForm) return LLDPDot3PortConfigForm->TLVsEdit;
    auto* window = dynamic_cast<TLLDPDot3PortConfigForm*>(Owner());
    return window ? window->TLVsEdit : nullptr;
}
