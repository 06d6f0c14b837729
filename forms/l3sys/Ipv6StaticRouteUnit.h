#pragma once
// The IPv6 static route table: routes are added (one, or the default route)
// and deleted, never edited. The window keeps no read flag: its handlers
// look only at whether the request has an exchange out.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TIpv6StaticRouteForm : public TForm {
public:
    explicit TIpv6StaticRouteForm(TComponent* AOwner);

    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnAddDefault;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TFeatureFrame Frame;

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnAddDefaultClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ListView1Change(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ShowDialog(int mode, const std::string& suffix);
};

enum TIpv6StaticRouteVar {
    R6Dest,
    R6Prefix,
    R6Interface,
    R6NextHop,
    R6Metric,
    R6Protocol,
    R6Status,
    R6Backup
};

extern TIpv6StaticRouteForm* Ipv6StaticRouteForm;
