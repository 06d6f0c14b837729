/*
 * Declares the MLD data-driven learning group window, which adds only a constructor to the base.
 */
#pragma once
// The MLD snooping data-driven learning groups.
#include "forms/l2/SnoopingDataDrivenFormBase.h"

class TMLDSnoopingDataDrivenLearingGroupForm : public TDataDrivenGroupForm {
public:
    explicit TMLDSnoopingDataDrivenLearingGroupForm(TComponent* AOwner);
};

extern TMLDSnoopingDataDrivenLearingGroupForm* MLDSnoopingDataDrivenLearingGroupForm;
