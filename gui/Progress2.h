#pragma once
// Fixed-time progress window shown while the switch carries out a Set.
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TProgressForm2 : public TForm {
public:
    // The window lives inside parentForm's window while it is up.
    TProgressForm2(TComponent* AOwner, TWinControl* parentForm);

    TLabel* LB_Prompt;
    TProgressBar* ProgressBar;
    TTimer* ProgressTimer;

    void FormCreate(TObject* Sender);
    void ProgressTimerTimer(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
};

extern TProgressForm2* ProgressForm2;
