/*
 * Defines the IGMP and MLD data-driven group windows as one class fed by two kind tables, and
 * builds that window's layout in code. The constructor places a list, read-only details, a Clear
 * Group combo, a port page and a right-hand button column, all sized from the kind's width and
 * height. FormCreate creates the request, binds each column and starts the first read. A list
 * click enables Set, Set writes with no reread, and Refresh restarts the read; both buttons clear
 * the details afterwards.
 */
#include "forms/l2/SnoopingDataDrivenUnit.h"

#include "forms/l2/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_igmpsnooping.h"

TIGMPSnoopingDataDrivenLearingGroupForm* IGMPSnoopingDataDrivenLearingGroupForm = nullptr;
TMLDSnoopingDataDrivenLearingGroupForm* MLDSnoopingDataDrivenLearingGroupForm = nullptr;

namespace {

// Column indices shared by both kinds' tables, in table order.
enum { VarVlan, VarGroup, VarRouterPorts, VarUpTime, VarExpiry, VarClear };

const TDataDrivenKind IgmpKind{"IGMPSnoopingDataDrivenLearingGroupForm",
                               "IGMP Snooping Data Driven Learning Group Table",
                               IGMPSnoopingDataDrivenLearingGroupVarDefs, 650, 439};
const TDataDrivenKind MldKind{"MLDSnoopingDataDrivenLearingGroupForm",
                              "MLD Snooping Data Driven Learing Group",
                              MLDSnoopingDataDrivenLearingGroupVarDefs, 674, 451};

} // namespace

TIGMPSnoopingDataDrivenLearingGroupForm::TIGMPSnoopingDataDrivenLearingGroupForm(TComponent* AOwner)
    : TDataDrivenGroupForm(AOwner, IgmpKind) {}

TMLDSnoopingDataDrivenLearingGroupForm::TMLDSnoopingDataDrivenLearingGroupForm(TComponent* AOwner)
    : TDataDrivenGroupForm(AOwner, MldKind) {}

TDataDrivenGroupForm::TDataDrivenGroupForm(TComponent* AOwner, const TDataDrivenKind& kind)
    : TForm(AOwner), Kind(kind) {
    using namespace l2layout;
    SetName(Kind.FormName);
    SetCaption(Kind.Caption);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(Kind.Width);
    SetHeight(Kind.Height);
    // For a width of 650, the buttons sit at x 546 and the list is 530 wide, ending 8 pixels
    // before them.
    const int right = Kind.Width - 104;
    const int inner = right - 16;

    ListView1 = ReportList(this, this, "ListView1", 8, 8, inner, 130);
    Label(this, this, "LabelVlan", "VLAN ID", 8, 146);
    stVID = Place<TStaticText>(this, this, "stVID", 8, 164, 60, 17);
    stVID->SetAutoSize(false);
    stVID->SetBorderStyle(sbsSunken);
    Label(this, this, "LabelGroup", "Group IP Address", 78, 146);
    edtIPAddress = Edit(this, this, "edtIPAddress", 78, 162, 230);
    Label(this, this, "LabelUptime", "Up Time", 318, 146);
    edtUptime = Edit(this, this, "edtUptime", 318, 162, 60);
    Label(this, this, "LabelExpiry", "Expiry Time", 388, 146);
    edtExpiryTime = Edit(this, this, "edtExpiryTime", 388, 162, 60);
    // The details are greyed and read-only; the Clear Group combo is the one field taking input.
    for (TEdit* e : {edtUptime, edtIPAddress, edtExpiryTime}) {
        Usable(e, false, clBtnFace);
        e->SetReadOnly(true);
    }
    Label(this, this, "LabelClear", "Clear Group", 8, 190);
    CBoxClear = Combo(this, this, "CBoxClear", 78, 188, 100);
    // The page fills from y 216 to 52 pixels above the bottom: a height of 439 leaves 171.
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 216, inner, Kind.Height - 216 - 52);

    Label(this, this, "LabelSamples", "Samples", right + 8, 8);
    StaticText1 = Counter(this, this, "StaticText1", right + 60, 8);
    btnGet = Button(this, this, "btnGet", "Refresh", right, 32);
    btnSet = Button(this, this, "btnSet", "Set", right, 64);
    StopButton = Button(this, this, "StopButton", "Stop", right, 96);
    btnClose = Button(this, this, "btnClose", "Close", right, 128);
    StatusBar1 = StatusBar(this, "StatusBar1");

    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    // The status bar is registered here, before FormCreate reports into it.
    Frame.SetStatusBar(StatusBar1);
}

void TDataDrivenGroupForm::AfterConstruction() {
    // Scaling runs before the base step, so the designed pixel sizes above are adjusted first.
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TDataDrivenGroupForm::FormCreate(TObject*) {
    // Made outside the guard with no request, so DisableAllPorts below still has it if the request
    // setup fails; its checkboxes are bound to the column inside the guard.
    RouterPorts = Frame.AddPortPage("Router Ports", PageControl1, nullptr, 0);
    Frame.Guard([&] {
        Request = Frame.AddRequest(Kind.Table, MVT_UMV, 2);
        Request->BindListView(ListView1, true);
        Request->BindStaticText(VarVlan, stVID);
        // The 32-digit IPv6 text is shown whole; the limit applies to typing.
        Request->BindEdits(VarGroup, "%s{l16}", edtIPAddress);
        // The router-port column drives one checkbox per port in AllPortIndexList.
        Request->BindCheckBoxes(VarRouterPorts, AllPortIndexList(), RouterPorts->PortBoxes());
        Request->BindEdits(VarUpTime, "%i", edtUptime);
        Request->BindEdits(VarExpiry, "%i", edtExpiryTime);
        Request->BindComboBox(VarClear, CBoxClear);
        Frame.ReportTo(Request);
        Frame.UseReadFlag(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        // The read starts last, after every binding and the sample counter are in place.
        Frame.StartRead(Request);
    });
    Frame.UpdateSampleCounter();
    btnSet->SetEnabled(false);
    // The ports show a row's router ports but cannot be changed.
    RouterPorts->DisableAllPorts();
}

void TDataDrivenGroupForm::ResetEntryControls() {
    if (RouterPorts) RouterPorts->UncheckAllPorts();
    stVID->SetCaption("");
    for (TEdit* e : {edtIPAddress, edtUptime, edtExpiryTime})
        e->SetText("");
    btnSet->SetEnabled(false);
}

void TDataDrivenGroupForm::ListView1Click(TObject*) {
    if (Frame.Closing()) return;
    if (!ListView1->Selected()) {
        ResetEntryControls();
        return;
    }
    btnSet->SetEnabled(true);
    RouterPorts->DisableAllPorts();
}

void TDataDrivenGroupForm::btnGetClick(TObject*) {
    // When Admit refuses, nothing is read and the details are not cleared.
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.StartRead(Request); });
    ResetEntryControls();
}

void TDataDrivenGroupForm::btnSetClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, "")) return;
    // Clear Group alone for the selected group; the list is read again
    // only on Refresh.
    Frame.Guard([&] { Frame.WriteColumns(Request, {}, false); });
    ResetEntryControls();
}

void TDataDrivenGroupForm::StopButtonClick(TObject*) {
    Frame.Stop(Request);
}

void TDataDrivenGroupForm::btnCloseClick(TObject*) {
    Close();
}

void TDataDrivenGroupForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    // Nulled so ResetEntryControls skips the ports and later handlers find no request.
    Request = nullptr;
    RouterPorts = nullptr;
}
