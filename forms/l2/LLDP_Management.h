/*
 * Declares the management-address window: its controls, the feature frame that holds read and
 * write state, and accessors for the request and port page that FormCreate creates and FormClose
 * clears.
 */
#pragma once
// On which ports LLDP advertises each management address of the switch.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TStackingPortUitForm;

class TLLDP_Management_Address : public TForm {
public:
    explicit TLLDP_Management_Address(TComponent* AOwner);

    TListView* ListView1;
    TPageControl* PageControl1;
    TButton* btnGet;
    TButton* btnEdit;
    TButton* StopButton;
    TButton* btnClose;
    TStaticText* StaticText1;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request() const { return FRequest; }
    TStackingPortUitForm* PortSelector() const { return FPorts; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void btnGetClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    // Both are null before FormCreate and after FormClose, so callers of Request() and
    // PortSelector() must check for null.
    KvSNMPRequest2Edits* FRequest = nullptr;
    TStackingPortUitForm* FPorts = nullptr;
};

extern TLLDP_Management_Address* LLDP_Management_Address;
