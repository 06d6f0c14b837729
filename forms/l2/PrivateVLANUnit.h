#pragma once
// Private VLAN configuration table: private VLANs with their names,
// promiscuous and trunk ports. A VLAN is created without ports; its ports
// are set by Edit once it is listed.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class KvSNMPRequest2Edits;
class TStackingPortUitForm;

class TPrivateVLANForm : public TForm {
public:
    explicit TPrivateVLANForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* lvData;
    TLabel* lblVID;
    TEdit* edtVID;
    TLabel* lblVLAN;
    TEdit* edtVLAN;
    TPageControl* pgcData;
    TComboBox* cbbRowState;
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
    TStackingPortUitForm* PromiscuousPorts = nullptr;
    TStackingPortUitForm* TrunkPorts = nullptr;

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
    void SetPortsUsable(bool usable);
};

extern TPrivateVLANForm* PrivateVLANForm;
