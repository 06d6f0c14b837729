#pragma once
// What the LLDP transmit configuration windows share: the port list with its
// read gate, Refresh, the write of the selected row followed by a read once
// the agent has answered, Stop and the close step.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TLLDPConfigFormBase : public TForm {
public:
    TLLDPConfigFormBase(TComponent* AOwner, const char* refreshRefusal, bool clearEditorWhenSetRaises);

    TListView* ListView1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TStatusBar* StatusBar1 = nullptr;

    KvSNMPRequest2Edits* Request() const { return FRequest; }
    TFeatureFrame Frame{this};

    void StopButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

protected:
    // The editor cleared and a new read; the write button off when it fails.
    void Refresh();
    // The selected row written, the editor cleared once the Set is out, then
    // read again once the agent has answered.
    void WriteSelected();
    virtual void ClearEditor() = 0;
    virtual void BeforeRead() {}
    virtual void BeforeWrite() {}

    TButton* WriteButton = nullptr;
    KvSNMPRequest2Edits* FRequest = nullptr;

private:
    const char* FRefreshRefusal;
    bool FClearEditorWhenSetRaises;
};
