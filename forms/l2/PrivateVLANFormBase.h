#pragma once
// The private VLAN tables' window: one list of rows keyed by VLAN IDs, the
// key and value edits beside it, port pages under it, and Add, Edit and
// Delete writing the selected row with its status. The private VLAN and the
// secondary VLAN windows differ only in their fields.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <vector>

class KvSNMPRequest2Edits;
struct KvSNMPVarDef;

struct TPrivateVLANShape {
    const char* Name;
    const char* Caption;
    int Width;
    int Height;
    const KvSNMPVarDef* Defs;
    int KeyCount;
    int RowStatus;
    // Columns a new row goes without (Edit gives them later).
    std::vector<int> AddLeaveOut;
};

class TPrivateVLANFormBase : public TForm {
public:
    TPrivateVLANFormBase(TComponent* AOwner, const TPrivateVLANShape& shape);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* lvData = nullptr;
    TPageControl* pgcData = nullptr;
    TComboBox* RowStatusCombo = nullptr;
    TLabel* lblSample = nullptr;
    TStaticText* txtCount = nullptr;
    TLabel* lblNote = nullptr;
    TButton* btnRefresh = nullptr;
    TButton* btnSet = nullptr;
    TButton* btnEdit = nullptr;
    TButton* btnDel = nullptr;
    TButton* btnClose = nullptr;
    TStatusBar* statBar = nullptr;

    KvSNMPRequest2Edits* Request = nullptr;

    void FormCreate(TObject* Sender);
    void btnRefreshClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void btnDelClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void lvDataClick(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

protected:
    // The window and its list, then (after the window's own fields) the
    // hidden status combo, the note, the port pages, the buttons and the
    // status bar, in that order.
    void BeginLayout();
    void EndLayout(const char* statusName, int statusLeft, int statusWidth, const char* note, int pagesWidth,
                   int pagesHeight);

    // Edits cleared and enabled with no row selected, disabled with one.
    std::vector<TEdit*> Entries;

    // Binds the window's fields and port pages, between the list and the status.
    virtual void BindFields() = 0;
    virtual bool AddChecksPass() = 0;
    // After the first read's start and after every reset of the entry.
    virtual void EntryReset() {}
    virtual void RowChosen() {}

private:
    void ResetEntry();

    const TPrivateVLANShape& FShape;
};
