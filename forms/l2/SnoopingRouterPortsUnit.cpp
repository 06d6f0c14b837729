/*
 * Builds one window for both the IGMP and MLD router port tables. The two subclasses differ only
 * by the kind record they pass, which holds the name, caption, table, item type and size. The
 * constructor places every control from the kind's width and height, wires the handlers and sets
 * the frame's close rules. FormCreate creates the three port pages, binds each table column to the
 * list, VLAN text and port boxes, and starts the first read. Each read result re-enables the
 * static and forbidden boxes and disables the dynamic ones. Refresh, Set and Stop all go through
 * the shared frame.
 */
#include "forms/l2/SnoopingRouterPortsUnit.h"

#include "forms/l2/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_igmpsnooping.h"

TIGMPRouterPortsForm* IGMPRouterPortsForm = nullptr;
TMLDRouterProtsForm* MLDRouterProtsForm = nullptr;

namespace {

// Column indexes into the kind's table, used by the Bind calls in FormCreate.
enum { VarVlan, VarStatic, VarDynamic, VarForbidden };

// Shown when Set is refused, and when closing is refused while a read runs.
const char* const NotComplete = "Get data not complete";

// For IGMP the button column starts at 655 - 104 = 551, the list and pages are 551 - 16 = 535
// wide, and the page area is 395 - 170 - 52 = 173 high.
const TRouterPortsKind IgmpKind{
    "IGMPRouterPortsForm", "IGMP Router ports", IGMPRouterPortsVarDefs, MVT_FMV, 655, 395};
// For MLD the buttons start at 525, the inner width is 509 and the page area is 240 high.
const TRouterPortsKind MldKind{
    "MLDRouterProtsForm", "MLD Route Ports VLAN Table", MLDRouterProtsVarDefs, MVT_UMV, 629, 462};

} // namespace

TIGMPRouterPortsForm::TIGMPRouterPortsForm(TComponent* AOwner) : TRouterPortsForm(AOwner, IgmpKind) {}

TMLDRouterProtsForm::TMLDRouterProtsForm(TComponent* AOwner) : TRouterPortsForm(AOwner, MldKind) {}

TRouterPortsForm::TRouterPortsForm(TComponent* AOwner, const TRouterPortsKind& kind)
    : TForm(AOwner), Kind(kind) {
    using namespace l2layout;
    SetName(Kind.FormName);
    SetCaption(Kind.Caption);
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(Kind.Width);
    SetHeight(Kind.Height);
    // The list and pages start at 8 and are 16 narrower than the button offset, so they end 8
    // pixels short of the buttons. The buttons below step down by 32.
    const int right = Kind.Width - 104;
    const int inner = right - 16;

    ListView1 = ReportList(this, this, "ListView1", 8, 8, inner, 130);
    Label(this, this, "LabelVlan", "VLAN ID", 8, 148);
    stVlanID = Place<TStaticText>(this, this, "stVlanID", 60, 146, 60, 17);
    stVlanID->SetAutoSize(false);
    stVlanID->SetBorderStyle(sbsSunken);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 170, inner, Kind.Height - 170 - 52);

    Label(this, this, "LabelSamples", "Samples", right + 8, 8);
    StaticText1 = Counter(this, this, "StaticText1", right + 60, 8);
    btnGet = Button(this, this, "btnGet", "Refresh", right, 32);
    btnSet = Button(this, this, "btnSet", "Set", right, 64);
    btnStop = Button(this, this, "btnStop", "Stop", right, 96);
    btnClose = Button(this, this, "btnClose", "Close", right, 128);
    StatusBar1 = StatusBar(this, "StatusBar1");

    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    // The frame starts with no read finished and refuses to close while a read runs, giving
    // NotComplete as the reason.
    Frame.ReadFinished = false;
    Frame.RefuseCloseWhileReading = true;
    Frame.CloseRefusal = NotComplete;
    Frame.SetStatusBar(StatusBar1);
}

