/*
 * Shows the 802.1Q current VLAN table read-only, with the agent's VLAN deletion count above the
 * details. Two requests work side by side: ScalarRequest reads the single count into
 * VlanNumDeletes, and Request reads the table into the list, the VLAN index text and two port
 * pages bound with BindCheckBoxes. FormCreate makes both requests and starts their reads. Refresh
 * rereads them and clears the details, and a cleared selection clears the details too. FormClose
 * passes the list to Frame.Close and nulls all four pointers.
 */
#include "forms/l2/VLanCurrentTableFormUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_bridge.h"
#include "platform/SysUtils.h"

#include <iterator>

TVLanCurrentTableForm* VLanCurrentTableForm = nullptr;

namespace {

// Variable positions of the table request, in the same order as ColumnWidths: VarTimeMark is
// column 0 and VarCreated is column 6.
enum { VarTimeMark, VarIndex, VarFdb, VarEgress, VarUntagged, VarState, VarCreated };

// Each column at least as wide as its header ("VLAN Time Mark" needs 91).
constexpr int ColumnWidths[] = {91, 70, 70, 150, 150, 150, 150};

} // namespace

TVLanCurrentTableForm::TVLanCurrentTableForm(TComponent* AOwner) : TForm(AOwner), Frame(this) {
    SetCaption("802.1Q Current VLAN Table");
    SetPosition(poMainFormCenter);
    SetWidth(650);
    SetHeight(455);

    StatusBar1 = layout::StatusBar(this, this, "StatusBar1", layout::kDefaultPanel);
    // Right-hand column holding the counter and the buttons; Panel4 fills the rest with the list
    // above a splitter and the details below.
    Panel2 = layout::Place<TPanel>(this, this, "Panel2", 546, 0, 96, 409);
    Panel2->SetAlign(alRight);
    Panel2->SetBevelOuter(bvNone);
    ST_Count2 = layout::Place<TStaticText>(this, Panel2, "ST_Count2", 12, 12, 70, 20);
    ST_Count2->SetAutoSize(false);
    ST_Count2->SetAlignment(taCenter);
    ST_Count2->SetBorderStyle(sbsSunken);
    ST_Count2->SetCaption("0");
    Label4 = layout::Label(this, Panel2, "Label4", "Samples", 26, 36);
    RefreshBtn = layout::Button(this, Panel2, "RefreshBtn", "Refresh", 10, 64);
    Closebtn = layout::Button(this, Panel2, "Closebtn", "Close", 10, 96);

    Panel4 = layout::Place<TPanel>(this, this, "Panel4", 0, 0, 546, 409);
    Panel4->SetAlign(alClient);
    Panel4->SetBevelOuter(bvNone);
    LV_dot1qVlanCurrentEntry =
        layout::Place<TListView>(this, Panel4, "LV_dot1qVlanCurrentEntry", 0, 0, 546, 150);
    LV_dot1qVlanCurrentEntry->SetAlign(alTop);
    Splitter1 = layout::Place<TSplitter>(this, Panel4, "Splitter1", 0, 150, 546, 3);
    Splitter1->SetAlign(alTop);
    Splitter1->SetHeight(3);
    Panel1 = layout::Place<TPanel>(this, Panel4, "Panel1", 0, 153, 546, 256);
    Panel1->SetAlign(alClient);
    Panel1->SetBevelOuter(bvNone);
    Panel3 = layout::Place<TPanel>(this, Panel1, "Panel3", 0, 0, 546, 50);
    Panel3->SetAlign(alTop);
    Panel3->SetBevelOuter(bvNone);
    Label1 = layout::Label(this, Panel3, "Label1", "VLAN Index", 8, 6);
    StaticText1 = layout::Place<TStaticText>(this, Panel3, "StaticText1", 8, 24, 80, 17);
    StaticText1->SetAutoSize(false);
    StaticText1->SetBorderStyle(sbsSunken);
    Label2 = layout::Label(this, Panel3, "Label2", "VLAN Number Deletes", 120, 6);
    VlanNumDeletes = layout::Place<TStaticText>(this, Panel3, "VlanNumDeletes", 120, 24, 80, 17);
    VlanNumDeletes->SetAutoSize(false);
    VlanNumDeletes->SetBorderStyle(sbsSunken);
    PageControl1 = layout::Place<TPageControl>(this, Panel1, "PageControl1", 0, 50, 546, 206);
    PageControl1->SetAlign(alClient);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    Closebtn->OnClick = [this](TObject* s) { ClosebtnClick(s); };
    LV_dot1qVlanCurrentEntry->OnSelectItem = [this](TObject* s, TListItem* i, bool on) {
        LV_dot1qVlanCurrentEntrySelectItem(s, i, on);
    };

    // Scaled once every control has been placed.
    ScaleDesignedForm(this);
    Frame.SetStatusBar(StatusBar1);
}

