#pragma once
// The add dialog of the IPv6 static route table: a route, or the default
// route (destination of 32 zeros, prefix length 0).
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class TIpv6StaticRouteEditForm : public TForm {
public:
    explicit TIpv6StaticRouteEditForm(TComponent* AOwner);

    TEdit* edtDst;
    TEdit* edtPrefix;
    TEdit* edtInterface;
    TEdit* edtNextHop;
    TEdit* edtMetric;
    TComboBox* cbxStatus;
    TComboBox* cbxBackup;
    TEdit* edtProtocol;
    // Hidden and not bound: this table has no weight.
    TEdit* edtWeight;
    TButton* btnSet;
    TButton* btnClose;

    enum TMode { Add, AddDefault };
    TMode Mode = Add;

    void FormActivate(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    bool ValidateIpv6RouteFields();
    bool CheckIPv6HexText(const std::string& text);
};

extern TIpv6StaticRouteEditForm* Ipv6StaticRouteEditForm;
