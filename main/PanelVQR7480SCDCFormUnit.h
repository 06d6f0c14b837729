#pragma once
// Front-panel view of the 28-port fibre unit, DC powered.
#include "main/FrontPanelForm.h"

class TPanelVQR7480SCDCForm : public TFrontPanelForm {
public:
    explicit TPanelVQR7480SCDCForm(TComponent* AOwner);
};
