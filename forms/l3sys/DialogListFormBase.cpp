/*
 * Builds the common list window from a TDialogListShape and leaves the dialog, its binding and the
 * add and delete writes to subclasses. FormCreate creates the dialog, opens a request over Defs
 * with KeyCount keys bound to the list, and sets the column widths. It then binds the dialog and
 * starts the first read. Selection enables Delete, and Refresh and Delete clear the selection
 * afterwards. FShape is a reference, so the shape must outlive the window.
 */
#include "forms/l3sys/DialogListFormBase.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "vcl/Dialogs.h"

#include <vector>

TDialogListFormBase::TDialogListFormBase(TComponent* AOwner, const TDialogListShape& shape)
    : TForm(AOwner), Frame(this), FShape(shape) {
    SetCaption(FShape.Caption);
    SetPosition(poMainFormCenter);
    SetClientWidth(FShape.ClientWidth);
    SetClientHeight(FShape.ClientHeight);
    StatusBar1 = layout::StatusBar(this, this);
    StatusBar1->Panels()->Items(0)->SetWidth(FShape.PanelWidth);
    // Buttons are placed in this order. Add Default is included only when the shape asks for it;
    // otherwise btnAddDefault stays null.
    std::vector<layout::TColumnButton> buttons{{&btnGet, "btnGet", "Refresh"}};
    if (FShape.AddDefault) buttons.push_back({&btnAddDefault, "btnAddDefault", "Add Default"});
    buttons.push_back({&btnAdd, "btnAdd", "Add"});
    buttons.push_back({&btnDelete, "btnDelete", "Delete"});
    buttons.push_back({&btnClose, "btnClose", "Close"});
    const layout::TCountedColumn column =
        layout::CountedColumn(this, layout::kLayer3Column, "StaticText1", "SamplesLabel", buttons);
    StaticText1 = column.Counter;
    column.Samples->SetVisible(FShape.SamplesLabel);
    ListView1 = layout::Place<TListView>(this, this, "ListView1", 0, 0, FShape.ListWidth, FShape.ListHeight);
    ListView1->SetAlign(alClient);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    // Null without AddDefault, hence the test.
    if (btnAddDefault) btnAddDefault->OnClick = [this](TObject* s) { btnAddDefaultClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // Exactly one of the two list events drives SelectionChanged, as the shape chooses.
    if (FShape.SelectOnClick)
        ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    else
        ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool on) {
            ListView1SelectItem(s, i, on);
        };
    ScaleDesignedForm(this);
    Frame.SetStatusBar(StatusBar1);
}

void TDialogListFormBase::FormCreate(TObject*) {
    Frame.Guard([this] {
        // Comes first, because BindDialog below reaches the controls this creates.
        CreateDialog();
        Request = Frame.AddRequest(FShape.Defs, MVT_UMV, FShape.KeyCount);
        Request->BindListView(ListView1, true);
        layout::WidenColumns(ListView1, FShape.ColumnWidth);
        // A FirstColumnWidth of 0 leaves column 0 at ColumnWidth. The DNS window sets every column
        // to 120 and then the first to 180.
        if (FShape.FirstColumnWidth && ListView1->Columns()->Count() > 0)
            ListView1->Columns()->Items(0)->SetWidth(FShape.FirstColumnWidth);
        BindDialog();
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    // Outside the guard, so Delete starts off even if creation failed.
    btnDelete->SetEnabled(false);
    Frame.UpdateSampleCounter();
}

void TDialogListFormBase::SelectionChanged() {
    // Virtual, so subclasses can make more buttons follow the selection.
    btnDelete->SetEnabled(ListView1->Selected() != nullptr);
}

void TDialogListFormBase::ListView1SelectItem(TObject*, TListItem*, bool) {
    SelectionChanged();
}

void TDialogListFormBase::ListView1Click(TObject*) {
    SelectionChanged();
}

void TDialogListFormBase::ListView1Change(TObject*) {
    Frame.UpdateSampleCounter();
}

void TDialogListFormBase::btnGetClick(TObject*) {
    // When Admit refuses, nothing is read and the selection is kept.
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([this] { Frame.StartRead(Request); });
    FollowEmptiedList();
}

void TDialogListFormBase::btnDeleteClick(TObject*) {
    if (!ListView1->Selected()) {
        ShowMessage("Choose the item first.");
    } else {
        // Admit is given the message for an unfinished read. On refusal the selection is kept.
        if (!Frame.Admit(Request, "Get data not complete")) return;
        Frame.Guard([&] { WriteDelete(); });
    }
    // Leaves the list alone when the window closed during the write.
    if (Frame.Closing()) return;
    FollowEmptiedList();
    Frame.UpdateSampleCounter();
}

void TDialogListFormBase::FollowEmptiedList() {
    // The read behind it empties the list without a deselect event: the
    // selection goes now, so that the buttons follow it (an add button left
    // off would stay off), and Delete is off in any case.
    ListView1->SetSelected(nullptr);
    SelectionChanged();
    btnDelete->SetEnabled(false);
}

void TDialogListFormBase::btnCloseClick(TObject*) {
    Close();
}

void TDialogListFormBase::FormClose(TObject*, TCloseAction&) {
    // Clears the request so handlers that test it return at once after closing.
    Frame.Close(ListView1);
    Request = nullptr;
}
