#pragma once
// ARP spoofing prevention: gateway IP and MAC with the ports the entry
// guards. Rows are added with their ports, their ports changed and deleted
// after a question; every exchange is synchronous.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TStackingPortUitForm;

class TARPSpoofingPreventMgmtForm : public TForm {
public:
    explicit TARPSpoofingPreventMgmtForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* ListView1;
    TLabel* Label1;
    TEdit* edtIpAddr;
    TLabel* Label2;
    TEdit* edtMacAddr;
    TLabel* Label3;
    TComboBox* cbxMode;
    TComboBox* ComboStatus;
    TPageControl* PageControl1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnEdit;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TButton* Button1;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* PortSelector = nullptr;

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void ResetArpInputs();

private:
    bool FieldsValid();
    void Refresh();
};

extern TARPSpoofingPreventMgmtForm* ARPSpoofingPreventMgmtForm;
