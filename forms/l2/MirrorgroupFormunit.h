#pragma once
// Port mirror groups: state, target port and the ingress and egress source
// ports of each group. A group is created by its ID alone; Set writes the
// state and target first and the source lists after them.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class KvSNMPRequest2Edits;
class TStackingPortUitForm;

class TMirrorGroupForm : public TForm {
public:
    explicit TMirrorGroupForm(TComponent* AOwner);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* ListView1;
    TLabel* Label1;
    TEdit* ED_GroupID;
    TLabel* LabelStatus;
    TComboBox* CBoxStatus;
    TLabel* Label2;
    TComboBox* groupStateComboBox;
    TLabel* Label3;
    TEdit* TargetEdit;
    TPageControl* PageControl1;
    TLabel* Label4;
    TStaticText* StaticText1;
    TButton* RefreshBtn;
    TButton* btnSet;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* IngressPorts = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void ResetEditor();
    void SetGroupFieldsUsable(bool usable);
    void AddLayout();
};

extern TMirrorGroupForm* MirrorGroupForm;
