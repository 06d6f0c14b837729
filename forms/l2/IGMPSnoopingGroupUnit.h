#pragma once
// The IGMP snooping group table.
#include "forms/l2/SnoopingLearnedTablesFormBase.h"

class TIGMPSnoopingGroupForm : public TLearnedTableForm {
public:
    explicit TIGMPSnoopingGroupForm(TComponent* AOwner);
};

extern TIGMPSnoopingGroupForm* IGMPSnoopingGroupForm;
