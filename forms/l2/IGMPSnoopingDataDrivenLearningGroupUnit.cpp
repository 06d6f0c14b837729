/*
 * Opens the shared data-driven learning group window for IGMP, passing its window name, caption
 * and variable table with one set flag. The window and field names keep the spelling "Learing".
 */
#include "forms/l2/IGMPSnoopingDataDrivenLearningGroupUnit.h"

#include "mibdefs/Oid_igmpsnooping.h"

TIGMPSnoopingDataDrivenLearingGroupForm* IGMPSnoopingDataDrivenLearingGroupForm = nullptr;

namespace {

const TDataDrivenKind IgmpKind{{"IGMPSnoopingDataDrivenLearingGroupForm",
                                "IGMP Snooping Data Driven Learning Group Table",
                                IGMPSnoopingDataDrivenLearingGroupVarDefs, 650, 439},
                               true};

} // namespace

TIGMPSnoopingDataDrivenLearingGroupForm::TIGMPSnoopingDataDrivenLearingGroupForm(TComponent* AOwner)
    : TDataDrivenGroupForm(AOwner, IgmpKind) {}
