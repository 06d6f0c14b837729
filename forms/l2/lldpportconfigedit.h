#pragma once
// The basic TLV dialog of the LLDP port configuration window.
#include "forms/l2/LLDPTLVDialogBase.h"

class TLLDPPortConfigurationForm : public TLLDPTLVDialogBase {
public:
    explicit TLLDPPortConfigurationForm(TComponent* AOwner);
    ~TLLDPPortConfigurationForm() override;
    TCheckBox* portDescCBX;
    TCheckBox* sysNameCBX;
    TCheckBox* sysDescCBX;
    TCheckBox* sysCapCBX;

protected:
    TEdit* WindowTLVsEdit() const override;
};

extern TLLDPPortConfigurationForm* LLDPPortConfigurationForm;
