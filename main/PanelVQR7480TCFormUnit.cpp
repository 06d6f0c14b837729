/*
 * Constructs this panel form by passing its owner and FrontPanelLayout(0) to TFrontPanelForm.
 */
#include "main/PanelVQR7480TCFormUnit.h"

TPanelVQR7480TCForm::TPanelVQR7480TCForm(TComponent* AOwner) : TFrontPanelForm(AOwner, FrontPanelLayout(0)) {}
