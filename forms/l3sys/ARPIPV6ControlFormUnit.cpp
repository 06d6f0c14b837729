/*
 * IPv6 neighbour cache list on the dialog list base; its five columns are checked when the dialog
 * is made. CreateDialog builds the add dialog, owned by this window, publishes it in the global
 * and gives the frame the global's address. BindDialog then ties the dialog's edits and combos to
 * the request's columns. Add shows the dialog modally, and delete writes the row status through
 * the same dialog.
 */
#include "forms/l3sys/ARPIPV6ControlFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/l3sys/ARPIPV6ControlFormEditUnit.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_routing.h"

TARPIPV6ControlForm* ARPIPV6ControlForm = nullptr;

namespace {
constexpr TColumnName Columns[] = {{NbAddress, "IPv6 Address"},
                                   {NbMac, "MAC Address"},
                                   {NbInterface, "Interface Name"},
                                   {NbReach, "Reach State"},
                                   {NbStatus, "Row Status"}};
const TDialogListShape Shape{"IPv6 Neighbor Cache Information Table",
                             700,
                             300,
                             600,
                             600,
                             280,
                             ARPIPV6ControlVarDefs,
                             3,
                             100,
                             230,
                             false,
                             true};
} // namespace

TARPIPV6ControlForm::TARPIPV6ControlForm(TComponent* AOwner) : TDialogListFormBase(AOwner, Shape) {}

void TARPIPV6ControlForm::CreateDialog() {
    ExpectColumns(ARPIPV6ControlVarDefs, Columns);
    auto* dialog = new TARPIPv6ControlEditForm(this);
    ARPIPv6ControlEditForm = dialog;
    Frame.AdoptDialog(dialog, &ARPIPv6ControlEditForm);
}

void TARPIPV6ControlForm::BindDialog() {
    TARPIPv6ControlEditForm* dialog = ARPIPv6ControlEditForm;
    Request->BindEdits(NbAddress, "%s{l32f}", dialog->edtAddress);
    Request->BindEdits(NbMac, "%s{l12}", dialog->edtMac);
    Request->BindEdits(NbInterface, "%s{l12}", dialog->edtInterface);
    Request->BindComboBox(NbReach, dialog->cbxState);
    Request->BindComboBox(NbStatus, dialog->cbxRowStatus);
}

void TARPIPV6ControlForm::btnAddClick(TObject*) {
    TARPIPv6ControlEditForm* dialog = ARPIPv6ControlEditForm;
    // Nothing to do while closing or before the dialog exists.
    if (Frame.Closing() || !dialog) return;
    dialog->SetCaption("IPv6 Neighbor Cache Table: " + AgentIpText + " (Add)");
    dialog->ShowModal();
    // The window may have begun closing while the modal dialog was up.
    if (Frame.Closing()) return;
    // Delete writes under the keys in the dialog's edits, which now hold
    // what was typed there, not the selected row.
    ListView1->SetSelected(nullptr);
    btnDelete->SetEnabled(false);
}

void TARPIPV6ControlForm::WriteDelete() {
    // Without the dialog there are no keys, so nothing is written.
    if (TARPIPv6ControlEditForm* dialog = ARPIPv6ControlEditForm)
        Frame.Write(Request, TWrite::Delete(NbStatus, dialog->cbxRowStatus));
}
