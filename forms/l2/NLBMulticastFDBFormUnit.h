#pragma once
// NLB multicast forwarding table: a VLAN and MAC address with the egress
// ports its frames go to. Rows are created and destroyed by their RowStatus
// alone; Set writes the egress ports.
#include "forms/l2/StaticAddressFormBase.h"

class TNLBMulticastFDBForm : public TStaticAddressFormBase {
public:
    explicit TNLBMulticastFDBForm(TComponent* AOwner);

    TListView*& LV_NLBMulticastFDBEntry = List;
    TEdit*& ED_UnicastVID = VidEdit;
    TEdit*& UnicastAddress = MacEdit;
    TComboBox*& UStatus = StatusBox;
    TPageControl*& pgc1 = Pages;
    TButton* RefreshBtn;
    TButton* AddBtn;
    TButton* DeleteBtn;
    TButton* SetBtn;
    TButton* CloseButton;

    TStackingPortUitForm*& EgressPorts = Ports;

    void RefreshBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void LV_NLBMulticastFDBEntryClick(TObject* Sender);

protected:
    KvSNMPRequest2Edits* AddRequest() override;
    void Opened(bool started) override;

private:
    void ResetNlbEditor();
};

extern TNLBMulticastFDBForm* NLBMulticastFDBForm;
