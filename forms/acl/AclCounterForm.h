#pragma once
// The ACL counter list: per counted rule its total and colour counters, and
// counting switched on or off for the selected rule. Set writes the state
// alone, waits for the agent's answer and reads the table again.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <cstdint>

struct KvSNMPError;
struct KvSNMPVarDef;

class TAclCounterForm : public TForm {
public:
    TAclCounterForm(TComponent* AOwner, const KvSNMPVarDef* table, int width, int height);
    void AfterConstruction() override;

    TPanel* Panel2;
    TStaticText* StaticText1;
    TButton* RefreshButton;
    TButton* SetButton;
    TButton* StopButton;
    TButton* CloseButton;
    TPanel* Panel3;
    TListView* ListView1;
    TLabel* ProfileIDLabel;
    TEdit* ProfileIDEdit;
    TLabel* AccessIDLabel;
    TEdit* AccessIDEdit;
    TComboBox* StateCBX;
    TStatusBar* StatusBar1;

    TFeatureFrame Frame{this};
    KvSNMPRequest2Edits* Request = nullptr;
    // 1 when no read or write of the window runs.
    uint8_t DataComplete = 0;

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void RefreshButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ClearEdits();
    void GetDone(KvSNMPRequest2Controls* Sender, const KvSNMPError* E);
    void SetDone(KvSNMPRequest2Controls* Sender, const KvSNMPError* E);

private:
    void DisableKeys();
    const KvSNMPVarDef* FTable;
};
