/*
 * ARP spoofing prevention window: a list of entries, IP and MAC edits, and port pages whose
 * selector is bound at create time. FormCreate sets up the request and reads. Clicking a row
 * switches the window from add to edit mode by locking the key edits and Add, and ResetArpInputs
 * switches it back. Edit, Add and Delete each check readiness first, write inside the frame's
 * guard, read again through Refresh and reset the inputs on failure. FieldsValid must pass before
 * Edit or Add writes, and it may rewrite the IP edit.
 */
#include "forms/l3sys/ARPSpoofingPreventMgmtFormUnit.h"

#include "forms/AddressChecks.h"
#include "forms/ColumnNames.h"
#include "forms/PortEntryWindow.h"
#include "forms/UnitPorts.h"
#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/GUIValidators.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_arpspoofingprevent.h"

#include <initializer_list>
#include <string>
#include <utility>

TARPSpoofingPreventMgmtForm* ARPSpoofingPreventMgmtForm = nullptr;

namespace {
using portentry::PortsVar;
// The row status column; the ports column comes from portentry.
enum { StatusVar = 3 };
constexpr TColumnName Columns[] = {{StatusVar, "Row Status"}};
} // namespace

TARPSpoofingPreventMgmtForm::TARPSpoofingPreventMgmtForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(ARPSpoofingPreventMgmtVarDefs, Columns);
    using namespace layout;
    SetName("ARPSpoofingPreventMgmtForm");
    SetCaption("ARP Spoofing Prevent  Table");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(680);
    SetHeight(470);

    ListView1 = ReportList(this, this, "ListView1", 8, 8, 570, 140);
    Label1 = Label(this, this, "Label1", "IP Address", 8, 160);
    edtIpAddr = Edit(this, this, "edtIpAddr", 8, 176, 130);
    Label2 = Label(this, this, "Label2", "MAC Address", 150, 160);
    edtMacAddr = Edit(this, this, "edtMacAddr", 150, 176, 130);
    Label3 = Label(this, this, "Label3", "Mode", 292, 160);
    Label3->SetVisible(false);
    cbxMode = Combo(this, this, "cbxMode", 292, 176, 100);
    cbxMode->SetVisible(false);
    // Hidden, yet passed to the create write as the row status control.
    ComboStatus = Combo(this, this, "ComboStatus", 404, 176, 100);
    ComboStatus->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 208, 570, 210);

    portentry::PlaceCommands(this, "Set", 176, StaticText1, "StaticText1");

    portentry::WireCommands(this);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
}

// Scaling runs once the constructor has placed every control, before the base finishes
// construction.
void TARPSpoofingPreventMgmtForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TARPSpoofingPreventMgmtForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Request = Frame.AddRequest(ARPSpoofingPreventMgmtVarDefs, MVT_UMV, 2);
    Request->Mode = 0;
    Frame.Guard(
        [&] {
            // The port selector is bound before the first read; the width loop then sizes only
            // columns the list already has, so a list with fewer columns keeps the rest as they
            // are.
            PortSelector = portentry::BindEntry(this, "Ports", "%s{l16}", StatusVar, StaticText1);
            // The captions are short; the addresses and port lists are not.
            for (const auto& [column, width] : {std::pair{0, 110}, {1, 110}, {2, 220}})
                if (column < ListView1->Columns()->Count())
                    ListView1->Columns()->Items(column)->SetWidth(width);
            Request->Get();
        },
        Request);
    Frame.UpdateSampleCounter();
    // Edit and Delete need a selected row, so they start disabled.
    btnEdit->SetEnabled(false);
    btnDelete->SetEnabled(false);
}

// Returns to add mode: the key edits and Add enabled and emptied, no port checked, Edit and Delete
// off.
void TARPSpoofingPreventMgmtForm::ResetArpInputs() {
    btnEdit->SetEnabled(false);
    btnDelete->SetEnabled(false);
    for (TControl* c : std::initializer_list<TControl*>{edtIpAddr, edtMacAddr, btnAdd})
        c->SetEnabled(true);
    edtIpAddr->SetText("");
    edtMacAddr->SetText("");
    Frame.UncheckPortPages();
    Frame.UpdateSampleCounter();
}