void TRouterPortsForm::AfterConstruction() {
    // Scaling runs before the base call, which is where VCL fires OnCreate, so FormCreate adds its
    // pages to the already scaled layout.
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TRouterPortsForm::FormCreate(TObject*) {
    StaticPorts = Frame.AddPortPage("Static Ports", PageControl1, nullptr, 0);
    ForbiddenPorts = Frame.AddPortPage("Forbidden Ports", PageControl1, nullptr, 0);
    DynamicPorts = Frame.AddPortPage("Dynamic Ports", PageControl1, nullptr, 0);
    PageControl1->SetActivePageIndex(0);
    Frame.Guard([&] {
        Request = Frame.AddRequest(Kind.Table, Kind.ItemType, 1);
        Request->BindListView(ListView1, true);
        Request->BindStaticText(VarVlan, stVlanID);
        // One port index list serves all three checkbox bindings, so the three pages share the
        // same port order.
        const std::string ports = AllPortIndexList();
        Request->BindCheckBoxes(VarStatic, ports, StaticPorts->PortBoxes());
        Request->BindCheckBoxes(VarDynamic, ports, DynamicPorts->PortBoxes());
        Request->BindCheckBoxes(VarForbidden, ports, ForbiddenPorts->PortBoxes());
        Frame.ReportTo(Request);
        // After every read the static and forbidden boxes can be changed
        // (the request has just disabled its controls) and the dynamic ones
        // only show.
        const KvRequestEndEvent flag = Frame.ReadResultHandler();
        // The frame's handler runs first, so its read state is updated even while the window is
        // closing. The page changes follow only when it is not closing, and each page is tested
        // because FormClose nulls them.
        Request->OnGetResult = [this, flag](KvSNMPRequest2Controls* sender, const KvSNMPError* E) {
            flag(sender, E);
            if (Frame.Closing()) return;
            if (StaticPorts) StaticPorts->EnableAllPorts();
            if (ForbiddenPorts) ForbiddenPorts->EnableAllPorts();
            if (DynamicPorts) DynamicPorts->DisableAllPorts();
        };
        // The counter is bound and the read is started last, after every column has its control.
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    Frame.UpdateSampleCounter();
    // The dynamic boxes are disabled here as well, since the first read may not have returned yet.
    DynamicPorts->DisableAllPorts();
    btnSet->SetEnabled(false);
}

void TRouterPortsForm::ResetEntryControls() {
    Frame.UncheckPortPages();
    stVlanID->SetCaption("");
    btnSet->SetEnabled(false);
}

void TRouterPortsForm::ListView1Click(TObject*) {
    if (Frame.Closing()) return;
    if (!ListView1->Selected()) {
        ResetEntryControls();
        return;
    }
    btnSet->SetEnabled(true);
    DynamicPorts->DisableAllPorts();
}

void TRouterPortsForm::btnGetClick(TObject*) {
    // Refresh passes Admit an empty message, where Set passes NotComplete.
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.StartRead(Request); });
    // Clearing the entry leaves Set disabled until a row of the new read is picked.
    ResetEntryControls();
}

void TRouterPortsForm::btnSetClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, NotComplete)) return;
    // Static and forbidden ports of the selected VLAN; the dynamic ones are
    // read only and stay out.
    Frame.Guard([&] { Frame.WriteColumns(Request, {}); });
    ResetEntryControls();
}

void TRouterPortsForm::btnStopClick(TObject*) {
    Frame.Stop(Request);
}

void TRouterPortsForm::btnCloseClick(TObject*) {
    // Close goes through FormCloseQuery, where the frame may refuse while a read runs.
    Close();
}

void TRouterPortsForm::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = Frame.CloseQuery();
}

void TRouterPortsForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    Request = nullptr;
    // The pointers are nulled so a read result arriving after the close skips the pages in its
    // callback.
    StaticPorts = ForbiddenPorts = DynamicPorts = nullptr;
}
