/*
 * The DNS relay static table window, built on the dialog-list base. CreateDialog makes the add
 * dialog owned by this window, and BindDialog binds the dialog's name, address and state controls
 * to the window's request. Both the dialog's Add and this window's Delete therefore write through
 * those controls. Add and Delete first stop a running read through StopReadForWrite. Delete writes
 * state item 0 under whatever keys the dialog's edits hold.
 */
#include "forms/l3sys/DNSCtrlFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/l3sys/DNSCtrlAddFormUnit.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_routing.h"

TDNSCtrlForm* DNSCtrlForm = nullptr;

namespace {
constexpr TColumnName Columns[] = {{DnsName, "Domain Name"}, {DnsAddress, "IP Address"}, {DnsState, "State"}};
// Caption, client 560 by 300, status panel width 500, list 460 by 280, the table with 2 keys, and
// columns 120 wide with the first 180. There is no Add Default, and selection follows the select
// event.
const TDialogListShape Shape{"DNS Relay Static Table", 560, 300, 500, 460,   280,
                             DNSCtrlVarDefs,           2,   120, 180, false, false};
} // namespace

TDNSCtrlForm::TDNSCtrlForm(TComponent* AOwner) : TDialogListFormBase(AOwner, Shape) {}

void TDNSCtrlForm::CreateDialog() {
    ExpectColumns(DNSCtrlVarDefs, Columns);
    auto* dialog = new TDNSCtrlAddForm(this);
    // BindDialog, Add and Delete all reach the dialog through this global.
    DNSCtrlAddForm = dialog;
    Frame.AdoptDialog(dialog, &DNSCtrlAddForm);
}

void TDNSCtrlForm::BindDialog() {
    TDNSCtrlAddForm* dialog = DNSCtrlAddForm;
    Request->BindEdits(DnsName, "%s{l32}", dialog->edtName);
    Request->BindEdits(DnsAddress, "%s{l16}", dialog->edtIP);
    Request->BindComboBox(DnsState, dialog->cbxState);
}

void TDNSCtrlForm::btnGetClick(TObject*) {
    if (!Request || Frame.Closing()) return;
    // Active is set before the busy test, so even a click that finds a read running leaves the
    // request active.
    Request->Request.Active = true;
    if (TFeatureFrame::IsBusy(Request)) return;
    Frame.UpdateSampleCounter();
    Frame.Guard([this] { Frame.StartRead(Request); });
}

bool TDNSCtrlForm::StopReadForWrite() {
    if (Frame.Closing() || !Request) return false;
    if (TFeatureFrame::IsBusy(Request)) Frame.Stop(Request);
    // Admit waits, within its bound, for the stopped walk to end.
    if (!Frame.Admit(Request, "", "Get data not complete")) return false;
    // Set again after the stop, so the write that follows is sent.
    Request->Request.Active = true;
    return true;
}

void TDNSCtrlForm::btnAddClick(TObject*) {
    TDNSCtrlAddForm* dialog = DNSCtrlAddForm;
    if (!dialog || !StopReadForWrite()) return;
    dialog->SetCaption("DNS Relay Static Table: " + AgentIpText + " (Add)");
    dialog->ShowModal();
    // The window may have closed while the dialog was modal.
    if (Frame.Closing()) return;
    // Delete writes under the keys in the dialog's edits, which now hold
    // what was typed there, not the selected row.
    ListView1->SetSelected(nullptr);
    btnDelete->SetEnabled(false);
}

void TDNSCtrlForm::WriteDelete() {
    TDNSCtrlAddForm* dialog = DNSCtrlAddForm;
    if (!dialog) return;
    // One write of State invalid, one read after its answer.
    dialog->cbxState->SetItemIndex(0);
    Frame.Write(Request, TWrite::Settings());
}

void TDNSCtrlForm::btnDeleteClick(TObject*) {
    // With no selection, no dialog or a failed stop, Delete quietly does nothing, without the
    // base's message.
    if (!ListView1->Selected() || !DNSCtrlAddForm || !StopReadForWrite()) return;
    Frame.Guard([&] { WriteDelete(); });
    Frame.UpdateSampleCounter();
}
