#pragma once
// The PIM-SM register timers. The probe time must stay below half the
// suppression time on the switch at every moment, so the two are written one
// at a time, in the order the switch's current suppression time allows.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TPIMmgmtInform : public TForm {
public:
    explicit TPIMmgmtInform(TComponent* AOwner);

    TEdit* ProtimeEdit;
    TEdit* SuptimeEdit;
    TButton* GetButton;
    TButton* SetButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TFeatureFrame Frame;

    void FormCreate(TObject* Sender);
    void GetButtoClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void WriteRegisterTimes();
};

enum TPimVar { PimProbe, PimSuppression };

extern TPIMmgmtInform* PIMmgmtInform;
