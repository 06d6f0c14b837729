#pragma once
// Per VLAN and group MAC address of the 802.1Q forwarding database, the
// egress ports and the ports learnt by GMRP; read only.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TStackingPortUitForm;

class TTpGroupDestinationForwardedForm : public TForm {
public:
    explicit TTpGroupDestinationForwardedForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* LV_dot1qTpGroupEntry;
    TPageControl* PageControl1;
    TStaticText* StaticText1;
    TButton* RefreshBtn;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;
    TStackingPortUitForm* LearntPorts = nullptr;

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TTpGroupDestinationForwardedForm* TpGroupDestinationForwardedForm;
