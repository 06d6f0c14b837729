#pragma once
// 802.1Q static unicast filter table: VLAN, MAC address and the ports
// allowed to reach it. Rows are added with the static status permanent and
// deleted with invalid after a confirmation.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TStaticFilterRequest;
class TStackingPortUitForm;

class TUnicastFilterInformationForm : public TForm {
public:
    explicit TUnicastFilterInformationForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* LV_dot1qStaticUnicastEntry;
    TLabel* LabelVID;
    TEdit* ED_UnicastVID;
    TLabel* LabelMAC;
    TEdit* UnicastAddress;
    TLabel* LabelStatus;
    TComboBox* UStatus;
    TPageControl* PageControl1;
    TLabel* LabelSamples;
    TStaticText* ST_Count;
    TButton* RefreshBtn;
    TButton* ADDBtn;
    TButton* DeleteBtn;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    TStaticFilterRequest* Request = nullptr;
    TStackingPortUitForm* AllowedPorts = nullptr;

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void ADDBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void LV_dot1qStaticUnicastEntryClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ResetEditor();
    void AddLayout();
};

extern TUnicastFilterInformationForm* UnicastFilterInformationForm;
