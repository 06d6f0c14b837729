#pragma once
// The MLD snooping static groups: IPv6 group addresses.
#include "forms/l2/SnoopingStaticGroupFormBase.h"

class TMLDSnoopingStaticGroupForm : public TSnoopingStaticGroupForm {
public:
    explicit TMLDSnoopingStaticGroupForm(TComponent* AOwner);

    void LV_MLDStaticGroupEntryClick(TObject* Sender);
};

extern TMLDSnoopingStaticGroupForm* MLDSnoopingStaticGroupForm;
