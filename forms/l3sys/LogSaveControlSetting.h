#pragma once
// How the switch saves its log: at an interval, on demand or when a log is
// triggered; the interval is written only with the first method.
#include "forms/FeatureFrame.h"
#include "forms/SettingsForm.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TLogSaveControlForm : public TForm {
public:
    explicit TLogSaveControlForm(TComponent* AOwner);

    TComboBox* cbxLogSaveMethod;
    TEdit* EdLogSavetimeInterval;
    TButton* btnRefresh;
    TButton* btnSet;
    TStatusBar* StatusBar1;

    TFeatureFrame Frame{this};
    TSettingsShape Shape{this};
    KvSNMPRequest2Edits* Request() const { return FRequest; }

    void FormCreate(TObject* Sender);
    void btnRefreshClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void cbxLogSaveMethodChange(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

private:
    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TLogSaveControlForm* LogSaveControlForm;
