#pragma once
// The MLD snooping group table.
#include "forms/l2/SnoopingLearnedTablesFormBase.h"

class TMLDSnoopingGroupForm : public TLearnedTableForm {
public:
    explicit TMLDSnoopingGroupForm(TComponent* AOwner);
};

extern TMLDSnoopingGroupForm* MLDSnoopingGroupForm;
