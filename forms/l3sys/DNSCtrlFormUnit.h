#pragma once
// The DNS relay static table: host entries (domain name and address) added
// through the dialog and deleted by writing State invalid. A running read
// that Add or Delete meets is stopped first, and the window reads again
// after the write.
#include "forms/l3sys/DialogListFormBase.h"

class TDNSCtrlForm : public TDialogListFormBase {
public:
    explicit TDNSCtrlForm(TComponent* AOwner);

    void btnGetClick(TObject* Sender) override;
    void btnAddClick(TObject* Sender) override;
    void btnDeleteClick(TObject* Sender) override;

    // Ends a read still out and makes the request active again, so the
    // write that follows is sent. False when the window went meanwhile.
    bool StopReadForWrite();

protected:
    void CreateDialog() override;
    void BindDialog() override;
    void WriteDelete() override;
};

enum TDnsVar { DnsName, DnsAddress, DnsState };

extern TDNSCtrlForm* DNSCtrlForm;
