/*
 * Builds the snooping data-driven group window on TSnoopingFormBase from a kind table: a list of
 * learned groups, read-only details, a Clear Group combo and a router-port page. FormCreate opens
 * the table with MVT_UMV and binds each column, and selecting a row enables Set. Set writes the
 * selected row without rereading. Refresh and Set both clear the details afterwards, and FormClose
 * drops the request and port page and frees the window.
 */
#include "forms/l2/SnoopingDataDrivenFormBase.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/stackingPortUitFormUnit.h"

namespace {

// VarGroup is listed under two names below, so either column title maps to it.
enum { VarVlan, VarGroup, VarRouterPorts, VarUpTime, VarExpiry, VarClear };
constexpr TColumnName Columns[] = {{VarVlan, "VLAN ID"},        {VarGroup, "Group IP Address"},
                                   {VarGroup, "Group Address"}, {VarRouterPorts, "Router Ports"},
                                   {VarUpTime, "Up Time"},      {VarExpiry, "Expiry Time"},
                                   {VarClear, "Clear Group"}};

} // namespace

TDataDrivenGroupForm::TDataDrivenGroupForm(TComponent* AOwner, const TDataDrivenKind& kind)
    : TSnoopingFormBase(AOwner, kind), Kind(kind) {
    // Matches the kind's table against the column names above.
    ExpectColumns(kind.Table, Columns);
    using namespace layout;
    ListView1 = ReportList(this, this, "ListView1", 8, 8, Inner, 130);
    Label(this, this, "LabelVlan", "VLAN ID", 8, 146);
    stVID = ShownText("stVID", 8, 164, 60);
    Label(this, this, "LabelGroup", "Group IP Address", 78, 146);
    edtIPAddress = Edit(this, this, "edtIPAddress", 78, 162, 230);
    Label(this, this, "LabelUptime", "Up Time", 318, 146);
    edtUptime = Edit(this, this, "edtUptime", 318, 162, 60);
    Label(this, this, "LabelExpiry", "Expiry Time", 388, 146);
    edtExpiryTime = Edit(this, this, "edtExpiryTime", 388, 162, 60);
    // The three detail edits only display read values.
    for (TEdit* e : {edtUptime, edtIPAddress, edtExpiryTime})
        ShowOnly(e);
    Label(this, this, "LabelClear", "Clear Group", 8, 190);
    CBoxClear = Combo(this, this, "CBoxClear", 78, 188, 100);
    // The panel fills from y 216 to 52 pixels above the bottom: a window 439 high gives a panel
    // 171 high.
    StackingPortPanel = Place<TPanel>(this, this, "StackingPortPanel", 8, 216, Inner, Kind.Height - 216 - 52);
    StackingPortPanel->SetBevelOuter(bvNone);
    StackingPortPanel->SetEnabled(Kind.PortPanelEnabled);
    PageControl1 =
        Place<TPageControl>(this, StackingPortPanel, "PageControl1", 0, 0, Inner, Kind.Height - 216 - 52);

    AddButtonColumn({{&btnSet, "btnSet", "Set", [this](TObject* s) { btnSetClick(s); }},
                     {&StopButton, "StopButton", "Stop", [this](TObject* s) { StopButtonClick(s); }}});
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
}

void TDataDrivenGroupForm::FormCreate(TObject*) {
    RouterPorts = AddPortPage("Router Ports");
    OpenTable(Kind.Table, MVT_UMV, 2, ListView1, [&] {
        Request->BindStaticText(VarVlan, stVID);
        // The 32-digit IPv6 text is shown whole; the limit applies to typing.
        Request->BindEdits(VarGroup, "%s{l16}", edtIPAddress);
        BindPorts(VarRouterPorts, RouterPorts);
        Request->BindEdits(VarUpTime, "%i", edtUptime);
        Request->BindEdits(VarExpiry, "%i", edtExpiryTime);
        Request->BindComboBox(VarClear, CBoxClear);
    });
    Frame.UpdateSampleCounter();
    // Set stays off until a row is selected; the router ports are for display only.
    btnSet->SetEnabled(false);
    RouterPorts->DisableAllPorts();
}

void TDataDrivenGroupForm::ResetEntryControls() {
    // RouterPorts is null after FormClose, hence the check.
    if (RouterPorts) RouterPorts->UncheckAllPorts();
    stVID->SetCaption("");
    for (TEdit* e : {edtIPAddress, edtUptime, edtExpiryTime})
        e->SetText("");
    btnSet->SetEnabled(false);
}

void TDataDrivenGroupForm::ListView1Click(TObject*) {
    if (Frame.Closing()) return;
    // A click with no row selected clears the details and disables Set.
    if (!ListView1->Selected()) {
        ResetEntryControls();
        return;
    }
    btnSet->SetEnabled(true);
    RouterPorts->DisableAllPorts();
}

void TDataDrivenGroupForm::btnGetClick(TObject*) {
    // When MayReread declines, no read starts and the details are left as they are.
    if (!MayReread()) return;
    StartReread();
    ResetEntryControls();
}

void TDataDrivenGroupForm::btnSetClick(TObject*) {
    if (!ListView1->Selected() || !Frame.Admit(Request, "")) return;
    // Clear Group alone for the selected group; the list is read again
    // only on Refresh.
    Frame.Guard([&] { Frame.Write(Request, TWrite::Settings().NoRead()); });
    ResetEntryControls();
}

void TDataDrivenGroupForm::StopButtonClick(TObject*) {
    Frame.Stop(Request);
}

void TDataDrivenGroupForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(ListView1);
    Request = nullptr;
    RouterPorts = nullptr;
    // caFree makes the window free itself once closed.
    Action = caFree;
}
