#pragma once
// The 802.1Q static VLAN table: one row per VLAN with its name and its
// egress, forbidden and untagged ports on three port pages, plus the agent's
// next free local VLAN index. An existing row is written column by column.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TStackingPortUitForm;

class TVlanStaticForm : public TForm {
public:
    explicit TVlanStaticForm(TComponent* AOwner);

    TPanel* Panel4;
    TListView* LV_dot1qVlanStaticEntry;
    TSplitter* Splitter1;
    TPanel* Panel1;
    TPanel* Panel3;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TEdit* ED_VLANID;
    TEdit* ED_VLANName;
    TStaticText* NextFreeLocalVlanIndex;
    TComboBox* Status;
    TPageControl* PageControl1;
    TPanel* Panel2;
    TStaticText* ST_Count2;
    TLabel* Label4;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TButton* AddBtn;
    TButton* DeleteBtn;
    TButton* btnStop;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    // The table request and the next-free-index request.
    KvSNMPRequest2Edits* Request = nullptr;
    KvSNMPRequest2Edits* ScalarRequest = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;
    TStackingPortUitForm* ForbiddenPorts = nullptr;
    TStackingPortUitForm* UntaggedPorts = nullptr;
    TFeatureFrame Frame;

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void LV_dot1qVlanStaticEntryClick(TObject* Sender);
    void LV_dot1qVlanStaticEntrySelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void ClearEntryFields();

private:
    void ReadScalar();
    void SelectionChanged();
    void ToAddMode();
};

// The open window while the menu command shows it.
extern TVlanStaticForm* VlanStaticForm;
