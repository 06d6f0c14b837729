/*
 * Declares the IGMP data-driven group window, which inherits all behaviour from
 * TDataDrivenGroupForm.
 */
#pragma once
// The IGMP snooping data-driven learning groups.
#include "forms/l2/SnoopingDataDrivenFormBase.h"

class TIGMPSnoopingDataDrivenLearingGroupForm : public TDataDrivenGroupForm {
public:
    explicit TIGMPSnoopingDataDrivenLearingGroupForm(TComponent* AOwner);
};

extern TIGMPSnoopingDataDrivenLearingGroupForm* IGMPSnoopingDataDrivenLearingGroupForm;
