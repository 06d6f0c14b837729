#pragma once
// Port security, system-wide: the trap and log state and the learned-address
// limit of the whole switch (65535 for no limit).
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TPortSecurityGlobalSettingsForm : public TForm {
public:
    explicit TPortSecurityGlobalSettingsForm(TComponent* AOwner);

    TComboBox* cbxTrapLogState;
    TEdit* EdSystemMaxLearnAddress;
    TCheckBox* CBoxNolimit;
    TButton* btnRefresh;
    TButton* btnSet;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request() const { return FRequest; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void btnRefreshClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void CBoxNolimitClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TPortSecurityGlobalSettingsForm* PortSecurityGlobalSettingsForm;

// The "No Limit" box of the three port security windows: checked, the edit
// is disabled and holds the no-limit value; unchecked, it is emptied.
void PortSecurityNoLimit(TCheckBox* box, TEdit* edit, const char* noLimit);
