#pragma once
// The dialog that applies an action to the configuration selected in the
// multiple configuration window.
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TMultiConfigControlEditForm : public TForm {
public:
    explicit TMultiConfigControlEditForm(TComponent* AOwner);

    TComboBox* cbxCtrlID;
    TComboBox* cbxCfgAction;
    TButton* btnSet;
    TButton* btnClose;

    void FormCreate(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
};

extern TMultiConfigControlEditForm* MultiConfigControlEditForm;
