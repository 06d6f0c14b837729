#pragma once
// The layer-3 list windows whose rows are added in a row-editor dialog: the
// button column with its sample count, the list, the dialog bound to the
// window's request, Refresh, and Delete of the selected row. The DNS relay,
// IPv6 static route and IPv6 neighbour windows differ in their dialog and in
// how they add and delete.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

struct KvSNMPVarDef;

struct TDialogListShape {
    const char* Caption;
    int ClientWidth;
    int ClientHeight;
    int PanelWidth;
    int ListWidth;
    int ListHeight;
    const KvSNMPVarDef* Defs;
    int KeyCount;
    int ColumnWidth;
    // The first column's width, 0 for the width of the others.
    int FirstColumnWidth;
    // An "Add Default" button after Refresh.
    bool AddDefault;
    // The selection is taken from the list's click rather than its select event.
    bool SelectOnClick;
    // "Samples" under the count.
    bool SamplesLabel = true;
};

class TDialogListFormBase : public TForm {
public:
    TDialogListFormBase(TComponent* AOwner, const TDialogListShape& shape);

    TListView* ListView1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TButton* btnGet = nullptr;
    TButton* btnAddDefault = nullptr;
    TButton* btnAdd = nullptr;
    TButton* btnDelete = nullptr;
    TButton* btnClose = nullptr;
    TStatusBar* StatusBar1 = nullptr;

    KvSNMPRequest2Edits* Request = nullptr;
    TFeatureFrame Frame;

    void FormCreate(TObject* Sender);
    virtual void btnGetClick(TObject* Sender);
    virtual void btnAddClick(TObject* Sender) = 0;
    virtual void btnAddDefaultClick(TObject*) {}
    virtual void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

protected:
    // The dialog, owned by the window and adopted by its frame.
    virtual void CreateDialog() = 0;
    // The dialog's edits and combo boxes bound to the request.
    virtual void BindDialog() = 0;
    virtual void SelectionChanged();
    // Delete's write of the selected row, inside the guard; nothing when the
    // dialog is gone.
    virtual void WriteDelete() = 0;

private:
    void FollowEmptiedList();

    const TDialogListShape& FShape;
};
