#pragma once
// The three LLDP 802.1 transmit configuration windows are one window over
// three tables: per port and entry whether one 802.1 TLV is advertised.
#include "forms/l2/LLDPConfigFormBase.h"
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

class TLLDPDot1ConfigFormBase : public TLLDPConfigFormBase {
public:
    TLLDPDot1ConfigFormBase(TComponent* AOwner, const TLLDPDot1ConfigShape& shape);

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

    void FormCreate(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void RefreshButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);

protected:
    void ClearEditor() override;
    void BeforeRead() override;

private:
    const TLLDPDot1ConfigShape& FShape;
};
