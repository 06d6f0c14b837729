#pragma once
// 802.1Q static unicast filter table: VLAN, MAC address and the ports
// allowed to reach it. Rows are added with the static status permanent and
// deleted with invalid after a confirmation.
#include "forms/l2/StaticAddressFormBase.h"

class TUnicastFilterInformationForm : public TStaticAddressFormBase {
public:
    explicit TUnicastFilterInformationForm(TComponent* AOwner);

    TListView*& LV_dot1qStaticUnicastEntry = List;
    TEdit*& ED_UnicastVID = VidEdit;
    TEdit*& UnicastAddress = MacEdit;
    TComboBox*& UStatus = StatusBox;
    TPageControl*& PageControl1 = Pages;
    TButton* RefreshBtn;
    TButton* ADDBtn;
    TButton* DeleteBtn;
    TButton* btnClose;

    TStackingPortUitForm*& AllowedPorts = Ports;

    void RefreshBtnClick(TObject* Sender);
    void ADDBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void LV_dot1qStaticUnicastEntryClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

protected:
    KvSNMPRequest2Edits* AddRequest() override;
    void Opened(bool started) override;

private:
    void AddLayout();
};

extern TUnicastFilterInformationForm* UnicastFilterInformationForm;
