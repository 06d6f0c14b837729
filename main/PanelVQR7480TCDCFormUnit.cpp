/*
 * Gives its front-panel view the layout at index 1 of the table.
 */
#include "main/PanelVQR7480TCDCFormUnit.h"

TPanelVQR7480TCDCForm::TPanelVQR7480TCDCForm(TComponent* AOwner) : TFrontPanelForm(AOwner, FrontPanelLayout(1)) {}
