/*
 * Serves both IP-MAC-port binding windows from one form; a subclass gives only its
 * TBindingTableKind and its address check. FormCreate makes the single Request over the kind's
 * table, attaches the "Binding Ports" port entry and reads the table, and each later handler first
 * asks portentry::Ready. Add and Edit share WriteRow, which checks the address, then the MAC,
 * rewrites the address by KeyText and writes, while Delete sends the key with its row status.
 * Selecting a row locks the address edit and enables Edit and Delete; ResetEntry returns the
 * window to a fresh entry.
 */
#include "forms/l3sys/IPMACBindingFormBase.h"

#include "forms/AddressChecks.h"
#include "forms/PortEntryWindow.h"
#include "forms/WindowLayout.h"
#include "gui/AccessMarkGuard.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"

namespace {
using portentry::AddressVar;
using portentry::MacVar;
using portentry::PortsVar;
} // namespace

// The Mode row is hidden, and PageControl1 starts at the same top, 200, in its place.
TIPMACBindingFormBase::TIPMACBindingFormBase(TComponent* AOwner, const TBindingTableKind& kind)
    : TForm(AOwner), FKind(kind) {
    using namespace layout;
    SetName(kind.Name);
    SetCaption(kind.Caption);
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    SetClientWidth(676);
    SetClientHeight(452);

    ListView1 = ReportList(this, this, "ListView1", 8, 8, 570, 150);
    LabelIp = Label(this, this, "LabelIp", "IP Address", 8, 172);
    edtIpAddr = Edit(this, this, "edtIpAddr", 76, 168, 236);
    LabelMac = Label(this, this, "LabelMac", "MAC Address", 330, 172);
    edtMacAddr = Edit(this, this, "edtMacAddr", 406, 168, 110);
    LabelMode = Label(this, this, "LabelMode", "Mode", 8, 200);
    LabelMode->SetVisible(false);
    cbxMode = Combo(this, this, "cbxMode", 76, 196, 100);
    cbxMode->SetVisible(false);
    ComboStatus = Combo(this, this, "ComboStatus", 190, 196, 100);
    ComboStatus->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 200, 570, 224);

    portentry::PlaceCommands(this, "Edit", 210, txt1, "txt1");

    portentry::WireCommands(this);
}

void TIPMACBindingFormBase::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TIPMACBindingFormBase::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    // Request is made outside the guard, so it is set even when a guarded step below fails.
    Request = Frame.AddRequest(FKind.Table, MVT_UMV, 1);
    Frame.Guard([&] {
        BindingPorts =
            portentry::BindEntry(this, "Binding Ports", FKind.AddressFormat, FKind.StatusIndex, txt1);
        // Every column is widened first and the address column is set after, so the kind's width
        // wins: 100 for IPv4, 240 for IPv6.
        layout::WidenColumns(ListView1, 100);
        ListView1->Columns()->Items(AddressVar)->SetWidth(FKind.AddressWidth);
        Request->Mode = 0;
        Request->Get();
    });
    Frame.UpdateSampleCounter();
    // Edit and Delete stay off until a row is selected in ListView1Click.
    btnEdit->SetEnabled(false);
    btnDelete->SetEnabled(false);
}

bool TIPMACBindingFormBase::CheckMACAddress(const std::string& text) {
    return CheckMacHexText(text);
}

// Puts the window back to a new entry but leaves the port pages as they are; btnGetClick and an
// empty click in ListView1Click uncheck them on their own.
void TIPMACBindingFormBase::ResetEntry() {
    btnEdit->SetEnabled(false);
    btnDelete->SetEnabled(false);
    edtIpAddr->SetEnabled(true);
    edtIpAddr->SetText("");
    edtMacAddr->SetText("");
}

void TIPMACBindingFormBase::btnGetClick(TObject*) {
    if (!portentry::Ready(this)) return;
    Frame.Guard([&] { Request->Get(); });
    Frame.UpdateSampleCounter();
    ResetEntry();
    Frame.UncheckPortPages();
}

void TIPMACBindingFormBase::WriteRow(bool create) {
    if (!portentry::Ready(this)) return;
    // The MAC address is checked only once the address passes, so one field at a time is refused.
    if (!RequireField(CheckAddress(edtIpAddr->Text()), edtIpAddr) ||
        !RequireField(CheckMACAddress(edtMacAddr->Text()), edtMacAddr))
        return;
    const bool written = Frame.Guard([&] {
        // The edit takes KeyText's form before the write: IPv4 gets CanonicalIPv4Text, IPv6 keeps
        // the typed text.
        edtIpAddr->SetText(KeyText(edtIpAddr->Text()));
        // No port ticked: the SET leaves the ports out.
        const bool anyPort = BindingPorts && BindingPorts->CountCheckedPorts() > 0;
        // A refusal is shown in its own box; the list is read again all the same.
        Frame.Write(Request, (create ? TWrite::Create(FKind.StatusIndex, ComboStatus) : TWrite::Settings())
                                 .LeaveOut(anyPort ? std::vector<int>{} : std::vector<int>{PortsVar})
                                 .NoRead());
    });
    portentry::AfterWrite(this, written, [this] { ResetEntry(); });
}

void TIPMACBindingFormBase::btnAddClick(TObject*) {
    WriteRow(true);
}

void TIPMACBindingFormBase::btnEditClick(TObject*) {
    // The row status goes out as the selected row has it.
    WriteRow(false);
}

// Only the key and the row status go out, with the MAC and ports left out; StatusIndex is 3 for
// IPv4 and 5 for IPv6.
void TIPMACBindingFormBase::btnDeleteClick(TObject*) {
    if (!portentry::Ready(this)) return;
    const bool written = Frame.Guard([&] {
        Frame.Write(Request,
                    TWrite::Delete(FKind.StatusIndex, ComboStatus).LeaveOut({MacVar, PortsVar}).NoRead());
    });
    portentry::AfterWrite(this, written, [this] { ResetEntry(); });
}

void TIPMACBindingFormBase::ListView1Click(TObject*) {
    const bool selected = ListView1->Selected() != nullptr;
    btnEdit->SetEnabled(selected);
    btnDelete->SetEnabled(selected);
    // A selected row's address is its key, so it is locked while Edit and Delete apply to that
    // row.
    edtIpAddr->SetEnabled(!selected);
    if (selected) return;
    edtIpAddr->SetText("");
    edtMacAddr->SetText("");
    Frame.UncheckPortPages();
}

void TIPMACBindingFormBase::btnCloseClick(TObject*) {
    Close();
}

void TIPMACBindingFormBase::FormClose(TObject*, TCloseAction& Action) {
    portentry::CloseEntry(this, BindingPorts, Action);
}
