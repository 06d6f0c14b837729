/*
 * Sets up the unregistered multicast forwarding window. The constructor lays out the list, the
 * pages and the status bar through fdblayout's LayOut and adds the button column. FormCreate makes
 * the request, adds one port page per port column, binds the list and the counter, and starts the
 * first read. Refresh and Set run inside Frame.Guard with the request. FormClose clears the
 * pointers after Frame.Close.
 */
#include "forms/l2/MulticastForwardingInformationFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "forms/l2/ForwardingDatabaseLayout.h"
#include "gui/FormScaling.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_bridge.h"

TMulticastForwardingInformationForm* MulticastForwardingInformationForm = nullptr;

namespace {

// Column order of MulticastForwardingInformationVarDefs, checked by ExpectColumns; the last three
// are the port lists shown on the pages.
enum { VarVlan, VarAll, VarStatic, VarForbidden };
constexpr TColumnName Columns[] = {{VarVlan, "VLAN ID"},
                                   {VarAll, "All Ports"},
                                   {VarStatic, "Static Ports"},
                                   {VarForbidden, "Forbidden Ports"}};

} // namespace

TMulticastForwardingInformationForm::TMulticastForwardingInformationForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(MulticastForwardingInformationVarDefs, Columns);
    using namespace layout;
    using namespace fdblayout;
    SetName("MulticastForwardingInformationForm");
    SetCaption("Multicast Forwarding Information");
    LayOut(this, LV_dot1qForwardUnregisteredEntry, "LV_dot1qForwardUnregisteredEntry", PageControl1,
           StatusBar1);
    // The button column starts 104 pixels from the right edge. The samples label and counter sit
    // at its top, and the buttons go down 32 pixels apart.
    const int right = FormWidth - 104;
    Label(this, this, "LabelSamples", "Samples", right + 8, 8);
    ST_Count = Counter(this, this, "ST_Count", right + 60, 8);
    RefreshBtn = Button(this, this, "RefreshBtn", "Refresh", right, 32);
    SetBtn = Button(this, this, "SetBtn", "Set", right, 64);
    btnClose = Button(this, this, "btnClose", "Close", right, 96);

    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    // Set here, before FormCreate, so the request made there reports to this bar.
    Frame.SetStatusBar(StatusBar1);
}

void TMulticastForwardingInformationForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TMulticastForwardingInformationForm::FormCreate(TObject*) {
    // The request exists before the guarded block, since Guard is given it.
    Request = Frame.AddRequest(MulticastForwardingInformationVarDefs, MVT_FMV, 1);
    Frame.ReportTo(Request);
    Frame.Guard(
        [&] {
            ForwardPorts = Frame.AddPortPage("Forward Ports", PageControl1, Request, VarAll);
            StaticPorts = Frame.AddPortPage("Static Ports", PageControl1, Request, VarStatic);
            ForbiddenPorts = Frame.AddPortPage("Forbidden Ports", PageControl1, Request, VarForbidden);
            // Forward Ports, the first page added, is shown first.
            PageControl1->SetActivePageIndex(0);
            Request->BindListView(LV_dot1qForwardUnregisteredEntry, true);
            Frame.UseReadFlag(Request);
            Frame.BindSampleCounter(LV_dot1qForwardUnregisteredEntry, ST_Count);
            Frame.StartRead(Request);
        },
        Request);
    Frame.UpdateSampleCounter();
}

void TMulticastForwardingInformationForm::RefreshBtnClick(TObject*) {
    // Refresh is held back only while the window is closing, and not by Admit as Set is.
    if (Frame.Closing()) return;
    Frame.Guard([&] { Frame.StartRead(Request); }, Request);
    Frame.UpdateSampleCounter();
}

void TMulticastForwardingInformationForm::SetBtnClick(TObject*) {
    // Without a selected VLAN there is no row to write, and a Set would
    // prepare its values from the list a running read is filling.
    if (!LV_dot1qForwardUnregisteredEntry->Selected() || !Frame.Admit(Request, "")) return;
    // Static and forbidden ports; All Ports is read only and stays out. The
    // table is read again once the agent has taken them.
    Frame.Guard([&] { Frame.Write(Request, TWrite::Settings().RereadOnSuccess()); }, Request);
    Frame.UpdateSampleCounter();
}

void TMulticastForwardingInformationForm::btnCloseClick(TObject*) {
    Close();
}

void TMulticastForwardingInformationForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(LV_dot1qForwardUnregisteredEntry);
    Request = nullptr;
    // Cleared after Frame.Close, so no later handler reaches the request or the pages through
    // these pointers.
    ForwardPorts = StaticPorts = ForbiddenPorts = nullptr;
}
