#pragma once
// The snooping router port tables: per VLAN the static and forbidden router
// ports, which the user may change, and the dynamic ones the switch learned,
// which are only shown. The IGMP and MLD windows differ only by their table
// of differences.
#include "forms/l2/SnoopingFormBase.h"

struct TRouterPortsKind : TSnoopingTwin {
    uint8_t ItemType;
    // IGMP: Refresh reads again and the dynamic boxes start disabled. MLD:
    // Refresh does nothing and the dynamic boxes start enabled.
    bool Refreshes;
};

class TRouterPortsForm : public TSnoopingFormBase {
public:
    TRouterPortsForm(TComponent* AOwner, const TRouterPortsKind& kind);

    const TRouterPortsKind& Kind;

    TListView* ListView1;
    TStaticText* stVlanID;
    TButton* btnSet;
    TButton* btnStop;

    TStackingPortUitForm* StaticPorts = nullptr;
    TStackingPortUitForm* ForbiddenPorts = nullptr;
    TStackingPortUitForm* DynamicPorts = nullptr;

    void FormCreate(TObject* Sender) override;
    void btnGetClick(TObject* Sender) override;
    void btnSetClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action) override;

    void ResetEntryControls();
};
