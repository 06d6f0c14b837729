/*
 * TLV check box dialog for the basic port configuration window. The shape gives its size, caption,
 * TLV names and the four check box names, and the constructor copies the base's Boxes into the
 * named members in that order.
 */
#include "forms/l2/lldpportconfigedit.h"

#include "forms/l2/LLDPPortConfigTable.h"

TLLDPPortConfigurationForm* LLDPPortConfigurationForm = nullptr;

namespace {

const TLLDPTLVDialogShape Shape{"LLDPPortConfigurationForm",
                                286,
                                180,
                                "Port Configuration Table Setting: ",
                                LLDPBasicTLVNames,
                                {"portDescCBX", "sysNameCBX", "sysDescCBX", "sysCapCBX"},
                                -1};

} // namespace

TLLDPPortConfigurationForm::TLLDPPortConfigurationForm(TComponent* AOwner)
    : TLLDPTLVDialogBase(AOwner, Shape) {
    portDescCBX = Boxes[0];
    sysNameCBX = Boxes[1];
    sysDescCBX = Boxes[2];
    sysCapCBX = Boxes[3];
}

TLLDPPortConfigurationForm::~TLLDPPortConfigurationForm() {
    // Clears the global only if it still names this dialog.
    if (LLDPPortConfigurationForm == this) LLDPPortConfigurationForm = nullptr;
}

TEdit* TLLDPPortConfigurationForm::WindowTLVsEdit() const {
    // The global window comes first, then the owner if it has that type; with neither, null is
    // returned.
    if (LLDPPortConfigForm) return LLDPPortConfigForm->TLVsEdit;
    auto* window = dynamic_cast<TLLDPPortConfigForm*>(Owner());
    return window ? window->TLVsEdit : nullptr;
}
