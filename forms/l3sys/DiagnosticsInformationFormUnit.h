#pragma once
// MAC-based authentication: the authenticator state-machine counters per host and port.
#include "forms/l3sys/MbaCounterListForm.h"

class TDiagnosticsInformationForm : public TMbaCounterListForm {
public:
    explicit TDiagnosticsInformationForm(TComponent* AOwner);
};

extern TDiagnosticsInformationForm* DiagnosticsInformationForm;
