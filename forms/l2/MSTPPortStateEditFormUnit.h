#pragma once
// The edit dialog of one port of the spanning-tree port state table; its
// controls are bound to the list window's request.
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TMSTPPortStateForm;

class TMSTPPortStateEditForm : public TForm {
public:
    explicit TMSTPPortStateEditForm(TComponent* AOwner);
    ~TMSTPPortStateEditForm() override;

    TEdit* edtPortIndex;
    TEdit* edtOperHelloTime;
    TEdit* edtAdminHelloTime;
    TComboBox* cbxPortEnable;
    TEdit* edtExtPathCost;
    TComboBox* cbxMigration;
    TComboBox* cbxAdminEdgePort;
    TComboBox* cbxOperEdgePort;
    TComboBox* cbxAdminP2P;
    TComboBox* cbxOperP2P;
    TComboBox* cbxBPDUFlt;
    TComboBox* cbxSTPRole;
    TComboBox* cbxSTPTCN;
    TLabel* lblLBD;
    TComboBox* cbxSTPlbd;
    TButton* btnEdit;
    TButton* btnClose;

    void FormActivate(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

private:
    TMSTPPortStateForm* ListWindow() const;
};

extern TMSTPPortStateEditForm* MSTPPortStateEditForm;
