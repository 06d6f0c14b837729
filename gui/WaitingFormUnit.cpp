/*
 * Puts up a small window behind which the front-panel views are rebuilt. On its first activation
 * it finds a TFrontPanelBuilder, from its owner or else the main window. It asks the builder to
 * read the units, close old panel windows on a refresh, create new ones and update the menus. Then
 * it posts its own close. The timer only animates the bar in the meantime, and the activated flag
 * keeps later activations from building again.
 */
#include "gui/WaitingFormUnit.h"

#include "vcl/WinApi.h"

#include <exception>

TWaitingForm* WaitingForm = nullptr;

TWaitingForm::TWaitingForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("WaitingForm");
    SetCaption("Refreshing panel");
    SetBorderStyle(bsSingle);
    SetBorderIcons(0);
    SetPosition(poMainFormCenter);
    SetClientWidth(396);
    SetClientHeight(24);
    Font()->SetName("MS Sans Serif");
    Font()->SetHeight(-11);

    ProgressBar1 = new TProgressBar(this);
    ProgressBar1->SetName("ProgressBar1");
    ProgressBar1->SetParent(this);
    ProgressBar1->SetBounds(0, 0, 396, 24);
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(600);
    // Max 600 with step 20 gives 30 steps, so at a 1000 ms interval the bar wraps about every 30
    // seconds.
    ProgressBar1->SetStep(20);
    ProgressBar1->SetSmooth(true);

    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetEnabled(false);
    Timer1->SetInterval(1000);
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TWaitingForm::FormCreate(TObject*) {
    activated = false;
    Timer1->SetEnabled(false);
}

void TWaitingForm::FormActivate(TObject*) {
    // The timer is re-enabled on every activation, before the once-only check.
    Timer1->SetEnabled(true);
    if (activated) return;
    activated = true;
    try {
        BuildPanels();
    } catch (const std::exception&) {
        // The unit read reports its own failures; the window closes anyway.
    }
    // Posted, so that the modal loop ends once this handler has returned.
    PostMessage(WM_CLOSE);
}

void TWaitingForm::BuildPanels() {
    auto* builder = dynamic_cast<TFrontPanelBuilder*>(Owner());
    if (!builder) builder = dynamic_cast<TFrontPanelBuilder*>(Application->MainForm());
    if (!builder) return;
    // Read before the unit read and before any panel changes.
    const bool initial = builder->IsInitialPanelBuild();
    // A failed unit read keeps the views there are.
    if (!builder->ReadUnitInformation()) return;
    // On a refresh, old panel windows close only after a successful read, just before the new ones
    // are made.
    if (!initial) builder->ClosePanelForms();
    builder->CreateFrontPanels();
    builder->UpdateUnitMenus();
}

void TWaitingForm::Timer1Timer(TObject*) {
    ProgressBar1->StepIt();
    // Wrapping to Min keeps the bar looping for however long the build takes.
    if (ProgressBar1->Position() == ProgressBar1->Max()) ProgressBar1->SetPosition(ProgressBar1->Min());
}

void TWaitingForm::FormClose(TObject*, TCloseAction&) { Timer1->SetEnabled(false); }
