#pragma once
// The pause administration and operation modes of each interface, its
// counts of received and sent pause frames, and the administration mode
// written back.
#include "forms/l2/dot3FormBase.h"

class Tdot3PauseForm : public Tdot3FormBase {
public:
    explicit Tdot3PauseForm(TComponent* AOwner);

    TEdit* edtIndex;
    TComboBox* cbxAdminMode;
    TButton* btnSet;
    TButton* btnStop;

    void btnSetClick(TObject* Sender);
    void btnStopClick(TObject* Sender);

protected:
    void BindMain(KvSNMPRequest2Edits* request) override;
    void AfterMainRead() override;
    void ResetControls() override;
    void RowChosen() override;
    void AfterRowClick() override;
};

extern Tdot3PauseForm* dot3PauseForm;
