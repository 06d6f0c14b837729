#pragma once
// 802.1Q static multicast filter table: VLAN, MAC address and its egress
// ports. Rows are added with the static status permanent, their ports set
// without the status, and deleted with invalid after a confirmation.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TStaticFilterRequest;
class TStackingPortUitForm;

class TMulticastFilterInformationForm : public TForm {
public:
    explicit TMulticastFilterInformationForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* LV_dot1qStaticMulticastEntry;
    TLabel* LabelVID;
    TEdit* ED_MulticastVID;
    TLabel* LabelMAC;
    TEdit* ED_MACAddress;
    TLabel* LabelStatus;
    TComboBox* Status;
    TPageControl* PageControl1;
    TLabel* LabelSamples;
    TStaticText* ST_Count;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TButton* btnDelete;
    TButton* AddBtn;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    TStaticFilterRequest* Request = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void LV_dot1qStaticMulticastEntryClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ResetEditor();
    void AddLayout();
};

extern TMulticastFilterInformationForm* MulticastFilterInformationForm;
