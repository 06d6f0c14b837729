/*
 * Builds the 28-port PoE copper view from front-panel layout 4.
 */
#include "main/PanelVQR7480PCFormUnit.h"

TPanelVQR7480PCForm::TPanelVQR7480PCForm(TComponent* AOwner) : TFrontPanelForm(AOwner, FrontPanelLayout(4)) {}
