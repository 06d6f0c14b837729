#pragma once
// The access-authentication server groups: a group is created by name and
// deleted; its up to eight members (server address and protocol) are shown
// only, the server settings window adds and removes them. The default
// groups cannot be deleted.
#include "forms/FeatureFrame.h"
#include "gui/TBasicFormUnit.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

class TServerGroupForm : public TBasicForm {
public:
    explicit TServerGroupForm(TComponent* AOwner);

    TFeatureFrame Frame{this};

    TPanel* Panel1;
    TListView* ListView2;
    TEdit* edtServerName;
    TEdit* edtIP[8];
    TComboBox* cbxProt[8];
    TComboBox* cbxRowStatus;
    TStaticText* Static;
    TButton* GetButton;
    TButton* AddButton;
    TButton* EditButton; // never shown: a group has nothing to edit here
    TButton* DeleteButton;
    TButton* Closebtn;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void ListView2Click(TObject* Sender);
    void ClosebtnClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void ClearFields();

private:
    void ResetButtons();
};

extern TServerGroupForm* ServerGroupForm;
