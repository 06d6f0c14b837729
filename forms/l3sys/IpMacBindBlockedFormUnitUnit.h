#pragma once
// Hosts the IP-MAC-port binding has blocked, one row per VLAN and MAC
// address; a selected entry can be removed. The request is synchronous.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class KvSNMPRequest2Edits;

class TIpMacBindBlockedForm : public TForm {
public:
    explicit TIpMacBindBlockedForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* lv1;
    TComboBox* ComboType; // hidden
    TStaticText* txt1;
    TButton* btnGet;
    TButton* btnDelete;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void lv1Click(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TIpMacBindBlockedForm* IpMacBindBlockedForm;
