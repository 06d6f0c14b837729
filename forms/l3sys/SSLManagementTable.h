#pragma once
// SSL settings: the service state, the session cache time-out and the four
// cipher suites. The suites travel as one BITS octet held in a hidden edit;
// its high nibble is shown as four enabled/disabled combo boxes.
#include "forms/FeatureFrame.h"
#include "forms/SettingsForm.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class KvSNMPRequest2Edits;

class TSSLManagementForm : public TForm {
public:
    explicit TSSLManagementForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};
    TSettingsShape Shape{this};

    TComboBox* cbxSSLVersion;
    TEdit* edtCacheTimeOut;
    TEdit* edtciphersuites;
    TComboBox* cbxciphersuites1;
    TComboBox* cbxciphersuites2;
    TComboBox* cbxciphersuites3;
    TComboBox* cbxciphersuites4;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btn1;
    TStatusBar* StatusBar1 = nullptr;

    KvSNMPRequest2Edits* Request = nullptr;

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btn1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // The four combo boxes as one upper-case hex digit (suite 1 is bit 8).
    std::string CipherSuitesToText() const;
    // The first digit of a two-digit octet text to the combo boxes; any
    // other length changes nothing.
    void TextToCipherSuites();
    void HexDigitToCipherCombos(char digit);
};

extern TSSLManagementForm* SSLManagementForm;
