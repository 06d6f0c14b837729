/*
 * One proxy upstream window serves both IGMP and MLD: each subclass passes its constant kind,
 * which names the table, the source address format, whether Set reads back, and the window size.
 * The constructor lays out the controls from that size. FormCreate adds the two port pages, then,
 * inside one guarded block, makes the request, binds the edits and both port lists over the full
 * port index list, and starts the first read. Selecting a row locks the index edit and enables
 * Set, and clearing the editor reverses both. FormClose drops the request and pages, and the
 * selection handler checks Frame.Closing before touching them.
 */
#include "forms/l2/ProxyUpstreamInterfaceUnit.h"

#include "forms/l2/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_mcastproxy.h"

TIGMPSnoopingProxyUpstreamInterfaceForm* IGMPSnoopingProxyUpstreamInterfaceForm = nullptr;
TMLDSnoopingProxyUpstreamInterfaceForm* MLDSnoopingProxyUpstreamInterfaceForm = nullptr;

namespace {

// Column positions shared by both kinds' tables, so one set of binds serves IGMP and MLD.
enum { VarIndex, VarVlan, VarDynamic, VarStatic, VarInterval, VarSource };

// The two kinds differ in the source address format, in reading back after Set (IGMP does, MLD
// does not), and in window size.
const TProxyUpstreamKind IgmpKind{"IGMPSnoopingProxyUpstreamInterfaceForm",
                                  "IGMP Proxy Upstream Interface Table",
                                  IGMPSnoopingProxyUpstreamInterfaceVarDefs,
                                  "%s{l16}",
                                  true,
                                  650,
                                  439};
const TProxyUpstreamKind MldKind{"MLDSnoopingProxyUpstreamInterfaceForm",
                                 "MLD Proxy Upstream Interface Table",
                                 MLDSnoopingProxyUpstreamInterfaceVarDefs,
                                 "%s",
                                 false,
                                 682,
                                 448};

} // namespace

TIGMPSnoopingProxyUpstreamInterfaceForm::TIGMPSnoopingProxyUpstreamInterfaceForm(TComponent* AOwner)
    : TProxyUpstreamInterfaceForm(AOwner, IgmpKind) {}

TMLDSnoopingProxyUpstreamInterfaceForm::TMLDSnoopingProxyUpstreamInterfaceForm(TComponent* AOwner)
    : TProxyUpstreamInterfaceForm(AOwner, MldKind) {}

