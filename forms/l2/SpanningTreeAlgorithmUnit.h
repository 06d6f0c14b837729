#pragma once
// Spanning tree on or off for the whole switch. Switching it on asks first
// and holds the user in a timed progress window while the switch starts it.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TSpanningTreeAlgorithmForm : public TForm {
public:
    explicit TSpanningTreeAlgorithmForm(TComponent* AOwner);

    TComboBox* ComboBox1;
    TButton* GetButton;
    TButton* SetButton;
    TButton* Button1;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request() const { return FRequest; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    KvSNMPRequest2Edits* FRequest = nullptr;
};

extern TSpanningTreeAlgorithmForm* SpanningTreeAlgorithmForm;
