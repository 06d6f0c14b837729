#pragma once
// The three LLDP 802.1 transmit configuration windows are one window over
// three tables: per port and entry whether one 802.1 TLV is advertised.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

struct TLLDPDot1ConfigShape {
    const char* FormName;
    int Width;
    int Height;
    const KvSNMPVarDef* Defs;
    const char* IndexLabel; // Label2
    const char* TXLabel;    // Label3
};

class TLLDPDot1ConfigFormBase : public TForm {
public:
    TLLDPDot1ConfigFormBase(TComponent* AOwner, const TLLDPDot1ConfigShape& shape);

    TListView* ListView1;
    TPanel* EditorPanel;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TStaticText* PortNumberText;
    TStaticText* IndexText;
    TComboBox* TXComboBox;
    TButton* RefreshButton;
    TButton* SetButton;
    TButton* StopButton;
    TButton* CloseButton;
    TStaticText* StaticText1;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request() const { return FRequest; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void RefreshButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ClearEditor();

    const TLLDPDot1ConfigShape& FShape;
    KvSNMPRequest2Edits* FRequest = nullptr;
};
