#pragma once
// What the two read-only LLDP list windows share: a list whose BITS columns
// show names, Refresh and Close, and no editor.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TLLDPNamesListFormBase : public TForm {
public:
    TLLDPNamesListFormBase(TComponent* AOwner, const char* formName, int width, int height);

    TListView* ListView1;
    TButton* GetButton;
    TButton* CloseButton;
    TStaticText* StaticText1;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request() const { return FRequest; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

protected:
    virtual KvSNMPRequest2Edits* CreateRequest() = 0;

private:
    KvSNMPRequest2Edits* FRequest = nullptr;
};
