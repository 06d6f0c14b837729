#pragma once
// Front-panel view of the 28-port fibre unit, ports 21 to 24 combo with copper.
#include "main/FrontPanelForm.h"

class TPanelVQR7480SCForm : public TFrontPanelForm {
public:
    explicit TPanelVQR7480SCForm(TComponent* AOwner);
};
