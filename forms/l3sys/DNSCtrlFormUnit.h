#pragma once
// The DNS relay static table: host entries (domain name and address) added
// through the dialog and deleted by writing State invalid. A running read
// that Add or Delete meets is stopped first, and the window reads again
// after the write.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TDNSCtrlForm : public TForm {
public:
    explicit TDNSCtrlForm(TComponent* AOwner);

    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TFeatureFrame Frame;

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ListView1Change(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // Ends a read still out and makes the request active again, so the
    // write that follows is sent. False when the window went meanwhile.
    bool StopReadForWrite();
};

enum TDnsVar { DnsName, DnsAddress, DnsState };

extern TDNSCtrlForm* DNSCtrlForm;
