#pragma once
// The access authentication control tables' window: the list, the entry
// under it, and along the right edge Refresh, Edit, Add, Delete, the sample
// count and Close. The method list and server host windows differ in their
// entry and in how they write it.
#include "forms/FeatureFrame.h"
#include "gui/TBasicFormUnit.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

class TAacTableFormBase : public TBasicForm {
public:
    explicit TAacTableFormBase(TComponent* AOwner);

    TFeatureFrame Frame{this};

    TListView* ListView1 = nullptr;
    TComboBox* RowComboBox = nullptr;
    TButton* GetButton = nullptr;
    TButton* EditButton = nullptr;
    TButton* AddButton = nullptr;
    TButton* DeleteButton = nullptr;
    TButton* btnClose = nullptr;
    TStatusBar* StatusBar1 = nullptr;

    KvSNMPRequest2Edits* Request = nullptr;

    virtual void FormCreate(TObject* Sender) = 0;
    virtual void GetButtonClick(TObject* Sender) = 0;
    virtual void EditButtonClick(TObject* Sender) = 0;
    virtual void AddButtonClick(TObject* Sender) = 0;
    virtual void DeleteButtonClick(TObject* Sender) = 0;
    virtual void ListView1Click(TObject* Sender) = 0;
    void btnCloseClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

protected:
    // The buttons, the sample count (named counterName) and the status bar,
    // once the window's list and entry are there; the handlers wired.
    TStaticText* ButtonColumn(int right, const char* counterName);
};
