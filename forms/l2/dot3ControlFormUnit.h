#pragma once
// The MAC control functions each interface supports and its count of
// received unknown MAC control opcodes.
#include "forms/l2/dot3FormBase.h"

#include <array>

class Tdot3ControlForm : public Tdot3FormBase {
public:
    explicit Tdot3ControlForm(TComponent* AOwner);

    TLabel* Label1;
    // CheckBox1 to CheckBox8, one per bit of the first octet; only the
    // first (pause) is shown.
    std::array<TCheckBox*, 8> CheckBoxes{};

protected:
    void BindMain(KvSNMPRequest2Edits* request) override;
    void AfterMainRead() override;
    void ResetControls() override;
};

extern Tdot3ControlForm* dot3ControlForm;
