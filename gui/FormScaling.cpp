/*
 * Grows a window by a quarter unless the screen is 96 dpi.
 */
#include "gui/FormScaling.h"

#include "vcl/Forms.h"

void ScaleDesignedForm(TForm* form) {
    if (Screen->PixelsPerInch() == 96) return;
    form->SetWidth(int(form->Width() * 1.25));
    form->SetHeight(int(form->Height() * 1.25));
}
