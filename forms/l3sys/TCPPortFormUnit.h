#pragma once
// Telnet and web servers: their states and TCP ports, each written only
// while its box is ticked.
#include "forms/FeatureFrame.h"
#include "forms/SettingsForm.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TTCPWEBForm : public TForm {
public:
    explicit TTCPWEBForm(TComponent* AOwner);

    TCheckBox* CheckBox1;
    TComboBox* TCPcbx;
    TCheckBox* CheckBox2;
    TEdit* TCPPortEdit;
    TCheckBox* CheckBox3;
    TComboBox* WEBcbx;
    TCheckBox* CheckBox4;
    TEdit* WebPortEdit;
    TButton* GetButton;
    TButton* SetButton;
    TButton* ClearButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    TFeatureFrame Frame{this};
    TSettingsShape Shape{this};
    KvSNMPRequest2Edits* Request() const { return FRequest; }

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void ClearButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void TCPcbxChange(TObject* Sender);
    void WEBcbxChange(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

private:
    void SetCheckedTelnetWeb();
    // A disabled server's port is emptied and left unwritten.
    void FollowState(TComboBox* state, TEdit* port, TCheckBox* box);

    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TTCPWEBForm* TCPWEBForm;
