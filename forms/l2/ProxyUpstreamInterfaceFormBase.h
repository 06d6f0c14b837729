#pragma once
// The proxy upstream interface tables: the VLAN facing the multicast
// router, its static router ports, the unsolicited report interval and the
// report source address, with the learned router ports shown. The IGMP and
// MLD windows differ only by their table of differences.
#include "forms/l2/SnoopingFormBase.h"

struct TProxyUpstreamKind : TSnoopingTwin {
    const char* AddressFormat;
    bool ReadAfterSet;
};

class TProxyUpstreamInterfaceForm : public TSnoopingFormBase {
public:
    TProxyUpstreamInterfaceForm(TComponent* AOwner, const TProxyUpstreamKind& kind);

    const TProxyUpstreamKind& Kind;

    TListView* ListView1;
    TEdit* IndexEdit;
    TEdit* VIDEdit;
    TEdit* IntervalTime;
    TEdit* edtIPAddress;
    TPanel* StackingPortPanel;
    TButton* btnSet;

    TStackingPortUitForm* DynamicPorts = nullptr;
    TStackingPortUitForm* StaticPorts = nullptr;

    void FormCreate(TObject* Sender) override;
    void btnGetClick(TObject* Sender) override;
    void btnSetClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action) override;

    void ClearEditor();
};
