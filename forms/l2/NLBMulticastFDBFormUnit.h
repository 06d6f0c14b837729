#pragma once
// NLB multicast forwarding table: a VLAN and MAC address with the egress
// ports its frames go to. Rows are created and destroyed by their RowStatus
// alone; Set writes the egress ports.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class KvSNMPRequest2Edits;
class TStackingPortUitForm;

class TNLBMulticastFDBForm : public TForm {
public:
    explicit TNLBMulticastFDBForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* LV_NLBMulticastFDBEntry;
    TLabel* LabelVID;
    TEdit* ED_UnicastVID;
    TLabel* LabelMAC;
    TEdit* UnicastAddress;
    TLabel* LabelStatus;
    TComboBox* UStatus;
    TPageControl* pgc1;
    TLabel* LabelSamples;
    TStaticText* ST_Count;
    TButton* RefreshBtn;
    TButton* AddBtn;
    TButton* DeleteBtn;
    TButton* SetBtn;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void LV_NLBMulticastFDBEntryClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ResetEditor();
};

extern TNLBMulticastFDBForm* NLBMulticastFDBForm;
