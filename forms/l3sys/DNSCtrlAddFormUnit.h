#pragma once
// The add dialog of the DNS relay static table: a domain name and its
// address, written with State valid.
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TDNSCtrlAddForm : public TForm {
public:
    explicit TDNSCtrlAddForm(TComponent* AOwner);

    TEdit* edtName;
    TEdit* edtIP;
    TComboBox* cbxState;
    TButton* btnAdd;
    TButton* btnClose;

    void FormActivate(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
};

extern TDNSCtrlAddForm* DNSCtrlAddForm;
