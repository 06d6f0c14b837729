#pragma once
// The groups the IGMP proxy or the MLD proxy has joined: per destination
// address, source address and downstream VLAN, the downstream member ports
// and the entry's state. Read only; McastProxyGroupType chooses the proxy
// when the window is created (1 IGMP, anything else MLD).
#include "forms/FeatureFrame.h"
#include "gui/TBasicFormUnit.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

class TMcastProxyGroupForm : public TBasicForm {
public:
    explicit TMcastProxyGroupForm(TComponent* AOwner);

    TFeatureFrame Frame{this};

    TListView* ListView1;
    TEdit* edtDstAddr;
    TEdit* edtSrcAddr;
    TEdit* edtVLANID;
    TComboBox* ComboBox1;
    TPanel* StackingPortPanel;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void ClearDetails();
};

extern TMcastProxyGroupForm* McastProxyGroupForm;
