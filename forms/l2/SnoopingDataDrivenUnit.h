#pragma once
// The IGMP and MLD snooping data-driven learning group tables: groups learned
// from multicast data, per VLAN and group address, with router ports, up
// and expiry time; one group is cleared by writing its Clear Group value.
// One window, set for either protocol by its table of differences.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TStackingPortUitForm;

struct TDataDrivenKind {
    const char* FormName;
    const char* Caption;
    const KvSNMPVarDef* Table;
    int Width, Height;
};

class TDataDrivenGroupForm : public TForm {
public:
    TDataDrivenGroupForm(TComponent* AOwner, const TDataDrivenKind& kind);
    void AfterConstruction() override;

    const TDataDrivenKind& Kind;
    TFeatureFrame Frame{this};

    TListView* ListView1;
    TStaticText* stVID;
    TEdit* edtIPAddress;
    TEdit* edtUptime;
    TEdit* edtExpiryTime;
    TComboBox* CBoxClear;
    TPageControl* PageControl1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnSet;
    TButton* StopButton;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* RouterPorts = nullptr;

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void ResetEntryControls();
};

class TIGMPSnoopingDataDrivenLearingGroupForm : public TDataDrivenGroupForm {
public:
    explicit TIGMPSnoopingDataDrivenLearingGroupForm(TComponent* AOwner);
};

class TMLDSnoopingDataDrivenLearingGroupForm : public TDataDrivenGroupForm {
public:
    explicit TMLDSnoopingDataDrivenLearingGroupForm(TComponent* AOwner);
};

extern TIGMPSnoopingDataDrivenLearingGroupForm* IGMPSnoopingDataDrivenLearingGroupForm;
extern TMLDSnoopingDataDrivenLearingGroupForm* MLDSnoopingDataDrivenLearingGroupForm;
