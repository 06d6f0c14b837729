/*
 * Declares the IGMP forwarding window, which inherits all behaviour from TLearnedTableForm.
 */
#pragma once
// The IGMP snooping forwarding table.
#include "forms/l2/SnoopingLearnedTablesFormBase.h"

class TIGMPSnoopingForwardingForm : public TLearnedTableForm {
public:
    explicit TIGMPSnoopingForwardingForm(TComponent* AOwner);
};

extern TIGMPSnoopingForwardingForm* IGMPSnoopingForwardingForm;
