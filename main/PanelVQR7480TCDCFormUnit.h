#pragma once
// Front-panel view of the 28-port copper unit, DC powered.
#include "main/FrontPanelForm.h"

class TPanelVQR7480TCDCForm : public TFrontPanelForm {
public:
    explicit TPanelVQR7480TCDCForm(TComponent* AOwner);
};
