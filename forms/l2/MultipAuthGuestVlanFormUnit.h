/*
 * Declares the guest VLAN window: public controls, a feature frame tied to the form, and the
 * request and port page that exist only between FormCreate and FormClose. The handlers are public
 * so the constructor's lambdas can reach them.
 */
#pragma once
// Compound-authentication guest VLAN table: guest VLANs by VLAN ID with
// their ports. A row is created and given its ports in two writes.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class KvSNMPRequest2Edits;
class TStackingPortUitForm;

class TMultpAuthGuestVlanForm : public TForm {
public:
    explicit TMultpAuthGuestVlanForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* ListView1;
    TLabel* Label1;
    TEdit* VIDEdit;
    TComboBox* cbxDel;
    TPageControl* pgc1;
    TLabel* Label2;
    TStaticText* txt1;
    TButton* BT_Get;
    TButton* ADDButton;
    TButton* SetBtn;
    TButton* DelBtn;
    TButton* BT_Close;
    TStatusBar* StatusBar1;

    // Null before FormCreate and again after FormClose.
    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* GuestPorts = nullptr;

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void ADDButtonClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void DelBtnClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void BT_CloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ResetEntry();
};

extern TMultpAuthGuestVlanForm* MultpAuthGuestVlanForm;
