/*
 * Lists the bridge's group forwarding entries, with pages for their egress and GMRP learnt ports.
 * The constructor uses the shared database layout for the list, pages and status bar, and puts the
 * sample counter and the Refresh and Close buttons in a right-hand column. On create, one request
 * is added and both port pages are fed from it. The list is bound and the first read starts, all
 * inside one guard. Refresh starts a new read unless the frame is closing. Close drops the request
 * and the page pointers.
 */
#include "forms/l2/TpGroupDestinationForwardedFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "forms/l2/ForwardingDatabaseLayout.h"
#include "gui/FormScaling.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_bridge.h"

TTpGroupDestinationForwardedForm* TpGroupDestinationForwardedForm = nullptr;

namespace {

// These indices match Columns and the variable definitions; VarEgress and VarLearnt also pick the
// column each port page shows.
enum { VarGroupVlan, VarGroupMac, VarEgress, VarLearnt };
constexpr TColumnName Columns[] = {{VarGroupVlan, "VLAN ID"},
                                   {VarGroupMac, "Group Address"},
                                   {VarEgress, "Egress Ports"},
                                   {VarLearnt, "GMRP Learnt Ports"}};

} // namespace

TTpGroupDestinationForwardedForm::TTpGroupDestinationForwardedForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(TpGroupVarDefs, Columns);
    using namespace layout;
    using namespace fdblayout;
    SetName("TpGroupDestinationForwardedForm");
    SetCaption("Tp Group Destination Forwarded");
    LayOut(this, LV_dot1qTpGroupEntry, "LV_dot1qTpGroupEntry", PageControl1, StatusBar1);
    // The right column starts 104 from the form's edge: the counter label sits 8 in, the counter
    // 60 in, and the buttons at tops 32 and 64.
    const int right = FormWidth - 104;
    Label(this, this, "LabelSamples", "Samples", right + 8, 8);
    StaticText1 = Counter(this, this, "StaticText1", right + 60, 8);
    RefreshBtn = Button(this, this, "RefreshBtn", "Refresh", right, 32);
    btnClose = Button(this, this, "btnClose", "Close", right, 64);

    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    // The status bar is given at construction, before FormCreate's guarded read can report.
    Frame.SetStatusBar(StatusBar1);
}

// Scaling waits until construction has finished, so every control above is scaled.
void TTpGroupDestinationForwardedForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TTpGroupDestinationForwardedForm::FormCreate(TObject*) {
    Request = Frame.AddRequest(TpGroupVarDefs, MVT_UMV, 2);
    Frame.ReportTo(Request);
    Frame.Guard(
        [&] {
            EgressPorts = Frame.AddPortPage("Egress Ports", PageControl1, Request, VarEgress);
            LearntPorts = Frame.AddPortPage("GMRP Learning Ports", PageControl1, Request, VarLearnt);
            // The Egress Ports page, added first, is shown.
            PageControl1->SetActivePageIndex(0);
            Request->BindListView(LV_dot1qTpGroupEntry, true);
            Frame.UseReadFlag(Request);
            Frame.BindSampleCounter(LV_dot1qTpGroupEntry, StaticText1);
            Frame.StartRead(Request);
        },
        Request);
    // Runs whether or not the setup raised, so the counter matches the list.
    Frame.UpdateSampleCounter();
}

void TTpGroupDestinationForwardedForm::RefreshBtnClick(TObject*) {
    // Once the frame is closing, no new read starts.
    if (Frame.Closing()) return;
    Frame.Guard([&] { Frame.StartRead(Request); }, Request);
}

void TTpGroupDestinationForwardedForm::btnCloseClick(TObject*) {
    Close();
}

void TTpGroupDestinationForwardedForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(LV_dot1qTpGroupEntry);
    Request = nullptr;
    // Both page pointers are cleared along with the request.
    EgressPorts = LearntPorts = nullptr;
}
