/*
 * Runs the IPv6 static route list window on the shared dialog-list base. It creates the add
 * dialog, binds the dialog's fields to the request's route variables, and switches the buttons as
 * the selection changes. Both add buttons open the same dialog in a different mode, and a delete
 * writes the row status taken from that dialog's status combo.
 */
#include "forms/l3sys/Ipv6StaticRouteUnit.h"

#include "forms/l3sys/Ipv6StaticRouteEditUnit.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_routing.h"

TIpv6StaticRouteForm* Ipv6StaticRouteForm = nullptr;

namespace {
const TDialogListShape Shape{
    "IPv6 Static Route Table", 700, 330, 600, 600, 300, Ipv6StaticRouteVarDefs, 4, 90, 0, true, false, false};
} // namespace

TIpv6StaticRouteForm::TIpv6StaticRouteForm(TComponent* AOwner) : TDialogListFormBase(AOwner, Shape) {}

void TIpv6StaticRouteForm::CreateDialog() {
    // The global is pointed at the new dialog before the frame adopts it, and the frame is also
    // handed the global's address.
    auto* dialog = new TIpv6StaticRouteEditForm(this);
    Ipv6StaticRouteEditForm = dialog;
    Frame.AdoptDialog(dialog, &Ipv6StaticRouteEditForm);
}

void TIpv6StaticRouteForm::BindDialog() {
    // The destination and the next hop (32 hexadecimal digits) shown whole.
    for (int column : {int(R6Dest), int(R6NextHop)})
        if (column < ListView1->Columns()->Count()) ListView1->Columns()->Items(column)->SetWidth(230);
    // The global is read without a null check, so CreateDialog must have run before the binding.
    TIpv6StaticRouteEditForm* dialog = Ipv6StaticRouteEditForm;
    Request->BindEdits(R6Dest, "%s{l32f}", dialog->edtDst);
    Request->BindEdits(R6Prefix, "%i{n0x128l3}", dialog->edtPrefix);
    Request->BindEdits(R6Interface, "%s{l12}", dialog->edtInterface);
    Request->BindEdits(R6NextHop, "%s{l32f}", dialog->edtNextHop);
    Request->BindEdits(R6Metric, "%i{n1x65535l5}", dialog->edtMetric);
    Request->BindEdits(R6Protocol, "%s", dialog->edtProtocol);
    Request->BindComboBox(R6Status, dialog->cbxStatus);
    Request->BindComboBox(R6Backup, dialog->cbxBackup);
    // A number out of range stays typed, named, for Set's own checks.
    NameFields(Request, {{dialog->edtPrefix, "Prefix Length"}, {dialog->edtMetric, "Metric"}});
}

void TIpv6StaticRouteForm::SelectionChanged() {
    // With a row selected only Delete is enabled; with none selected only the two add buttons are.
    const bool selected = ListView1->Selected() != nullptr;
    btnDelete->SetEnabled(selected);
    btnAddDefault->SetEnabled(!selected);
    btnAdd->SetEnabled(!selected);
}

void TIpv6StaticRouteForm::ShowDialog(int mode, const std::string& suffix) {
    TIpv6StaticRouteEditForm* dialog = Ipv6StaticRouteEditForm;
    // Nothing is shown while the window is closing or when no dialog exists.
    if (Frame.Closing() || !dialog) return;
    // mode is one of the dialog's TMode values, as passed by the two add handlers below.
    dialog->Mode = TIpv6StaticRouteEditForm::TMode(mode);
    dialog->SetCaption("IPv6 Static Route: " + AgentIpText + suffix);
    dialog->ShowModal();
}

void TIpv6StaticRouteForm::btnAddClick(TObject*) {
    ShowDialog(TIpv6StaticRouteEditForm::Add, " (Add)");
}

void TIpv6StaticRouteForm::btnAddDefaultClick(TObject*) {
    ShowDialog(TIpv6StaticRouteEditForm::AddDefault, " (Add Default)");
}

void TIpv6StaticRouteForm::WriteDelete() {
    TIpv6StaticRouteEditForm* dialog = Ipv6StaticRouteEditForm;
    // The delete needs the dialog because the row status goes out from its status combo; the
    // metric is left out of that write.
    if (!dialog) return;
    // The row status and the backup state shown go out together.
    Frame.Write(Request, TWrite::Delete(R6Status, dialog->cbxStatus).LeaveOut({R6Metric}));
}
