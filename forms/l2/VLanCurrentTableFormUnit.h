#pragma once
// The 802.1Q current VLAN table, read-only: the egress and untagged ports of
// the selected VLAN on two disabled port pages, and the agent's count of
// VLAN deletions.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TStackingPortUitForm;

class TVLanCurrentTableForm : public TForm {
public:
    explicit TVLanCurrentTableForm(TComponent* AOwner);

    TPanel* Panel4;
    TListView* LV_dot1qVlanCurrentEntry;
    TSplitter* Splitter1;
    TPanel* Panel1;
    TPanel* Panel3;
    TLabel* Label1;
    TStaticText* StaticText1;
    TLabel* Label2;
    TStaticText* VlanNumDeletes;
    TPageControl* PageControl1;
    TPanel* Panel2;
    TStaticText* ST_Count2;
    TLabel* Label4;
    TButton* RefreshBtn;
    TButton* Closebtn;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    KvSNMPRequest2Edits* ScalarRequest = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;
    TStackingPortUitForm* UntaggedPorts = nullptr;
    TFeatureFrame Frame;

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void LV_dot1qVlanCurrentEntrySelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ClosebtnClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void ClearDetails();
};

extern TVLanCurrentTableForm* VLanCurrentTableForm;
