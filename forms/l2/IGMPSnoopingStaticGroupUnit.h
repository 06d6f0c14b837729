#pragma once
// The IGMP snooping static groups: IPv4 group addresses.
#include "forms/l2/SnoopingStaticGroupFormBase.h"

class TIGMPSnoopingStaticGroupForm : public TSnoopingStaticGroupForm {
public:
    explicit TIGMPSnoopingStaticGroupForm(TComponent* AOwner);

    void LV_IGMPStaticGroupEntryClick(TObject* Sender);
};

extern TIGMPSnoopingStaticGroupForm* IGMPSnoopingStaticGroupForm;
