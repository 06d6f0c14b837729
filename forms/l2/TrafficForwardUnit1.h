#pragma once
// Traffic segmentation: for every port of the stack, the ports it may
// forward frames to, changed one port at a time.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class KvSNMPRequest2Edits;
class TStackingPortUitForm;

// The unit and port texts of a flat port number counted from 1,
// (unit - 1) * 64 + port.
void FlatPortToUnitPort(int flat, std::string& unit, std::string& port);

class TTrafficSegmentationForm : public TForm {
public:
    explicit TTrafficSegmentationForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* LV_TrafficForward;
    TStaticText* ST_Port;
    TGroupBox* GroupBox1;
    TLabel* Label_Unit;
    TEdit* Combo_Unit;
    TLabel* Label_Port;
    TEdit* Combo_Port;
    TPageControl* PageControl1;
    TLabel* LabelSamples;
    TStaticText* StaticText1;
    TButton* BT_Get;
    TButton* BT_Set;
    TButton* StopBtn;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* ForwardPorts = nullptr;

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void BT_SetClick(TObject* Sender);
    void StopBtnClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void LV_TrafficForwardClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ClearEditor();
};

extern TTrafficSegmentationForm* TrafficSegmentationForm;
