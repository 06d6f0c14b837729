#pragma once
// The snooping data-driven learning group tables: groups learned from
// multicast data, per VLAN and group address, with router ports, up and
// expiry time; one group is cleared by writing its Clear Group value. The
// IGMP and MLD windows differ only by their table of differences.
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
