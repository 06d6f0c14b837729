#pragma once
// Adds a server (address and protocol) to an access-authentication server
// group or removes it: one SET of the member row's state.
#include "forms/FeatureFrame.h"
#include "gui/TBasicFormUnit.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

class TAAASrvCtrlForm : public TBasicForm {
public:
    explicit TAAASrvCtrlForm(TComponent* AOwner);

    TFeatureFrame Frame{this};

    TListView* lvOper; // hidden: the member rows, walked once
    TEdit* edtSrvGrpName;
    TEdit* edtSrvIP;
    TComboBox* cbxAuthPtcl;
    TComboBox* cbxOper;
    TButton* btnSet;
    TButton* btnClose;
    TStatusBar* stbResult;

    KvSNMPRequest2Edits* Request = nullptr;

    void FormCreate(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TAAASrvCtrlForm* AAASrvCtrlForm;