TProxyUpstreamInterfaceForm::TProxyUpstreamInterfaceForm(TComponent* AOwner, const TProxyUpstreamKind& kind)
    : TForm(AOwner), Kind(kind) {
    using namespace l2layout;
    SetName(Kind.FormName);
    SetCaption(Kind.Caption);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(Kind.Width);
    SetHeight(Kind.Height);
    // The button column starts 104 from the right edge, and the list and panel end 16 short of it:
    // IGMP's 650 gives right 546 and inner 530.
    const int right = Kind.Width - 104;
    const int inner = right - 16;

    ListView1 = ReportList(this, this, "ListView1", 8, 8, inner, 130);
    Label(this, this, "LabelIndex", "Index", 8, 146);
    IndexEdit = Edit(this, this, "IndexEdit", 8, 162, 60);
    Label(this, this, "LabelVlan", "VLAN ID", 78, 146);
    VIDEdit = Edit(this, this, "VIDEdit", 78, 162, 70);
    Label(this, this, "LabelInterval", "Unsolicited Report Interval", 158, 146);
    IntervalTime = Edit(this, this, "IntervalTime", 158, 162, 140);
    Label(this, this, "LabelSource", "Source IP ", 308, 146);
    edtIPAddress = Edit(this, this, "edtIPAddress", 308, 162, 230);
    // The panel fills the space between the edits and the bottom margin: IGMP 439 - 192 - 52 =
    // 195, MLD 448 - 192 - 52 = 204.
    StackingPortPanel = Place<TPanel>(this, this, "StackingPortPanel", 8, 192, inner, Kind.Height - 192 - 52);
    StackingPortPanel->SetBevelOuter(bvNone);
    PageControl1 =
        Place<TPageControl>(this, StackingPortPanel, "PageControl1", 0, 0, inner, Kind.Height - 192 - 52);

    Label(this, this, "LabelSamples", "Samples", right + 8, 8);
    StaticText1 = Counter(this, this, "StaticText1", right + 60, 8);
    btnGet = Button(this, this, "btnGet", "Refresh", right, 32);
    btnSet = Button(this, this, "btnSet", "Set", right, 64);
    btnClose = Button(this, this, "btnClose", "Close", right, 96);
    StatusBar1 = StatusBar(this, "StatusBar1");

    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // A click and a selection change run the same handler, so a selection made without a click
    // also updates the editor.
    ListView1->OnClick = [this](TObject*) { ListSelectionChanged(); };
    ListView1->OnSelectItem = [this](TObject*, TListItem*, bool) { ListSelectionChanged(); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    // The frame gets the status bar here, before FormCreate's request is told to report to it.
    Frame.SetStatusBar(StatusBar1);
}

void TProxyUpstreamInterfaceForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TProxyUpstreamInterfaceForm::FormCreate(TObject*) {
    // The pages are made without a request or column; their boxes are bound by BindCheckBoxes
    // further down.
    DynamicPorts = Frame.AddPortPage("Dynamic Router Ports", PageControl1, nullptr, 0);
    StaticPorts = Frame.AddPortPage("Static Router Ports", PageControl1, nullptr, 0);
    PageControl1->SetActivePageIndex(0);
    Frame.Guard([&] {
        Request = Frame.AddRequest(Kind.Table, MVT_UMV, 1);
        Request->BindListView(ListView1, true);
        Request->BindEdits(VarIndex, "%i", IndexEdit);
        Request->BindEdits(VarVlan, "%i{n1x4094l4}", VIDEdit);
        Request->BindEdits(VarInterval, "%i{n1x25l2}", IntervalTime);
        Request->BindEdits(VarSource, Kind.AddressFormat, edtIPAddress);
        // One port index list maps the boxes of both pages, so both columns use the same port
        // order.
        const std::string ports = AllPortIndexList();
        Request->BindCheckBoxes(VarDynamic, ports, DynamicPorts->PortBoxes());
        Request->BindCheckBoxes(VarStatic, ports, StaticPorts->PortBoxes());
        Frame.ReportTo(Request);
        Frame.UseReadFlag(Request);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    Frame.UpdateSampleCounter();
    ClearEditor();
    // Dynamic router ports are learned, so their boxes stay read-only from the start.
    DynamicPorts->DisableAllPorts();
}

void TProxyUpstreamInterfaceForm::ClearEditor() {
    // The static boxes keep the last row's ticks.
    if (DynamicPorts) DynamicPorts->UncheckAllPorts();
    for (TEdit* e : {edtIPAddress, IndexEdit, IntervalTime, VIDEdit})
        e->SetText("");
    // With no row shown, the index edit is unlocked again.
    Frame.LockKeys(false, {IndexEdit});
    btnSet->SetEnabled(false);
}

void TProxyUpstreamInterfaceForm::ListSelectionChanged() {
    if (Frame.Closing()) return;
    if (!ListView1->Selected()) {
        ClearEditor();
        return;
    }
    btnSet->SetEnabled(true);
    // Set addresses the selected entry.
    Frame.LockKeys(true, {IndexEdit});
    // The dynamic boxes show the row's learned ports but are never set.
    DynamicPorts->DisableAllPorts();
}

void TProxyUpstreamInterfaceForm::btnGetClick(TObject*) {
    // Refresh goes through the same Admit gate as Set, and the editor is emptied only when the
    // refresh is admitted.
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.StartRead(Request); });
    ClearEditor();
}

void TProxyUpstreamInterfaceForm::btnSetClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, "")) return;
    // The kind's ReadAfterSet decides whether the list is read again after the write.
    Frame.Guard([&] { Frame.WriteColumns(Request, {}, Kind.ReadAfterSet); });
}

void TProxyUpstreamInterfaceForm::btnCloseClick(TObject*) {
    Close();
}

void TProxyUpstreamInterfaceForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    Request = nullptr;
    // Nulling the pages makes ClearEditor skip the dynamic page, and the Closing check in
    // ListSelectionChanged keeps late events off them.
    DynamicPorts = StaticPorts = nullptr;
}
