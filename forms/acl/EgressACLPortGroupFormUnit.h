#pragma once
// Egress ACL port groups: a named set of ports with an ID from 1 to 64 that
// egress rules can apply to. Creates a group, rewrites the selected group's
// name and ports, deletes it.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

struct KvSNMPError;
class TStackingPortUitForm;

class TEgressACLPortGroupForm : public TForm {
public:
    explicit TEgressACLPortGroupForm(TComponent* AOwner);
    void AfterConstruction() override;

    TPanel* Panel1;
    TStaticText* StaticText1;
    TButton* RefreshBtn;
    TButton* btnSet;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TListView* ListView1;
    TSplitter* Splitter1;
    TPanel* Panel4;
    TEdit* ED_PortGroupID;
    TEdit* NameEdit;
    TComboBox* CBoxStatus;
    TPanel* PortListPanel;
    TPageControl* pgc1;
    TStatusBar* StatusBar1;

    TFeatureFrame Frame{this};
    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* PortSelector = nullptr;

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void RefreshBtnClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ResetToAddMode();
    bool AnyPortChosen();

private:
    void AddButtons();
    // Writes the row as the controls and marks say, then reads the table again.
    void WriteAndRead();
};

extern TEgressACLPortGroupForm* EgressACLPortGroupForm;
