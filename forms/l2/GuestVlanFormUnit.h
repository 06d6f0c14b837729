#pragma once
// 802.1X guest VLAN: one guest VLAN given by its name, with its member
// ports, and a delete action. The name is written only when it changed.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class KvSNMPRequest2Edits;
class TStackingPortUitForm;

class TGuestVlanForm : public TForm {
public:
    explicit TGuestVlanForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TLabel* Label1;
    TEdit* edtName;
    TEdit* Edit1;
    TComboBox* cbxDel;
    TPageControl* pgc1;
    TButton* BT_Get;
    TButton* SetBtn;
    TButton* DelBtn;
    TButton* BT_Close;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* GuestRequest = nullptr;
    KvSNMPRequest2Edits* NameRequest = nullptr;
    KvSNMPRequest2Edits* DeleteRequest = nullptr;
    TStackingPortUitForm* GuestPorts = nullptr;

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void DelBtnClick(TObject* Sender);
    void BT_CloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
};

extern TGuestVlanForm* GuestVlanForm;
