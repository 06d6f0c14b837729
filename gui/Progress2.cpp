/*
 * Shows a progress dialog for a fixed number of timer ticks, inside parentForm's window.
 * FormCreate starts the timer. Each tick advances the bar by 2 from 0 toward 80, so it takes 40
 * steps, and the tick that finds it at the maximum closes the window. FormClose stops the timer
 * and takes the window out of its parent again.
 */
#include "gui/Progress2.h"

TProgressForm2* ProgressForm2 = nullptr;

TProgressForm2::TProgressForm2(TComponent* AOwner, TWinControl* parentForm) : TForm(AOwner) {
    SetName("ProgressForm2");
    SetCaption("Progress");
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    SetPosition(poMainFormCenter);
    SetClientWidth(358);
    SetClientHeight(66);

    LB_Prompt = new TLabel(this);
    LB_Prompt->SetName("LB_Prompt");
    LB_Prompt->SetParent(this);
    LB_Prompt->SetLeft(16);
    LB_Prompt->SetTop(7);
    LB_Prompt->Font()->SetStyle(fsBold);
    LB_Prompt->SetCaption("LB_Prompt");

    ProgressBar = new TProgressBar(this);
    ProgressBar->SetName("ProgressBar");
    ProgressBar->SetParent(this);
    ProgressBar->SetBounds(16, 32, 329, 16);
    ProgressBar->SetMin(0);
    ProgressBar->SetMax(80);

    ProgressTimer = new TTimer(this);
    ProgressTimer->SetName("ProgressTimer");
    ProgressTimer->SetEnabled(false);
    ProgressTimer->OnTimer = [this](TObject* s) { ProgressTimerTimer(s); };

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    // Embeds the window in parentForm until FormClose clears the parent.
    SetParent(parentForm);
}

void TProgressForm2::FormCreate(TObject*) { ProgressTimer->SetEnabled(true); }

void TProgressForm2::ProgressTimerTimer(TObject*) {
    // Uses >= so the window still closes if Max is lowered while it is up.
    if (ProgressBar->Position() >= ProgressBar->Max())
        Close();
    else
        ProgressBar->SetPosition(ProgressBar->Position() + 2);
}

void TProgressForm2::FormClose(TObject*, TCloseAction&) {
    ProgressTimer->SetEnabled(false);
    // Without this the closed window would stay a child of parentForm.
    SetParent(nullptr);
}
