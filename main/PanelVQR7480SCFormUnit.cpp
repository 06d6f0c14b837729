/*
 * Builds the 28-port fibre view with combo ports from layout 2.
 */
#include "main/PanelVQR7480SCFormUnit.h"

TPanelVQR7480SCForm::TPanelVQR7480SCForm(TComponent* AOwner) : TFrontPanelForm(AOwner, FrontPanelLayout(2)) {}
