#pragma once
// 802.1Q static multicast filter table: VLAN, MAC address and its egress
// ports. Rows are added with the static status permanent, their ports set
// without the status, and deleted with invalid after a confirmation.
#include "forms/l2/StaticAddressFormBase.h"

class TMulticastFilterInformationForm : public TStaticAddressFormBase {
public:
    explicit TMulticastFilterInformationForm(TComponent* AOwner);

    TListView*& LV_dot1qStaticMulticastEntry = List;
    TEdit*& ED_MulticastVID = VidEdit;
    TEdit*& ED_MACAddress = MacEdit;
    TComboBox*& Status = StatusBox;
    TPageControl*& PageControl1 = Pages;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TButton* btnDelete;
    TButton* AddBtn;
    TButton* btnClose;

    TStackingPortUitForm*& EgressPorts = Ports;

    void RefreshBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void LV_dot1qStaticMulticastEntryClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

protected:
    KvSNMPRequest2Edits* AddRequest() override;
    void Opened(bool started) override;

private:
    void AddLayout();
};

extern TMulticastFilterInformationForm* MulticastFilterInformationForm;
