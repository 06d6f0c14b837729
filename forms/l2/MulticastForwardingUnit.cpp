/*
 * Defines two table windows that share one layout. In the multicast forwarding information window
 * the static and forbidden ports can be written; the Tp group destination window is read only,
 * with egress and GMRP learning port pages. Each constructor calls LayOut, adds a samples counter
 * and a button column, wires the events and hands the status bar to its Frame. FormCreate makes
 * the request, adds the port pages, binds the list and the counter, and starts the first read
 * inside Frame.Guard. FormClose clears the pointers after Frame.Close.
 */
#include "forms/l2/MulticastForwardingUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_bridge.h"

TMulticastForwardingInformationForm* MulticastForwardingInformationForm = nullptr;
TTpGroupDestinationForwardedForm* TpGroupDestinationForwardedForm = nullptr;

namespace {

// Column order of MulticastForwardingInformationVarDefs; the last three feed the port pages.
enum { VarVlan, VarAll, VarStatic, VarForbidden };
// Column order of TpGroupVarDefs; VarEgress and VarLearnt feed the two port pages.
enum { VarGroupVlan, VarGroupMac, VarEgress, VarLearnt };

const int FormWidth = 640;
const int FormHeight = 440;

// The list, the port pages under it and the button column of both windows.
template <class Form>
void LayOut(Form* form, TListView*& list, const char* listName, TPageControl*& pages, TStatusBar*& bar) {
    using namespace layout;
    form->SetPosition(poScreenCenter);
    form->SetBorderStyle(bsSingle);
    form->SetWidth(FormWidth);
    form->SetHeight(FormHeight);
    // Width of the list and the pages: 640 - 104 - 16 = 520, which leaves the 104-pixel button
    // column on the right.
    const int inner = FormWidth - 104 - 16;
    list = ReportList(form, form, listName, 8, 8, inner, 140);
    // The pages start 8 pixels under the 140-high list (8 + 140 = 148) and are 440 - 156 - 52 =
    // 232 high.
    pages = Place<TPageControl>(form, form, "PageControl1", 8, 156, inner, FormHeight - 156 - 52);
    bar = StatusBar(form, form);
}

} // namespace

TMulticastForwardingInformationForm::TMulticastForwardingInformationForm(TComponent* AOwner) : TForm(AOwner) {
    using namespace layout;
    SetName("MulticastForwardingInformationForm");
    SetCaption("Multicast Forwarding Information");
    LayOut(this, LV_dot1qForwardUnregisteredEntry, "LV_dot1qForwardUnregisteredEntry", PageControl1,
           StatusBar1);
    // right is 536: the samples label sits at 544, its counter at 596, and the buttons at y 32, 64
    // and 96.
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
    // Set before FormCreate, so the request made there reports to this bar.
    Frame.SetStatusBar(StatusBar1);
}

void TMulticastForwardingInformationForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TMulticastForwardingInformationForm::FormCreate(TObject*) {
    // Made before the guarded block because Guard is given the request.
    Request = Frame.AddRequest(MulticastForwardingInformationVarDefs, MVT_FMV, 1);
    Frame.ReportTo(Request);
    Frame.Guard(
        [&] {
            ForwardPorts = Frame.AddPortPage("Forward Ports", PageControl1, Request, VarAll);
            StaticPorts = Frame.AddPortPage("Static Ports", PageControl1, Request, VarStatic);
            ForbiddenPorts = Frame.AddPortPage("Forbidden Ports", PageControl1, Request, VarForbidden);
            // The first page, Forward Ports, is shown first.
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
    // Refresh goes through Admit with an empty text, as Set does.
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.StartRead(Request); }, Request);
    Frame.UpdateSampleCounter();
}

void TMulticastForwardingInformationForm::SetBtnClick(TObject*) {
    // Without a selected VLAN there is no row to write.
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

// Read only: Refresh and Close are the only buttons placed, and the events wired are those two,
// OnCreate and OnClose.
TTpGroupDestinationForwardedForm::TTpGroupDestinationForwardedForm(TComponent* AOwner) : TForm(AOwner) {
    using namespace layout;
    SetName("TpGroupDestinationForwardedForm");
    SetCaption("Tp Group Destination Forwarded");
    LayOut(this, LV_dot1qTpGroupEntry, "LV_dot1qTpGroupEntry", PageControl1, StatusBar1);
    const int right = FormWidth - 104;
    Label(this, this, "LabelSamples", "Samples", right + 8, 8);
    StaticText1 = Counter(this, this, "StaticText1", right + 60, 8);
    RefreshBtn = Button(this, this, "RefreshBtn", "Refresh", right, 32);
    // Close takes the y 64 slot that Set has in the other window.
    btnClose = Button(this, this, "btnClose", "Close", right, 64);

    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Frame.SetStatusBar(StatusBar1);
}

void TTpGroupDestinationForwardedForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TTpGroupDestinationForwardedForm::FormCreate(TObject*) {
    Request = Frame.AddRequest(TpGroupVarDefs, MVT_UMV, 2);
    Frame.ReportTo(Request);
    Frame.Guard(
        [&] {
            // Egress ports are the first page and shown first; the learning ports come second.
            EgressPorts = Frame.AddPortPage("Egress Ports", PageControl1, Request, VarEgress);
            LearntPorts = Frame.AddPortPage("GMRP Learning Ports", PageControl1, Request, VarLearnt);
            PageControl1->SetActivePageIndex(0);
            Request->BindListView(LV_dot1qTpGroupEntry, true);
            Frame.UseReadFlag(Request);
            Frame.BindSampleCounter(LV_dot1qTpGroupEntry, StaticText1);
            Frame.StartRead(Request);
        },
        Request);
    Frame.UpdateSampleCounter();
}

void TTpGroupDestinationForwardedForm::RefreshBtnClick(TObject*) {
    // Refresh is refused by Admit with an empty text, as in the other window.
    if (!Frame.Admit(Request, "")) return;
    Frame.Guard([&] { Frame.StartRead(Request); }, Request);
}

void TTpGroupDestinationForwardedForm::btnCloseClick(TObject*) {
    Close();
}

void TTpGroupDestinationForwardedForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(LV_dot1qTpGroupEntry);
    Request = nullptr;
    // Both page pointers are cleared with the request after Frame.Close.
    EgressPorts = LearntPorts = nullptr;
}
