/*
 * Fits the shared data-driven group window to MLD: its form name, caption, MLD table and 674 by
 * 451 size, with the kind's last field false. No behaviour is added here.
 */
#include "forms/l2/MLDSnoopingDataDrivenLearningGroupUnit.h"

#include "mibdefs/Oid_igmpsnooping.h"

TMLDSnoopingDataDrivenLearingGroupForm* MLDSnoopingDataDrivenLearingGroupForm = nullptr;

namespace {

const TDataDrivenKind MldKind{{"MLDSnoopingDataDrivenLearingGroupForm",
                               "MLD Snooping Data Driven Learing Group",
                               MLDSnoopingDataDrivenLearingGroupVarDefs, 674, 451},
                              false};

} // namespace

TMLDSnoopingDataDrivenLearingGroupForm::TMLDSnoopingDataDrivenLearingGroupForm(TComponent* AOwner)
    : TDataDrivenGroupForm(AOwner, MldKind) {}
