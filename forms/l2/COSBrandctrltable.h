#pragma once
// The minimum and maximum transmit rate of every egress queue of every
// port; one port and queue is changed at a time. A rate of 0 means no limit
// and is listed as "No Limit".
#include "forms/FeatureFrame.h"
#include "forms/RowTransformRequest.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class CoSBrandWidthNewRequest2Edits : public TRowTransformRequest {
public:
    using TRowTransformRequest::TRowTransformRequest;

protected:
    void TransformRow() override { ShowNoLimitRates(); }

private:
    void ShowNoLimitRates();
};

class TCoSBrandwidthctrlForm : public TForm {
public:
    explicit TCoSBrandwidthctrlForm(TComponent* AOwner);

    TListView* ListView1;
    TPanel* EditorPanel;
    TStaticText* PortText;
    TStaticText* ClassIDText;
    TEdit* MinEdit;
    TEdit* MaxEdit;
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* EditButton;
    TButton* StopButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    CoSBrandWidthNewRequest2Edits* Request() const { return FRequest; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ResetEditor();
    void Refresh(bool quietWhileBusy);
    static void NoLimit(TCheckBox* box, TEdit* edit);

    CoSBrandWidthNewRequest2Edits* FRequest = nullptr;
};

extern TCoSBrandwidthctrlForm* CoSBrandwidthctrlForm;
