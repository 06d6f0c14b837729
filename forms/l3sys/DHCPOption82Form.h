#pragma once
// DHCP relay agent information option 82: state, check state, policy and the
// remote ID, whose content is written only with a user-defined type.
#include "forms/l3sys/DHCPRelayOptionFormBase.h"

class TDHCPOption82Form : public TDHCPRelayOptionFormBase {
public:
    explicit TDHCPOption82Form(TComponent* AOwner);

    TComboBox* ComboBoxState;
    TComboBox* ComboBoxCheckState;
    TComboBox* ComboBoxPolicy;
    TComboBox* ComboBoxRemoteID;
    TEdit* EditContent;

    void ComboBoxRemoteIDChange(TObject* Sender);

protected:
    void ControlChange() override { ComboBoxRemoteIDChange(nullptr); }
};
