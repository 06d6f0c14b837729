#pragma once
// The IPv4 static route table: routes are added (one, or the default route)
// and deleted, never edited. A route is created with Row Status valid and
// removed with invalid.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TIpStaticRouteForm : public TForm {
public:
    explicit TIpStaticRouteForm(TComponent* AOwner);

    TListView* ListView1;
    TPanel* Panel1;
    TStaticText* StaticText1;
    TLabel* Label1;
    TButton* GetButton;
    TButton* btnDefaultRoute;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TFeatureFrame Frame;

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void btnDefaultRouteClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ListView1Change(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

// Variables of the static route table, in list order.
enum TIpStaticRouteVar { RtDest, RtMask, RtNextHop, RtBackup, RtMetric, RtStatus, RtWeight, RtInterface };

extern TIpStaticRouteForm* IpStaticRouteForm;
