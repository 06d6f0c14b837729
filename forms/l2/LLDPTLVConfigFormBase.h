#pragma once
// What the two LLDP TLV transmit configuration windows share: a port list
// whose TLV column shows bit names, a row editor with the names text that a
// dialog of check boxes fills, and Set of the selected port followed by a
// read once the agent has answered.
#include "forms/l2/LLDPBitNames.h"
#include "forms/l2/LLDPConfigFormBase.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

struct TLLDPTLVConfigShape {
    const char* FormName;
    int Width;
    int Height;
    const KvSNMPVarDef* Defs;
    int TLVIndex;     // the BITS variable
    bool StateCombos; // administrative state and notification beside the TLVs
    TLLDPBitNames Names;
    const char* EditCaption;
    const char* StopName;
};

class TLLDPTLVConfigFormBase : public TLLDPConfigFormBase {
public:
    TLLDPTLVConfigFormBase(TComponent* AOwner, const TLLDPTLVConfigShape& shape);
    ~TLLDPTLVConfigFormBase() override;

    TPanel* EditorPanel;
    TLabel* PortEditLabel;
    TStaticText* PortText;
    TComboBox* AdminStateComboBox = nullptr;
    TComboBox* NotificationComboBox = nullptr;
    TEdit* TLVsEdit;
    TButton* GetButton;
    TButton* EditButton;
    TButton* StopButton;
    TButton* CloseButton;

    const TLLDPTLVConfigShape& Shape() const { return FShape; }
    TForm* Dialog() const { return FDialog; }

    void FormCreate(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void TLVsEditClick(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);

    // The request's prepare step: the selected row, then the window's combo
    // texts and names text, the names turned back into the octet.
    void PrepareTLVSet(KvSNMPRequest2Edits* request);

protected:
    virtual KvSNMPRequest2Edits* CreateRequest() = 0;
    virtual TForm* CreateDialog() = 0;
    void ClearEditor() override;
    void BeforeWrite() override;

private:
    const TLLDPTLVConfigShape& FShape;
    TForm* FDialog = nullptr;
};
