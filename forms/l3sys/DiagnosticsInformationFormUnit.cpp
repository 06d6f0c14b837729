/*
 * Gives the MBA counter list window its name, its caption and the MBA diagnostics table;
 * TMbaCounterListForm does all the reading and display.
 */
#include "forms/l3sys/DiagnosticsInformationFormUnit.h"

#include "mibdefs/Oid_mba.h"

TDiagnosticsInformationForm* DiagnosticsInformationForm = nullptr;

TDiagnosticsInformationForm::TDiagnosticsInformationForm(TComponent* AOwner)
    : TMbaCounterListForm(AOwner, "DiagnosticsInformationForm", "MBA Diagnostics Information Table",
                          MbaDiagnosticsDefs) {}
