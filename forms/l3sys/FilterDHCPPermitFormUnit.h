#pragma once
// DHCP server screening permit table: offers from a DHCP server to a client
// MAC address are let through on the ports of the entry. The request is
// synchronous.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class KvSNMPRequest2Edits;
class TStackingPortUitForm;

class TFilterDHCPPermitForm : public TForm {
public:
    explicit TFilterDHCPPermitForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* ListView1;
    TEdit* edtIpAddr;
    TEdit* edtMacAddr;
    TLabel* LabelMode;      // hidden
    TComboBox* cbxMode;     // hidden
    TComboBox* ComboStatus; // hidden
    TPanel* StackingPortPanel;
    TPageControl* PageControl1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnEdit;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TButton* Button1; // hidden
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* Ports = nullptr;

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void Button1Click(TObject*) {}
    void ListView1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    bool CheckIPAddress(const std::string& text);
    bool CheckMACAddress(const std::string& text);
    bool AnyUnitPortChecked();

private:
    // Add and Edit: the checks, then the ports and the row status for the
    // typed server and client.
    void WriteRow(bool create);
    void ReleaseKeys();
};

extern TFilterDHCPPermitForm* FilterDHCPPermitForm;
