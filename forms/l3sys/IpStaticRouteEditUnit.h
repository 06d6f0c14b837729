#pragma once
// The add dialog of the IPv4 static route table: a route, or the default
// route (destination and mask 0.0.0.0).
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

class TIpStaticRouteEditForm : public TForm {
public:
    explicit TIpStaticRouteEditForm(TComponent* AOwner);

    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* lblWeight;
    TLabel* lblStatus;
    TEdit* DesEdit;
    TEdit* MaskEdit;
    TEdit* NextHopEdit;
    TComboBox* BakeupComboBox;
    TEdit* MetricEdit;
    TEdit* edtWeight;
    TComboBox* cbxStatus;
    TButton* SetButton;
    TButton* CloseButton;

    enum TMode { Add, AddDefaultRoute };
    TMode Mode = Add;

    void FormActivate(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);

    bool ValidateRouteFields();
    bool ValidateDefaultRouteFields();
    bool CheckIPv4Text(const std::string& text);

private:
    // The default-route question; false in both answers, the dialog closed on OK.
    bool AskDefaultRoute(TEdit* field);
};

extern TIpStaticRouteEditForm* IpStaticRouteEditForm;
