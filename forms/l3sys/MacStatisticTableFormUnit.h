#pragma once
// MAC-based authentication: the EAPOL frame counters per host and port.
#include "forms/l3sys/MbaCounterListForm.h"

class TMacStatisticTableForm : public TMbaCounterListForm {
public:
    explicit TMacStatisticTableForm(TComponent* AOwner);
};

extern TMacStatisticTableForm* MacStatisticTableForm;
