#pragma once
// The mirroring tables' window: one list of rows keyed by one ID, the key and
// the row's fields under it, ingress and egress source pages, and Add (the
// key alone with its status), Set of the selected row and Delete. The port
// mirror group and the RSPAN VLAN windows differ in their fields and in what
// a Set leaves out.
#include "forms/FeatureFrame.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>
#include <vector>

class KvSNMPRequest2Edits;
class TStackingPortUitForm;
struct KvSNMPVarDef;

struct TMirrorTableShape {
    const char* Name;
    const char* Caption;
    const KvSNMPVarDef* Defs;
    int RowStatus;
    // The columns a new row goes without: it is created by its key alone.
    std::vector<int> AddLeaveOut;
    const char* KeyRefusal;
    const char* SamplesLabel;
};

class TMirrorTableFormBase : public TForm {
public:
    TMirrorTableFormBase(TComponent* AOwner, const TMirrorTableShape& shape);
    void AfterConstruction() override;

    TFeatureFrame Frame{this};

    TListView* ListView1 = nullptr;
    TLabel* LabelStatus = nullptr;
    TComboBox* CBoxStatus = nullptr;
    TPageControl* PageControl1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TButton* RefreshBtn = nullptr;
    TButton* btnSet = nullptr;
    TButton* btnAdd = nullptr;
    TButton* btnDelete = nullptr;
    TButton* btnClose = nullptr;
    TStatusBar* StatusBar1 = nullptr;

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

protected:
    // The window and its list; then, after the window's key and fields, the
    // port pages, the buttons, the counter and the status bar.
    void BeginLayout();
    void EndLayout();

    // The key edit, read-only with a row selected.
    TEdit* Key = nullptr;

    // The port pages, before the list is bound; then the window's fields.
    virtual void AddPages() = 0;
    virtual void BindFields() = 0;
    virtual void FirstReadStarted() {}
    // The window's part of the add layout (no row selected).
    virtual void AddLayoutFields() {}
    // The window's part of clearing the editor.
    virtual void ResetFields() = 0;
    virtual void RowChosen(TListItem* row) = 0;
    // The SETs of the selected row, one entry of left-out columns per SET;
    // false (after the refusal) when the row cannot be written.
    virtual bool SetLeavesOut(std::vector<std::vector<int>>& perSet) = 0;
    // The window's edits a Set takes as typed, checked before it.
    virtual std::vector<TEdit*> WrittenEdits() const { return {}; }
    virtual void PagesReleased() {}

    void AddLayout();
    void ResetEditor();

private:
    const TMirrorTableShape& FShape;
};
