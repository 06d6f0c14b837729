/*
 * Dialog that writes the chosen action through the multiple configuration window's request, which
 * belongs to that window. The list window binds both combos to its request, and the ID combo is
 * kept disabled, so only the action is picked here. Set writes without rereading or waiting for
 * the result; choosing "active" then shows a modal progress window before the dialog closes.
 */
#include "forms/l3sys/MultiConfigControlEditFormUnit.h"

#include "forms/FeatureFrame.h"
#include "forms/WindowLayout.h"
#include "forms/l3sys/MultiConfigControlFormUnit.h"
#include "gui/FormScaling.h"
#include "gui/Progress2.h"

#include <memory>

TMultiConfigControlEditForm* MultiConfigControlEditForm = nullptr;

using namespace layout;

TMultiConfigControlEditForm::TMultiConfigControlEditForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("MultiConfigControlEditForm");
    SetCaption("Multiple Configuration Control Edit");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsDialog);
    // Wide enough for the caption with the agent address.
    SetClientWidth(460);
    SetClientHeight(110);
    layout::Label(this, this, "Label1", "Config Control ID", 12, 15);
    cbxCtrlID = Combo(this, this, "cbxCtrlID", 130, 12, 315);
    layout::Label(this, this, "Label2", "Config Action", 12, 43);
    cbxCfgAction = Combo(this, this, "cbxCfgAction", 130, 40, 315);
    btnSet = layout::Button(this, this, "btnSet", "Set", 280, 76);
    btnClose = layout::Button(this, this, "btnClose", "Close", 370, 76);
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TMultiConfigControlEditForm::FormCreate(TObject*) {
    // The ID keeps the value set by the list window's binding and is never edited here.
    cbxCtrlID->SetEnabled(false);
}

void TMultiConfigControlEditForm::btnSetClick(TObject*) {
    TMultipleConfigControlForm* list = MultipleConfigControlForm;
    // Without the list window or its request there is nothing to write through, so the click does
    // nothing.
    if (!list || !list->Request()) return;
    list->Frame.Guard([&] {
        list->Frame.Write(list->Request(), TWrite::Settings().NoRead().Unawaited());
        if (cbxCfgAction->Text() != "active") return;
        // Activating takes the switch a while: a fixed wait instead of polling.
        std::unique_ptr<TProgressForm2> progress(new TProgressForm2(Application, this));
        // ProgressForm2 points at the window only while it is modal; it is reset both on return
        // and on an exception, so the global never outlives the unique_ptr.
        ProgressForm2 = progress.get();
        progress->ProgressBar->SetMax(15);
        progress->SetCaption("Set Configuration");
        progress->LB_Prompt->SetCaption("Active Configuration is processing...");
        try {
            progress->ShowModal();
        } catch (...) {
            ProgressForm2 = nullptr;
            throw;
        }
        ProgressForm2 = nullptr;
    });
    // Closes only if the same list window still exists and is not closing; otherwise the dialog is
    // left as it is.
    if (MultipleConfigControlForm == list && !list->Frame.Closing()) Close();
}

void TMultiConfigControlEditForm::btnCloseClick(TObject*) {
    Close();
}
