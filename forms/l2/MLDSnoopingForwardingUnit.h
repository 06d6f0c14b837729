/*
 * Declares the MLD forwarding table window, a learned-table window with only its own constructor.
 */
#pragma once
// The MLD snooping forwarding table.
#include "forms/l2/SnoopingLearnedTablesFormBase.h"

class TMLDSnoopingForwardingTableForm : public TLearnedTableForm {
public:
    explicit TMLDSnoopingForwardingTableForm(TComponent* AOwner);
};

extern TMLDSnoopingForwardingTableForm* MLDSnoopingForwardingTableForm;
