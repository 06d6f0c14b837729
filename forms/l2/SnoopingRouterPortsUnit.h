#pragma once
// The IGMP and MLD snooping router port tables: per VLAN the static and
// forbidden router ports, which the user may change, and the dynamic ones
// the switch learned, which are only shown. One window, set for either
// protocol by its table of differences.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TStackingPortUitForm;

struct TRouterPortsKind {
    const char* FormName;
    const char* Caption;
    const KvSNMPVarDef* Table;
    uint8_t ItemType;
    int Width, Height;
};

class TRouterPortsForm : public TForm {
public:
    TRouterPortsForm(TComponent* AOwner, const TRouterPortsKind& kind);
    void AfterConstruction() override;

    const TRouterPortsKind& Kind;
    TFeatureFrame Frame{this};

    TListView* ListView1;
    TStaticText* stVlanID;
    TPageControl* PageControl1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnStop;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* StaticPorts = nullptr;
    TStackingPortUitForm* ForbiddenPorts = nullptr;
    TStackingPortUitForm* DynamicPorts = nullptr;

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void ResetEntryControls();
};

class TIGMPRouterPortsForm : public TRouterPortsForm {
public:
    explicit TIGMPRouterPortsForm(TComponent* AOwner);
};

class TMLDRouterProtsForm : public TRouterPortsForm {
public:
    explicit TMLDRouterProtsForm(TComponent* AOwner);
};

extern TIGMPRouterPortsForm* IGMPRouterPortsForm;
extern TMLDRouterProtsForm* MLDRouterProtsForm;
