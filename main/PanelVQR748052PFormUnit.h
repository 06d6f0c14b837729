#pragma once
// Front-panel view of the 52-port copper unit with PoE.
#include "main/FrontPanelForm.h"

class TPanelVQR748052PForm : public TFrontPanelForm {
public:
    explicit TPanelVQR748052PForm(TComponent* AOwner);
};
