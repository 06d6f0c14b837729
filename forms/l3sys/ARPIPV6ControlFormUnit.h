#pragma once
// The IPv6 neighbour cache: entries listed with their reachability, static
// entries added through the dialog, any entry deleted.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TARPIPV6ControlForm : public TForm {
public:
    explicit TARPIPV6ControlForm(TComponent* AOwner);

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
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

enum TNeighbourVar { NbAddress, NbMac, NbInterface, NbReach, NbStatus };

extern TARPIPV6ControlForm* ARPIPV6ControlForm;
