/*
 * Exposes the request and the last capacity text read-only, while the frame and the settings shape
 * lay out and drive the window; FormCreate must run before the buttons act.
 */
#pragma once
// The switch's clock (a DateAndTime), the time sources it supports and
// whether the clock is reset on reboot.
#include "forms/FeatureFrame.h"
#include "forms/SettingsForm.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class TCurrentTimeForm : public TForm {
public:
    explicit TCurrentTimeForm(TComponent* AOwner);

    // Hidden holder of the raw capacity value the request reads.
    TStaticText* tempText;
    TEdit* timecapacityEdit;
    TEdit* currentclockEdit;
    TComboBox* cbxReset;
    TButton* GetButton;
    TButton* SetButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    TFeatureFrame Frame{this};
    TSettingsShape Shape{this};
    // Null before FormCreate and after FormClose.
    KvSNMPRequest2Edits* Request() const { return FRequest; }
    // Empty until a read brings a non-empty capacity caption.
    const std::string& CapacityText() const { return FCapacityText; }

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ShowTimeCapacity();

    KvSNMPRequest2Edits* FRequest = nullptr;
    std::string FCapacityText;
};

extern TCurrentTimeForm* CurrentTimeForm;
