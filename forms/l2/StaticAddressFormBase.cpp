/*
 * Base form for the static address windows. The constructor places every control from the sizes
 * here and the names in the shape. The buttons are stacked on the right with the sample counter
 * under the last one. On create, the subclass supplies the request through AddRequest. The base
 * binds the list, the key edits, the hidden status combo and a port page to that request, starts
 * the first read, and reports the outcome through Opened. ResetEditor, Reread, KeyTyped,
 * VidAccepted and ShowRowKey are helpers for the subclasses' button handlers.
 */
#include "forms/l2/StaticAddressFormBase.h"

#include "forms/WindowLayout.h"
#include "forms/l2/StaticFilterRequest.h"
#include "forms/l2/TypedEditCheck.h"
#include "gui/FormScaling.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/Dialogs.h"

namespace {
// Indices of the request's variables bound to the key edits: VLAN ID at 0, MAC address at 1.
enum { VlanId, MacAddress };
} // namespace

// Only a reference to shape is kept and FormCreate reads it later, so the shape must outlive the
// form.
TStaticAddressFormBase::TStaticAddressFormBase(TComponent* AOwner, const TStaticAddressShape& shape)
    : TForm(AOwner), FShape(shape) {
    using namespace layout;
    SetName(shape.Name);
    SetCaption(shape.Caption);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(680);
    SetHeight(460);

    List = ReportList(this, this, shape.ListName, 8, 8, 570, 140);
    LabelVID = Label(this, this, "LabelVID", "VLAN ID", 8, 160);
    VidEdit = Edit(this, this, shape.VidEditName, 8, 176, 90);
    LabelMAC = Label(this, this, "LabelMAC", shape.MacLabel, 110, 160);
    MacEdit = Edit(this, this, shape.MacEditName, 110, 176, 130);
    LabelStatus = Label(this, this, "LabelStatus", "Status", 252, 160);
    // The status label and combo start hidden, yet the combo is still bound to the request in
    // FormCreate.
    LabelStatus->SetVisible(false);
    StatusBox = Combo(this, this, shape.StatusName, 252, 176, 100);
    StatusBox->SetVisible(false);
    Pages = Place<TPageControl>(this, this, shape.PagesName, 8, 206, 570, 200);

    int top = 8;
    // Buttons stack 32 apart from top 8: with three buttons they sit at 8, 40 and 72, top ends at
    // 104, and the Samples label goes at 108.
    for (const auto& [name, caption] : shape.Buttons) {
        Buttons.push_back(Button(this, this, name, caption, 590, top));
        top += 32;
    }
    LabelSamples = Label(this, this, "LabelSamples", "Samples", 590, top + 4);
    ST_Count = Counter(this, this, "ST_Count", 648, top + 4);
    StatusBar1 = StatusBar(this, this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

// Scaling happens here rather than in the constructor, after derived constructors have run, so
// controls they add are scaled too.
void TStaticAddressFormBase::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TStaticAddressFormBase::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    // AddRequest is pure virtual; calling it from OnCreate rather than the constructor lets the
    // derived override be the one used.
    Request = AddRequest();
    // A VLAN ID out of range stays typed, refused again before a write.
    Request->Constraint->KeepRefusedText = true;
    // Guard yields whether the body ran without raising. When the shape asks for it, the request
    // is passed so that a failure is reported through it.
    const bool started = Frame.Guard(
        [&] {
            Ports = Frame.AddPortPage(FShape.PortPage, Pages, Request, FShape.PortsVar);
            Request->BindListView(List, true);
            Request->BindEdits(VlanId, "%i{n1x4094}", VidEdit);
            Request->BindEdits(MacAddress, "%h", MacEdit);
            Request->BindComboBox(FShape.StatusVar, StatusBox);
            Frame.ReportTo(Request);
            Frame.UseReadFlag(Request);
            Frame.BindSampleCounter(List, ST_Count);
            Frame.StartRead(Request);
        },
        FShape.ReadStatusViaRequest ? Request : nullptr);
    // Runs whether or not the setup raised, so the counter shows the list as it stands.
    Frame.UpdateSampleCounter();
    // The subclass sets its buttons in both cases: after the read started, or after starting it
    // raised.
    Opened(started);
}

void TStaticAddressFormBase::ResetEditor() {
    // The emptied key edits no longer show a row: a click selects it afresh.
    List->SetSelected(nullptr);
    // Ports is null when the guarded setup raised before AddPortPage returned, or after close.
    if (Ports) Ports->UncheckAllPorts();
    VidEdit->SetText("");
    MacEdit->SetText("");
    // -1 leaves no status chosen.
    StatusBox->SetItemIndex(-1);
    Frame.UpdateSampleCounter();
}

bool TStaticAddressFormBase::Reread() {
    // Admit is asked with empty text; when it refuses, no read starts and the caller gets false.
    if (!Frame.Admit(Request, "")) return false;
    Frame.Guard([&] { Frame.StartRead(Request); }, Request);
    return true;
}

bool TStaticAddressFormBase::KeyTyped() const {
    // A MAC of fewer than six octets would leave the key malformed.
    if (VidEdit->Text().empty() || !IsTwelveHexDigits(MacEdit->Text())) {
        ShowMessage("Please input VLAN ID and MAC Address.");
        return false;
    }
    return true;
}

bool TStaticAddressFormBase::VidAccepted() const {
    // Only the VLAN edit is checked against the request's constraint; the MAC is left to KeyTyped.
    return TypedTextsAccepted(Request, {VidEdit});
}

void TStaticAddressFormBase::ShowRowKey(TListItem* row) {
    VidEdit->SetText(row->Caption());
    // The MAC comes from the row's first sub-item, or empty when the row has none.
    MacEdit->SetText(row->SubItems()->Count() > 0 ? row->SubItems()->Strings(0) : std::string());
}

void TStaticAddressFormBase::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(List);
    // Cleared after the frame closes, so helpers that test Ports find it null.
    Request = nullptr;
    Ports = nullptr;
    Action = caFree;
}
