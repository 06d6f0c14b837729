/*
 * DHCP offer permit table. It has a list of rows keyed by IP and MAC address, a port entry area,
 * and Add, Edit and Delete buttons that write through one request with two keys. With no row
 * selected the key edits are free and empty. Selecting a row locks them and enables Edit and
 * Delete. After each write, portentry::AfterWrite is given ReleaseKeys, which turns Edit and
 * Delete off and frees and clears the keys. Variable 3 carries the row status for create and
 * delete.
 */
#include "forms/l3sys/FilterDHCPPermitFormUnit.h"

#include "forms/AddressChecks.h"
#include "forms/ColumnNames.h"
#include "forms/PortEntryWindow.h"
#include "forms/UnitPorts.h"
#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_dhcpserver.h"
#include "vcl/Dialogs.h"

TFilterDHCPPermitForm* FilterDHCPPermitForm = nullptr;

namespace {
using portentry::PortsVar;
// The row status variable, which Create and Delete drive through ComboStatus.
enum { StatusVar = 3 };
constexpr TColumnName Columns[] = {{StatusVar, "Row Status"}};
} // namespace

TFilterDHCPPermitForm::TFilterDHCPPermitForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(DhcpScreenPermitDefs, Columns);
    using namespace layout;
    SetName("FilterDHCPPermitForm");
    SetCaption("DHCP Offer Permit Table");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    SetClientWidth(676);
    SetClientHeight(452);

    ListView1 = ReportList(this, this, "ListView1", 8, 8, 570, 150);
    Label(this, this, "LabelIp", "IP Address", 8, 172);
    edtIpAddr = Edit(this, this, "edtIpAddr", 76, 168, 130);
    Label(this, this, "LabelMac", "MAC Address", 226, 172);
    edtMacAddr = Edit(this, this, "edtMacAddr", 302, 168, 110);
    LabelMode = Label(this, this, "LabelMode", "Mode", 8, 200);
    // Mode and status controls exist but stay hidden. ComboStatus is the combo the writes set the
    // row status through.
    LabelMode->SetVisible(false);
    cbxMode = Combo(this, this, "cbxMode", 76, 196, 100);
    cbxMode->SetVisible(false);
    ComboStatus = Combo(this, this, "ComboStatus", 430, 168, 100);
    ComboStatus->SetVisible(false);
    // The port pages are built inside this panel, in PageControl1.
    StackingPortPanel = Place<TPanel>(this, this, "StackingPortPanel", 8, 200, 570, 224);
    StackingPortPanel->SetBevelOuter(bvNone);
    PageControl1 = Place<TPageControl>(this, StackingPortPanel, "PageControl1", 0, 0, 570, 224);
    PageControl1->SetAlign(alClient);

    portentry::PlaceCommands(this, "Edit", 210, StaticText1, "StaticText1");

    portentry::WireCommands(this);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

void TFilterDHCPPermitForm::AfterConstruction() {
    // Scales the finished form before the base's AfterConstruction runs.
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TFilterDHCPPermitForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    // Two keys: the IP and the MAC address.
    Request = Frame.AddRequest(DhcpScreenPermitDefs, MVT_UMV, 2);
    Frame.Guard(
        [&] {
            Ports = portentry::BindEntry(this, "Ports", "%s{l16}", StatusVar, StaticText1);
            layout::WidenColumns(ListView1, 100);
            Request->Mode = 0;
            // The guard is given the request, so a failed first read is reported there.
            Request->Get();
        },
        Request);
    Frame.UpdateSampleCounter();
    // Edit and Delete stay off until a row is selected.
    btnEdit->SetEnabled(false);
    btnDelete->SetEnabled(false);
}

bool TFilterDHCPPermitForm::CheckIPAddress(const std::string& text) {
    return ::CheckIPAddress(text);
}

bool TFilterDHCPPermitForm::CheckMACAddress(const std::string& text) {
    return CheckMacHexText(text);
}

bool TFilterDHCPPermitForm::AnyUnitPortChecked() {
    return ::AnyUnitPortChecked(Ports);
}

// Turns Edit and Delete off and empties the key edits. The edits become editable again for a new
// row.
void TFilterDHCPPermitForm::ReleaseKeys() {
    btnEdit->SetEnabled(false);
    btnDelete->SetEnabled(false);
    for (TEdit* key : {edtIpAddr, edtMacAddr}) {
        key->SetEnabled(true);
        key->SetText("");
    }
}

void TFilterDHCPPermitForm::btnGetClick(TObject*) {
    if (!portentry::Ready(this)) return;
    Frame.Guard([&] { Request->Get(); }, Request);
    Frame.UpdateSampleCounter();
    ReleaseKeys();
    // Add waits for a click into the list that leaves no row selected.
    btnAdd->SetEnabled(false);
    // Port pages are unchecked, as no row is selected any more.
    Frame.UncheckPortPages();
}

void TFilterDHCPPermitForm::WriteRow(bool create) {
    if (!portentry::Ready(this)) return;
    // The IP is checked first, and a bad IP stops the write before the MAC is checked.
    if (!RequireField(CheckIPAddress(edtIpAddr->Text()), edtIpAddr) ||
        !RequireField(CheckMACAddress(edtMacAddr->Text()), edtMacAddr))
        return;
    // A row needs at least one port; the message names the action.
    if (!AnyUnitPortChecked()) {
        ShowMessage(create ? "Please select at least one port to add."
                           : "Please select at least one port to edit.");
        return;
    }
    const bool written = Frame.Guard(
        [&] {
            // The library refuses parts with leading zeros, which the check lets pass.
            edtIpAddr->SetText(CanonicalIPv4Text(edtIpAddr->Text()));
            // A refusal is shown in its own box; the list is read again all the same.
            Frame.Write(Request,
                        (create ? TWrite::Create(StatusVar, ComboStatus) : TWrite::Settings()).NoRead());
        },
        Request);
    // AfterWrite learns from written whether the guarded write went through, and is given
    // ReleaseKeys.
    portentry::AfterWrite(this, written, [this] { ReleaseKeys(); });
}

void TFilterDHCPPermitForm::btnAddClick(TObject*) {
    WriteRow(true);
}

void TFilterDHCPPermitForm::btnEditClick(TObject*) {
    // The row status goes out as the selected row has it.
    WriteRow(false);
}

void TFilterDHCPPermitForm::btnDeleteClick(TObject*) {
    if (!portentry::Ready(this)) return;
    const bool written = Frame.Guard(
        [&] { Frame.Write(Request, TWrite::Delete(StatusVar, ComboStatus).LeaveOut({PortsVar}).NoRead()); },
        Request);
    portentry::AfterWrite(this, written, [this] { ReleaseKeys(); });
}

void TFilterDHCPPermitForm::ListView1Click(TObject*) {
    const bool selected = ListView1->Selected() != nullptr;
    btnEdit->SetEnabled(selected);
    btnDelete->SetEnabled(selected);
    // Add is on only while no row is selected.
    btnAdd->SetEnabled(!selected);
    edtIpAddr->SetEnabled(!selected);
    edtMacAddr->SetEnabled(!selected);
    // A selected row keeps its key texts and port pages.
    if (selected) return;
    edtIpAddr->SetText("");
    edtMacAddr->SetText("");
    Frame.UncheckPortPages();
}

void TFilterDHCPPermitForm::btnCloseClick(TObject*) {
    Close();
}

void TFilterDHCPPermitForm::FormClose(TObject*, TCloseAction& Action) {
    portentry::CloseEntry(this, Ports, Action);
}
