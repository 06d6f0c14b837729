#pragma once
// Front-panel view of the 28-port copper unit with PoE.
#include "main/FrontPanelForm.h"

class TPanelVQR7480PCForm : public TFrontPanelForm {
public:
    explicit TPanelVQR7480PCForm(TComponent* AOwner);
};
