#pragma once
// The IPv6 static route table: routes are added (one, or the default route)
// and deleted, never edited. The window keeps no read flag: its handlers
// look only at whether the request has an exchange out.
#include "forms/l3sys/DialogListFormBase.h"

#include <string>

class TIpv6StaticRouteForm : public TDialogListFormBase {
public:
    explicit TIpv6StaticRouteForm(TComponent* AOwner);

    void btnAddClick(TObject* Sender) override;
    void btnAddDefaultClick(TObject* Sender) override;

protected:
    void CreateDialog() override;
    void BindDialog() override;
    void SelectionChanged() override;
    void WriteDelete() override;

private:
    void ShowDialog(int mode, const std::string& suffix);
};

enum TIpv6StaticRouteVar {
    R6Dest,
    R6Prefix,
    R6Interface,
    R6NextHop,
    R6Metric,
    R6Protocol,
    R6Status,
    R6Backup
};

extern TIpv6StaticRouteForm* Ipv6StaticRouteForm;