void TARPSpoofingPreventMgmtForm::Refresh() {
    // Reactivates the request before reading, so the read after every write takes place.
    Request->Request.Active = true;
    Request->Get();
}

void TARPSpoofingPreventMgmtForm::btnGetClick(TObject*) {
    if (!portentry::Ready(this)) return;
    Frame.Guard([&] { Refresh(); }, Request);
    Frame.UpdateSampleCounter();
}

void TARPSpoofingPreventMgmtForm::ListView1Click(TObject*) {
    if (Frame.Closing()) return;
    // A click that leaves no row selected returns to add mode.
    if (!ListView1->Selected()) {
        ResetArpInputs();
        return;
    }
    btnEdit->SetEnabled(true);
    btnDelete->SetEnabled(true);
    // With a row chosen, the keys and Add are locked; only Edit and Delete apply.
    for (TControl* c : std::initializer_list<TControl*>{edtIpAddr, edtMacAddr, btnAdd})
        c->SetEnabled(false);
}

void TARPSpoofingPreventMgmtForm::ListView1Change(TObject*) {
    Frame.UpdateSampleCounter();
}

bool TARPSpoofingPreventMgmtForm::FieldsValid() {
    // The first refused field ends the check with false: IP address first, then MAC.
    if (!RequireField(ValidateIPv4Edit(edtIpAddr), edtIpAddr)) return false;
    // The agent takes the key's numbers without leading zeros.
    if (IsCheckedIPv4Text(edtIpAddr->Text())) edtIpAddr->SetText(CanonicalIPv4Text(edtIpAddr->Text()));
    // Only twelve digits make a six-octet key, and a refusal is said.
    return RequireField(CheckMacHexText(edtMacAddr->Text()), edtMacAddr);
}

void TARPSpoofingPreventMgmtForm::btnEditClick(TObject*) {
    if (!portentry::Ready(this)) return;
    if (!FieldsValid()) return;
    const bool done = Frame.Guard(
        [&] {
            // Writes without the built-in read; Refresh then reads the list again.
            Frame.Write(Request, TWrite::Settings().NoRead());
            Refresh();
        },
        Request);
    // Only a fault resets the entry; a refusal by the switch leaves it to correct.
    if (!done && !Frame.Closing()) ResetArpInputs();
    Frame.UpdateSampleCounter();
}

void TARPSpoofingPreventMgmtForm::btnAddClick(TObject*) {
    if (!portentry::Ready(this)) return;
    if (!FieldsValid()) return;
    const bool done = Frame.Guard(
        [&] {
            // A port list naming no port the stack has is not sent.
            const bool ports = AnyUnitPortChecked(PortSelector);
            // For example, with no port checked LeaveOut gets {PortsVar}; with any port checked it
            // gets an empty list and every column is sent.
            Frame.Write(Request, TWrite::Create(StatusVar, ComboStatus)
                                     .LeaveOut(ports ? std::vector<int>{} : std::vector<int>{PortsVar})
                                     .NoRead());
            Refresh();
        },
        Request);
    if (!done && !Frame.Closing()) ResetArpInputs();
    Frame.UpdateSampleCounter();
}

void TARPSpoofingPreventMgmtForm::btnDeleteClick(TObject*) {
    if (!portentry::Ready(this)) return;
    // Delete asks first; the inputs reset afterwards whatever the outcome, unless the window is
    // closing.
    Frame.Guard([&] { ConfirmDeleteRow(Request, StatusVar, "destroy"); }, Request);
    if (!Frame.Closing()) ResetArpInputs();
}

void TARPSpoofingPreventMgmtForm::btnCloseClick(TObject*) {
    Close();
}

void TARPSpoofingPreventMgmtForm::Button1Click(TObject*) {}

void TARPSpoofingPreventMgmtForm::FormClose(TObject*, TCloseAction& Action) {
    // Closing is left to the port entry helper, given the selector and the close action.
    portentry::CloseEntry(this, PortSelector, Action);
}
