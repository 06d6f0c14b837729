#pragma once
// DHCP relay option 61 defaults: state, the default mode and the relay IP,
// which is written only while the default mode relays.
#include "forms/l3sys/DHCPRelayOptionFormBase.h"

class TDHCPRelayOption61Form : public TDHCPRelayOptionFormBase {
public:
    explicit TDHCPRelayOption61Form(TComponent* AOwner);

    TComboBox* ComboBoxState;
    TComboBox* ComboBoxDefaultMode;
    TEdit* EditRelayIP;

    void ComboBoxDefaultModeChange(TObject* Sender);

protected:
    void ControlChange() override { ComboBoxDefaultModeChange(nullptr); }
};
