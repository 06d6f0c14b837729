/*
 * Opens the shared per-host counter list on the EAPOL statistics table, with its own form name and
 * caption.
 */
#include "forms/l3sys/MacStatisticTableFormUnit.h"

#include "mibdefs/Oid_mba.h"

TMacStatisticTableForm* MacStatisticTableForm = nullptr;

TMacStatisticTableForm::TMacStatisticTableForm(TComponent* AOwner)
    : TMbaCounterListForm(AOwner, "MacStatisticTableForm", "MBA PAE Over Land  Frames Statistic Table",
                          MbaEapolStatisticsDefs) {}
