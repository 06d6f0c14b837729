#pragma once
// The policy route table, edited in place: a route has a name (its key), a
// profile ID, an access ID and a next hop. Every write is answered before
// the table is read again.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TPolicyRouteForm : public TForm {
public:
    explicit TPolicyRouteForm(TComponent* AOwner);

    TListView* ListView1;
    TSplitter* Splitter1;
    TPanel* Panel2;
    TEdit* NameEdit;
    TEdit* PIDEdit;
    TEdit* AIDEdit;
    TEdit* HopEdit;
    TComboBox* StateComboBox;
    TStaticText* StaticText1;
    TButton* RefreshButton;
    TButton* SetButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* StopButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TFeatureFrame Frame;

    void FormCreate(TObject* Sender);
    void RefreshButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void ClearPolicyEditors();

private:
    void EnableValueEdits(bool enabled);
    // The typed values pass their edits' checks again (an empty one is left out).
    bool RecheckValueEdits();
};

enum TPolicyVar { PrName, PrProfile, PrAccess, PrNextHop, PrStatus };

extern TPolicyRouteForm* PolicyRouteForm;
