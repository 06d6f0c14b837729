/*
 * Declares a window whose TFeatureFrame holds its one request; the request and the three page
 * pointers are set in FormCreate and cleared in FormClose.
 */
#pragma once
// Per VLAN, the ports unregistered multicast frames are forwarded to: all,
// static and forbidden; the static and forbidden lists are written.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TStackingPortUitForm;

class TMulticastForwardingInformationForm : public TForm {
public:
    explicit TMulticastForwardingInformationForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* LV_dot1qForwardUnregisteredEntry;
    TPageControl* PageControl1;
    TStaticText* ST_Count;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    // Null until FormCreate, and null again after FormClose.
    KvSNMPRequest2Edits* Request = nullptr;
    // Pages made by Frame.AddPortPage in FormCreate, one per port column.
    TStackingPortUitForm* ForwardPorts = nullptr;
    TStackingPortUitForm* StaticPorts = nullptr;
    TStackingPortUitForm* ForbiddenPorts = nullptr;

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TMulticastForwardingInformationForm* MulticastForwardingInformationForm;
