#pragma once
// The IP-MAC-port binding table windows, IPv4 and IPv6: an address bound to
// a MAC address and the ports it may use. Both work alike and differ only in
// their table, the form of the address and where the row status sits; each
// window names its own address check. The request is synchronous.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class KvSNMPRequest2Edits;
class TStackingPortUitForm;

struct TBindingTableKind {
    const char* Name;
    const char* Caption;
    const KvSNMPVarDef* Table;
    const char* AddressFormat;
    int StatusIndex;
    int AddressWidth; // of the address column
};

class TIPMACBindingFormBase : public TForm {
public:
    TIPMACBindingFormBase(TComponent* AOwner, const TBindingTableKind& kind);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* ListView1;
    TLabel* LabelIp;
    TEdit* edtIpAddr;
    TLabel* LabelMac;
    TEdit* edtMacAddr;
    TLabel* LabelMode;      // hidden
    TComboBox* cbxMode;     // hidden
    TComboBox* ComboStatus; // hidden
    TPageControl* PageControl1;
    TStaticText* txt1;
    TButton* btnGet;
    TButton* btnEdit;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TButton* Button1; // hidden
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* BindingPorts = nullptr;

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    bool CheckMACAddress(const std::string& text);

protected:
    // The window's address check: shows its message and returns false.
    virtual bool CheckAddress(const std::string& text) = 0;
    // The address as the key is written.
    virtual std::string KeyText(const std::string& text) const { return text; }

private:
    // Add and Edit: the checks, then the MAC address, the ports when one is
    // ticked and the row status, for the typed address.
    void WriteRow(bool create);
    void ResetEntry();

    const TBindingTableKind& FKind;
};
