#pragma once
// Secondary VLANs of the private VLANs: their type (isolated or community)
// and ports, created, edited and deleted row by row.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class KvSNMPRequest2Edits;
class TStackingPortUitForm;

class TSecondaryVlanForm : public TForm {
public:
    explicit TSecondaryVlanForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* lvData;
    TLabel* lblPrivateVID;
    TEdit* edtPrivateVID;
    TLabel* lblSecondVID;
    TEdit* edtSecondVID;
    TLabel* lblVLANType;
    TComboBox* cbbVLANType;
    TPageControl* pgcData;
    TComboBox* cbbRowStates;
    TLabel* lblSample;
    TStaticText* txtCount;
    TLabel* lblNote;
    TButton* btnRefresh;
    TButton* btnSet;
    TButton* btnEdit;
    TButton* btnDel;
    TButton* btnClose;
    TStatusBar* statBar;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* VlanPorts = nullptr;

    void FormCreate(TObject* Sender);
    void btnRefreshClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void btnDelClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void lvDataClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ResetEntry();
};

extern TSecondaryVlanForm* SecondaryVlanForm;
