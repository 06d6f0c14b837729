/*
 * Builds the proxy upstream window on the snooping base. The constructor checks the kind's table
 * against the expected column names, places the list, four edits and a port page control sized
 * from the kind's height, and adds one Set button. FormCreate adds the dynamic and static router
 * port pages, opens the table with the edits and both port lists bound, then empties the editor.
 * Choosing a row enables Set and keeps the dynamic ports greyed; Set writes the row's settings and
 * reads back only when the kind asks.
 */
#include "forms/l2/ProxyUpstreamInterfaceFormBase.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/stackingPortUitFormUnit.h"

namespace {

// Column positions in the kind's table; Columns pairs each position with the heading that
// ExpectColumns checks.
enum { VarIndex, VarVlan, VarDynamic, VarStatic, VarInterval, VarSource };
constexpr TColumnName Columns[] = {{VarIndex, "Index"},
                                   {VarVlan, "VLAN ID"},
                                   {VarDynamic, "Dynamic Router Ports"},
                                   {VarStatic, "Static Router Ports"},
                                   {VarInterval, "Unsolicited Report Interval"},
                                   {VarSource, "Source IP"}};

} // namespace

TProxyUpstreamInterfaceForm::TProxyUpstreamInterfaceForm(TComponent* AOwner, const TProxyUpstreamKind& kind)
    : TSnoopingFormBase(AOwner, kind), Kind(kind) {
    ExpectColumns(kind.Table, Columns);
    using namespace layout;
    ListView1 = ReportList(this, this, "ListView1", 8, 8, Inner, 130);
    Label(this, this, "LabelIndex", "Index", 8, 146);
    IndexEdit = Edit(this, this, "IndexEdit", 8, 162, 60);
    Label(this, this, "LabelVlan", "VLAN ID", 78, 146);
    VIDEdit = Edit(this, this, "VIDEdit", 78, 162, 70);
    Label(this, this, "LabelInterval", "Unsolicited Report Interval", 158, 146);
    IntervalTime = Edit(this, this, "IntervalTime", 158, 162, 140);
    Label(this, this, "LabelSource", "Source IP ", 308, 146);
    edtIPAddress = Edit(this, this, "edtIPAddress", 308, 162, 230);
    // The port area takes the height left under the edits: for a kind 439 high, 439 - 192 - 52 =
    // 195.
    StackingPortPanel = Place<TPanel>(this, this, "StackingPortPanel", 8, 192, Inner, Kind.Height - 192 - 52);
    StackingPortPanel->SetBevelOuter(bvNone);
    PageControl1 =
        Place<TPageControl>(this, StackingPortPanel, "PageControl1", 0, 0, Inner, Kind.Height - 192 - 52);

    AddButtonColumn({{&btnSet, "btnSet", "Set", [this](TObject* s) { btnSetClick(s); }}});
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
}

void TProxyUpstreamInterfaceForm::FormCreate(TObject*) {
    // The pages exist before OpenTable, so BindPorts inside its block has both pages to bind.
    DynamicPorts = AddPortPage("Dynamic Router Ports");
    StaticPorts = AddPortPage("Static Router Ports");
    PageControl1->SetActivePageIndex(0);
    OpenTable(Kind.Table, MVT_UMV, 1, ListView1, [&] {
        Request->BindEdits(VarIndex, "%i", IndexEdit);
        Request->BindEdits(VarVlan, "%i{n1x4094l4}", VIDEdit);
        Request->BindEdits(VarInterval, "%i{n1x25l2}", IntervalTime);
        Request->BindEdits(VarSource, Kind.AddressFormat, edtIPAddress);
        BindPorts(VarDynamic, DynamicPorts);
        BindPorts(VarStatic, StaticPorts);
    });
    Frame.UpdateSampleCounter();
    ClearEditor();
    // Dynamic router ports are learned and only shown, so their boxes stay disabled from the
    // start.
    DynamicPorts->DisableAllPorts();
}

void TProxyUpstreamInterfaceForm::ClearEditor() {
    // The static boxes keep the last row's ticks.
    if (DynamicPorts) DynamicPorts->UncheckAllPorts();
    for (TEdit* e : {edtIPAddress, IndexEdit, IntervalTime, VIDEdit})
        e->SetText("");
    btnSet->SetEnabled(false);
}

void TProxyUpstreamInterfaceForm::ListView1Click(TObject*) {
    // A click during closing is ignored, because FormClose nulls the port pages that this handler
    // uses.
    if (Frame.Closing()) return;
    if (!ListView1->Selected()) {
        ClearEditor();
        return;
    }
    btnSet->SetEnabled(true);
    // The dynamic boxes now show the row's learned ports; they stay read-only.
    DynamicPorts->DisableAllPorts();
}

void TProxyUpstreamInterfaceForm::btnGetClick(TObject*) {
    // No gate: a read already running goes on and the editor is emptied.
    if (Frame.Closing()) return;
    StartReread();
    ClearEditor();
}

void TProxyUpstreamInterfaceForm::btnSetClick(TObject*) {
    // A Set while the request still reads would prepare its values from a
    // variable list the read is filling: it waits for the read to end.
    if (!ListView1->Selected() || !Frame.Admit(Request, "")) return;
    Frame.Guard([&] {
        // The kind chooses whether the list is read again after the write (Read) or left as it is
        // (Nothing).
        Frame.Write(Request, TWrite::Settings().ThenRead(Kind.ReadAfterSet ? TWrite::TThen::Read
                                                                           : TWrite::TThen::Nothing));
    });
}

void TProxyUpstreamInterfaceForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    Request = nullptr;
    // Nulling the pages makes ClearEditor's check skip the dynamic page after the window closes.
    DynamicPorts = StaticPorts = nullptr;
}
