/*
 * Builds the DC-powered 28-port fibre view from front-panel layout 3.
 */
#include "main/PanelVQR7480SCDCFormUnit.h"

TPanelVQR7480SCDCForm::TPanelVQR7480SCDCForm(TComponent* AOwner) : TFrontPanelForm(AOwner, FrontPanelLayout(3)) {}
