/*
 * Builds the 52-port copper view from front-panel layout 5.
 */
#include "main/PanelVQR748052TFormUnit.h"

TPanelVQR748052TForm::TPanelVQR748052TForm(TComponent* AOwner) : TFrontPanelForm(AOwner, FrontPanelLayout(5)) {}