void TVLanCurrentTableForm::FormCreate(TObject*) {
    // The pages are made with no request; BindCheckBoxes below ties their boxes to Request.
    EgressPorts = Frame.AddPortPage("Egress Ports", PageControl1, nullptr, 0);
    UntaggedPorts = Frame.AddPortPage("Untagged Ports", PageControl1, nullptr, 0);
    PageControl1->SetActivePageIndex(0);

    // A failed scalar read only shows its message; the table read below still runs.
    try {
        ScalarRequest = Frame.AddRequest(VLanCurrentTableVlanNumberDeletesVarDefs, SVT_SV, 0);
        ScalarRequest->BindStaticText(0, VlanNumDeletes);
        Frame.ReportTo(ScalarRequest);
        ScalarRequest->Get();
    } catch (const Exception& e) {
        Frame.ShowStatus(e.Message);
    }

    Frame.Guard([this] {
        Request = Frame.AddRequest(VLanCurrentTableVlanTimeMarkVarDefs, MVT_UMV, 2);
        Request->BindListView(LV_dot1qVlanCurrentEntry, false);
        TListColumns* columns = LV_dot1qVlanCurrentEntry->Columns();
        // Stops at the shorter of the list's columns and the seven widths; a column of width 0
        // keeps that width.
        for (int i = 0; i < columns->Count() && i < int(std::size(ColumnWidths)); ++i)
            if (columns->Items(i)->Width() != 0) columns->Items(i)->SetWidth(ColumnWidths[i]);
        Request->BindStaticText(VarIndex, StaticText1);
        // One list of every port index serves both pages.
        const std::string ports = AllPortIndexList();
        Request->BindCheckBoxes(VarEgress, ports, EgressPorts->PortBoxes());
        Request->BindCheckBoxes(VarUntagged, ports, UntaggedPorts->PortBoxes());
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(LV_dot1qVlanCurrentEntry, ST_Count2);
        Frame.StartRead(Request);
        // The pages only show the ports of the selected VLAN.
        EgressPorts->DisableAllPorts();
        UntaggedPorts->DisableAllPorts();
    });
    Frame.UpdateSampleCounter();
}

void TVLanCurrentTableForm::ClearDetails() {
    Frame.UncheckPortPages();
    StaticText1->SetCaption("");
}

void TVLanCurrentTableForm::RefreshBtnClick(TObject*) {
    // Nothing is read once the form is closing.
    if (Frame.Closing()) return;
    if (ScalarRequest) {
        try {
            // The request is made active again, but Get is skipped while an earlier scalar read is
            // still busy.
            ScalarRequest->Request.Active = true;
            if (!TFeatureFrame::IsBusy(ScalarRequest)) ScalarRequest->Get();
        } catch (const Exception& e) {
            Frame.ShowStatus(e.Message);
        }
    }
    // A read still out is left to run; the details are cleared either way.
    if (Frame.Admit(Request, "")) Frame.Guard([this] { Frame.StartRead(Request); });
    Frame.UpdateSampleCounter();
    ClearDetails();
}

void TVLanCurrentTableForm::LV_dot1qVlanCurrentEntrySelectItem(TObject*, TListItem*, bool) {
    // Only a cleared selection acts here.
    if (!LV_dot1qVlanCurrentEntry->Selected()) ClearDetails();
}

void TVLanCurrentTableForm::ClosebtnClick(TObject*) {
    Close();
}

void TVLanCurrentTableForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(LV_dot1qVlanCurrentEntry);
    // Nulled after Frame.Close, as before FormCreate, so a later Refresh finds no ScalarRequest to
    // read.
    Request = nullptr;
    ScalarRequest = nullptr;
    EgressPorts = UntaggedPorts = nullptr;
}
