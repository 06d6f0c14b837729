#pragma once
// The spanning-tree settings and states of every port, read by a walk the
// user can stop; one port is changed in the edit dialog. Under STP and RSTP
// the per-port administrative hello time is not written.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TMSTPPortStateEditForm;

class TMSTPPortStateForm : public TForm {
public:
    explicit TMSTPPortStateForm(TComponent* AOwner);

    TListView* lvMSTPPortState;
    TStaticText* StaticText1;
    TLabel* lblSTPVersion;
    TButton* btnRefresh;
    TButton* btnEdit;
    TButton* btnStop;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* PortRequest() const { return FPort; }
    KvSNMPRequest2Edits* VersionRequest() const { return FVersion; }
    TMSTPPortStateEditForm* Dialog() const { return FDialog; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void btnRefreshClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void lvMSTPPortStateSelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // The dialog's Set: writes the selected port's row; false when a value
    // was refused before anything was sent (the dialog stays open).
    bool WritePort();

private:
    void WriteWithRereadByTheRequest();

    KvSNMPRequest2Edits* FPort = nullptr;
    KvSNMPRequest2Edits* FVersion = nullptr;
    TMSTPPortStateEditForm* FDialog = nullptr;
};

extern TMSTPPortStateForm* MSTPPortStateForm;
