/*
 * Builds the router port window on the shared snooping form base: a VLAN list, a VLAN ID box and
 * three port pages for the static, forbidden and dynamic router ports. The constructor places the
 * controls and wires the handlers. FormCreate then adds the pages and opens the table, binding
 * each column to its control. After each read the static and forbidden pages are re-enabled.
 * Picking a row keeps the dynamic page disabled.
 */
#include "forms/l2/SnoopingRouterPortsFormBase.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/stackingPortUitFormUnit.h"

namespace {

// Column indexes into the kind's table, paired with their headings in Columns. The Bind calls in
// FormCreate use the same indexes, so all three must stay in step.
enum { VarVlan, VarStatic, VarDynamic, VarForbidden };
constexpr TColumnName Columns[] = {{VarVlan, "VLAN ID"},
                                   {VarStatic, "Static Router Ports"},
                                   {VarDynamic, "Dynamic Router Ports"},
                                   {VarForbidden, "Forbidden Router Ports"}};

} // namespace

TRouterPortsForm::TRouterPortsForm(TComponent* AOwner, const TRouterPortsKind& kind)
    : TSnoopingFormBase(AOwner, kind), Kind(kind) {
    ExpectColumns(kind.Table, Columns);
    using namespace layout;
    ListView1 = ReportList(this, this, "ListView1", 8, 8, Inner, 130);
    Label(this, this, "LabelVlan", "VLAN ID", 8, 148);
    stVlanID = ShownText("stVlanID", 60, 146, 60);
    // The page area takes the window height less 170 above and 52 below. For a kind 395 high that
    // is 173.
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 170, Inner, Kind.Height - 170 - 52);

    AddButtonColumn({{&btnSet, "btnSet", "Set", [this](TObject* s) { btnSetClick(s); }},
                     {&btnStop, "btnStop", "Stop", [this](TObject* s) { btnStopClick(s); }}});
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    // With its handler cleared, Refresh does nothing for kinds that do not refresh.
    if (!Kind.Refreshes) btnGet->OnClick = nullptr;
    RefuseClosingWhileReading();
}

void TRouterPortsForm::FormCreate(TObject*) {
    StaticPorts = AddPortPage("Static Ports");
    ForbiddenPorts = AddPortPage("Forbidden Ports");
    DynamicPorts = AddPortPage("Dynamic Ports");
    // Index 0 is the static page, since it was added first.
    PageControl1->SetActivePageIndex(0);
    OpenTable(
        Kind.Table, Kind.ItemType, 1, ListView1,
        [&] {
            Request->BindStaticText(VarVlan, stVlanID);
            BindPorts(VarStatic, StaticPorts);
            BindPorts(VarDynamic, DynamicPorts);
            BindPorts(VarForbidden, ForbiddenPorts);
        },
        // After every read the static and forbidden boxes can be changed
        // (an IGMP read has just disabled every bound control).
        [this] {
            if (StaticPorts) StaticPorts->EnableAllPorts();
            if (ForbiddenPorts) ForbiddenPorts->EnableAllPorts();
        });
    Frame.UpdateSampleCounter();
    // Only refreshing kinds start with the dynamic boxes disabled. For the others they stay
    // enabled until a row is clicked.
    if (Kind.Refreshes) DynamicPorts->DisableAllPorts();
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
    // Both calls short-circuit, so the entry is cleared only when a reread was allowed and
    // actually started.
    if (MayReread() && StartReread()) ResetEntryControls();
}

void TRouterPortsForm::btnSetClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, NotComplete)) return;
    // Static and forbidden ports of the selected VLAN; the dynamic ones are
    // read only and stay out.
    Frame.Guard([&] { Frame.Write(Request, TWrite::Settings()); });
    // The reset also disables Set until another row is picked.
    ResetEntryControls();
}

void TRouterPortsForm::btnStopClick(TObject*) {
    Frame.Stop(Request);
}

void TRouterPortsForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(ListView1);
    // The page pointers are nulled after Frame.Close, so the after-read callback, which tests
    // them, skips pages that are gone.
    Request = nullptr;
    StaticPorts = ForbiddenPorts = DynamicPorts = nullptr;
    // caFree makes VCL free the form once it has closed.
    Action = caFree;
}
