#pragma once
// The authentication server hosts: per server address and protocol, the
// port, the key, the time-out and the retry count. The key is a secret: it
// is masked in its edit and in the list, and written only when retyped.
#include "forms/FeatureFrame.h"
#include "gui/TBasicFormUnit.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

class TServerInformationForm : public TBasicForm {
public:
    explicit TServerInformationForm(TComponent* AOwner);

    TFeatureFrame Frame{this};

    TListView* ListView1;
    TEdit* IPEdit;
    TComboBox* ProtocolComboBox;
    TEdit* PortEdit;
    TEdit* KeyEdit;
    TEdit* TimeoutEdit;
    TEdit* RetryCEdit;
    TComboBox* RowComboBox;
    TStaticText* Static;
    TButton* GetButton;
    TButton* EditButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* Request = nullptr;

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    void ClearFields();

private:
    void Read();
    void Reset();
    // Leaves out the settings with an empty edit and the key unless retyped.
    void MarkUnwritten(class TAccessMarkGuard& marks);
};

extern TServerInformationForm* ServerInformationForm;
