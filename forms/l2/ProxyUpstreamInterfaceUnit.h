#pragma once
// The IGMP and MLD proxy upstream interface tables: the VLAN facing the
// multicast router, its static router ports, the unsolicited report
// interval and the report source address, with the learned router ports
// shown. One window, set for either proxy by its table of differences.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TStackingPortUitForm;

struct TProxyUpstreamKind {
    const char* FormName;
    const char* Caption;
    const KvSNMPVarDef* Table;
    const char* AddressFormat;
    bool ReadAfterSet;
    int Width, Height;
};

class TProxyUpstreamInterfaceForm : public TForm {
public:
    TProxyUpstreamInterfaceForm(TComponent* AOwner, const TProxyUpstreamKind& kind);
    void AfterConstruction() override;

    const TProxyUpstreamKind& Kind;
    TFeatureFrame Frame{this};

    TListView* ListView1;
    TEdit* IndexEdit;
    TEdit* VIDEdit;
    TEdit* IntervalTime;
    TEdit* edtIPAddress;
    TPanel* StackingPortPanel;
    TPageControl* PageControl1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* DynamicPorts = nullptr;
    TStackingPortUitForm* StaticPorts = nullptr;

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListSelectionChanged();
    void FormClose(TObject* Sender, TCloseAction& Action);

    void ClearEditor();
};

class TIGMPSnoopingProxyUpstreamInterfaceForm : public TProxyUpstreamInterfaceForm {
public:
    explicit TIGMPSnoopingProxyUpstreamInterfaceForm(TComponent* AOwner);
};

class TMLDSnoopingProxyUpstreamInterfaceForm : public TProxyUpstreamInterfaceForm {
public:
    explicit TMLDSnoopingProxyUpstreamInterfaceForm(TComponent* AOwner);
};

extern TIGMPSnoopingProxyUpstreamInterfaceForm* IGMPSnoopingProxyUpstreamInterfaceForm;
extern TMLDSnoopingProxyUpstreamInterfaceForm* MLDSnoopingProxyUpstreamInterfaceForm;
