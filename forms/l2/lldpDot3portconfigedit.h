/*
 * Names the four check boxes, which are filled from the base's Boxes, and overrides WindowTLVsEdit
 * so the base can reach the window's TLVs edit.
 */
#pragma once
// The 802.3 TLV dialog of the LLDP-Dot3 port configuration window.
#include "forms/l2/LLDPTLVDialogBase.h"

class TLLDPDot3PortConfigurationForm : public TLLDPTLVDialogBase {
public:
    explicit TLLDPDot3PortConfigurationForm(TComponent* AOwner);
    ~TLLDPDot3PortConfigurationForm() override;
    TCheckBox* macPhyConfigStatuscbx;
    TCheckBox* powerViaMDIcbx;
    TCheckBox* linkAggregationcbx;
    TCheckBox* maxFrameSizecbx;

protected:
    TEdit* WindowTLVsEdit() const override;
};

extern TLLDPDot3PortConfigurationForm* LLDPDot3PortConfigurationForm;
