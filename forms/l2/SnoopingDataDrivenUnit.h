#pragma once
// The IGMP and MLD snooping data-driven learning group tables: groups learned
// from multicast data, per VLAN and group address, with router ports, up
// and expiry time; one group is cleared by writing its Clear Group value.
// One window, set for either protocol by its table of differences.
#include "forms/l2/SnoopingFormBase.h"
#include "vcl/ExtCtrls.h"

struct TDataDrivenKind : TSnoopingTwin {
    // The MLD form leaves its port panel disabled.
    bool PortPanelEnabled;
};

class TDataDrivenGroupForm : public TSnoopingFormBase {
public:
    TDataDrivenGroupForm(TComponent* AOwner, const TDataDrivenKind& kind);

    const TDataDrivenKind& Kind;

    TListView* ListView1;
    TStaticText* stVID;
    TEdit* edtIPAddress;
    TEdit* edtUptime;
    TEdit* edtExpiryTime;
    TComboBox* CBoxClear;
    TPanel* StackingPortPanel;
    TButton* btnSet;
    TButton* StopButton;

    TStackingPortUitForm* RouterPorts = nullptr;

    void FormCreate(TObject* Sender) override;
    void btnGetClick(TObject* Sender) override;
    void btnSetClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action) override;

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
