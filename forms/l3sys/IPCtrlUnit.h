#pragma once
// The IP interface table: one row per interface of the switch, created,
// changed and deleted through the row dialog. The interface named "System"
// is never deleted.
#include "forms/FeatureFrame.h"
#include "gui/TBasicFormUnit.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

class TIpCtrlForm : public TBasicForm {
public:
    explicit TIpCtrlForm(TComponent* AOwner);

    TListView* ListView1;
    TPanel* Panel1;
    TStaticText* StaticText1;
    TLabel* Label1;
    TButton* btnRefresh;
    TButton* btnEdit;
    TButton* btnAdd;
    TButton* btnDel;
    TButton* btnStop;
    TButton* btnClose;
    TStatusBar* stbResult;

    KvSNMPRequest2Edits* Request = nullptr;
    TFeatureFrame Frame;

    void FormCreate(TObject* Sender);
    void btnRefreshClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void ListView1DblClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDelClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ListView1Change(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // Each variable's access bits as the table gives them, taken once the
    // request is made; every write puts them back.
    std::vector<uint32_t> AccessFlags;
    void SaveAccessFlags();
    void RestoreAccessFlags();
    bool CanDeleteInterface();
    void ShowEditDialog();
    // An interface added without an address: the address pair stays out.
    void SkipEmptyAddress();
    // The variables left out of the dialog's write: unticked or disabled fields.
    std::vector<int> SkippedFields() const;
};

// Variables of the IP interface table, in list order.
enum TIpCtrlVar {
    IpcName,
    IpcIndex,
    IpcAddress,
    IpcMask,
    IpcVlan,
    IpcSecondary,
    IpcMode,
    IpcAdmin,
    IpcIpv4Admin,
    IpcMtu,
    IpcBroadcast,
    IpcProxyArp,
    IpcIpv6Admin,
    IpcIpv6Auto,
    IpcIpv6Address,
    IpcIpv6Prefix,
    IpcLocalProxyArp,
    IpcDhcpv6Client,
    IpcStatus,
    IpcFieldCount
};

extern TIpCtrlForm* IpCtrlForm;
