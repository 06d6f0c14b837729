#pragma once
// Front-panel view of the 28-port copper unit, ports 21 to 24 combo with fibre.
#include "main/FrontPanelForm.h"

class TPanelVQR7480TCForm : public TFrontPanelForm {
public:
    explicit TPanelVQR7480TCForm(TComponent* AOwner);
};
