/*
 * Declares the probe information window: the controls the constructor creates, a Frame and a Shape
 * built with the window itself, and FRequest, which is created in FormCreate and readable only
 * through Request().
 */
#pragma once
// The RMON probe's revisions, its fixed capability list and its reset
// control.
#include "forms/FeatureFrame.h"
#include "forms/SettingsForm.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class TProbeBasicInformationForm : public TForm {
public:
    explicit TProbeBasicInformationForm(TComponent* AOwner);

    TEdit* edtCap;
    TStaticText* stCap;
    TStaticText* stSoftware;
    TStaticText* stHardware;
    TComboBox* cbxReset;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    TFeatureFrame Frame{this};
    TSettingsShape Shape{this};
    KvSNMPRequest2Edits* Request() const { return FRequest; }

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ShowProbeCapabilities();

    // Null until FormCreate creates it, and set back to null by FormClose.
    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TProbeBasicInformationForm* ProbeBasicInformationForm;
// The capabilities the window lists, whatever the probe reports.
extern std::string ProbeCapabilitiesText;
