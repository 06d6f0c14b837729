#pragma once
// Front-panel view of the 52-port copper unit.
#include "main/FrontPanelForm.h"

class TPanelVQR748052TForm : public TFrontPanelForm {
public:
    explicit TPanelVQR748052TForm(TComponent* AOwner);
};
