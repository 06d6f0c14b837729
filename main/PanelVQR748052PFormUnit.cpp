/*
 * Builds the 52-port PoE copper view from front-panel layout 6.
 */
#include "main/PanelVQR748052PFormUnit.h"

TPanelVQR748052PForm::TPanelVQR748052PForm(TComponent* AOwner) : TFrontPanelForm(AOwner, FrontPanelLayout(6)) {}
