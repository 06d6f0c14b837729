#pragma once
// The switch's SMTP client and the test mail it can be asked to send.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TSMTPControlForm : public TForm {
public:
    explicit TSMTPControlForm(TComponent* AOwner);
    ~TSMTPControlForm() override;

    TScrollBox* ScrollBox1;
    TComboBox* CB_Status;
    TEdit* Ed_SourceAddress;
    TEdit* Ed_SourcePort;
    TEdit* Ed_SelfMailAddress;
    TEdit* ED_Subject;
    TEdit* Ed_Content;
    TComboBox* CB_SendTest;
    TComboBox* CB_SendTestStatus;
    TButton* Btn_Refresh;
    TButton* Btn_Set;
    TButton* Button1;
    TStatusBar* StatusBar1;

    TFeatureFrame Frame{this};
    KvSNMPRequest2Edits* Request() const { return FRequest; }

    void FormCreate(TObject* Sender);
    void Btn_RefreshClick(TObject* Sender);
    void Btn_SetClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    bool CheckSmtpServerFields();

private:
    // Sends the test mail after the user's confirmation; false when the
    // user declined (nothing written).
    bool SendTestMail();

    KvSNMPRequest2Edits* FRequest = nullptr;
};
