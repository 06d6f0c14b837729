#pragma once
// Kerbis CPU protection: rising and falling CPU-utilisation thresholds, the
// mode and the alarm state, each written alone while its box is ticked, and
// the engine's current state. A lowered falling threshold goes out before
// the rising one, so the two never cross on the switch.
#include "forms/FeatureFrame.h"
#include "forms/SettingsForm.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <cstdint>

class KvSNMPRequest2Edits;

class TKerbisCtrlForm : public TForm {
public:
    explicit TKerbisCtrlForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};
    TSettingsShape Shape{this};

    TCheckBox* ckRising;
    TEdit* edtRising;
    TCheckBox* ckFalling;
    TEdit* edtFalling;
    TCheckBox* ckMode;
    TComboBox* cbxMode;
    TCheckBox* ckAlarm;
    TComboBox* cbxAlarm;
    TComboBox* cbxCurrentState;
    TLabel* lbFalling; // the falling threshold as last read, hidden
    TButton* btnCheckAll;
    TButton* btnClearCheck;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnClose;
    TStatusBar* stbStatus = nullptr;

    KvSNMPRequest2Edits* Request = nullptr;
    uint8_t Lowered = 0; // 1 while a write lowers the falling threshold

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void btnCheckAllClick(TObject* Sender);
    void btnClearCheckClick(TObject* Sender);
    void ChangeSetState(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

private:
    bool ValidateKerbisThresholds();
    void SendCheckedOneByOne();
};

extern TKerbisCtrlForm* KerbisCtrlForm;
