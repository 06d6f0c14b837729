/*
 * Lists the switch's stored configurations with one multi-value request and hands editing to a
 * dialog it creates. FormCreate creates that dialog and lets the frame adopt it. It then binds the
 * request to the list and to both dialog combos, and reads. Edit is enabled only by a click on a
 * row and is disabled again on each refresh; Edit or a double click opens the dialog modally.
 * Closing releases the dialogs and the frame and drops the request.
 */
#include "forms/l3sys/MultiConfigControlFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "forms/l3sys/MultiConfigControlEditFormUnit.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_mainunit.h"

TMultipleConfigControlForm* MultipleConfigControlForm = nullptr;

using namespace layout;

namespace {
enum { ControlIdVar, ActionVar };
constexpr TColumnName Columns[] = {{ControlIdVar, "Control ID"}, {ActionVar, "Action"}};
} // namespace

TMultipleConfigControlForm::TMultipleConfigControlForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(MultipleConfigControlVarDefs, Columns);
    SetName("MultipleConfigControlForm");
    SetCaption("Multiple Configuration");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    SetClientWidth(400);
    SetClientHeight(190);
    ListView1 = ReportList(this, this, "ListView1", 8, 8, 290, 150);
    btnEdit = layout::Button(this, this, "btnEdit", "Edit", 312, 8);
    btnGet = layout::Button(this, this, "btnGet", "Refresh", 312, 38);
    btnClose = layout::Button(this, this, "btnClose", "Close", 312, 68);
    StatusBar1 = layout::StatusBar(this, this);
    StatusBar1->Panels()->Items(0)->SetWidth(400);
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnDblClick = [this](TObject* s) { ListView1DblClick(s); };
}

// Clears the global only when it still names this window, so the pointer of a newer window is
// kept.
TMultipleConfigControlForm::~TMultipleConfigControlForm() {
    if (MultipleConfigControlForm == this) MultipleConfigControlForm = nullptr;
}

void TMultipleConfigControlForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.Guard([&] {
        MultiConfigControlEditForm = new TMultiConfigControlEditForm(this);
        // The frame receives the global's address along with the dialog; btnEditClick and the
        // dialog's Set both reach the dialog and this window through globals.
        Frame.AdoptDialog(MultiConfigControlEditForm, &MultiConfigControlEditForm);
        FRequest = Frame.AddRequest(MultipleConfigControlVarDefs, MVT_UMV, 1);
        FRequest->Request.Timeout = 300;
        FRequest->BindListView(ListView1, true);
        FRequest->BindComboBox(ControlIdVar, MultiConfigControlEditForm->cbxCtrlID);
        FRequest->BindComboBox(ActionVar, MultiConfigControlEditForm->cbxCfgAction);
        Frame.ReportTo(FRequest);
        // Edit stays off until a row is selected by a click.
        btnEdit->SetEnabled(false);
        FRequest->Get();
    });
}

void TMultipleConfigControlForm::btnGetClick(TObject*) {
    // FRequest is null once the close query has run, so a late click does nothing.
    if (!FRequest || TFeatureFrame::IsBusy(FRequest)) return;
    Frame.Guard([&] { FRequest->Get(); });
    // Edit is disabled after the read and is turned on again only by the next click on a row.
    btnEdit->SetEnabled(false);
}

void TMultipleConfigControlForm::btnEditClick(TObject*) {
    TMultiConfigControlEditForm* dialog = MultiConfigControlEditForm;
    if (!dialog || !ListView1->Selected()) return;
    Frame.Guard([&] {
        dialog->cbxCtrlID->SetEnabled(false);
        // The caption is set again on each Edit because the same dialog is reused for every click.
        dialog->SetCaption("Multiple Configuration Control Edit:" + AgentIpText);
        dialog->ShowModal();
    });
}

void TMultipleConfigControlForm::btnCloseClick(TObject*) {
    Close();
}

void TMultipleConfigControlForm::ListView1Click(TObject*) {
    // A click that leaves no row selected disables Edit.
    btnEdit->SetEnabled(ListView1->Selected() != nullptr);
}

void TMultipleConfigControlForm::ListView1DblClick(TObject* Sender) {
    if (ListView1->Selected()) btnEditClick(Sender);
}

void TMultipleConfigControlForm::FormCloseQuery(TObject*, bool& CanClose) {
    // Close is never refused: the adopted dialog and the frame are released first, then the
    // request pointer is dropped.
    CanClose = true;
    Frame.ReleaseDialogs();
    Frame.Close();
    FRequest = nullptr;
}
