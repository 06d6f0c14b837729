/*
 * Shows the multicast proxy group table for reading only: a list of groups, with edits, a state
 * combo and a stacking port selector for the selected row. FormCreate picks the variable table
 * from McastProxyGroupType. A value of 1 reads the state table as MVT_UMV, and any other value
 * reads the status table as MVT_FMV. Refresh clears the details and starts the read again; no path
 * writes.
 */
#include "forms/l2/McastProxyGroupFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_mcastproxy.h"
#include "vcl/Dialogs.h"

TMcastProxyGroupForm* McastProxyGroupForm = nullptr;

namespace {

enum { VarDestination, VarSource, VarVlan, VarMembers, VarState };
// VarState appears twice, once as "State" and once as "Status", so one check covers whichever
// table was chosen.
constexpr TColumnName Columns[] = {{VarDestination, "Destination Address"},
                                   {VarSource, "Source Address"},
                                   {VarVlan, "Downstream VLAN ID"},
                                   {VarMembers, "Downstream VLAN Member Ports"},
                                   {VarState, "State"},
                                   {VarState, "Status"}};

} // namespace

TMcastProxyGroupForm::TMcastProxyGroupForm(TComponent* AOwner) : TBasicForm(AOwner) {
    using namespace layout;
    SetName("McastProxyGroupForm");
    SetCaption("Multicast Proxy Group Table");
    SetBorderStyle(bsSingle);
    SetWidth(631);
    SetHeight(402);
    // The button column starts at x = 527, and the list and port panel are 511 wide.
    const int right = 631 - 104;
    const int inner = right - 16;

    ListView1 = ReportList(this, this, "ListView1", 8, 8, inner, 120);
    Label(this, this, "LabelDestination", "Destination Address", 8, 136);
    edtDstAddr = Edit(this, this, "edtDstAddr", 8, 152, 250);
    Label(this, this, "LabelSource", "Source Address", 266, 136);
    edtSrcAddr = Edit(this, this, "edtSrcAddr", 266, 152, 245);
    Label(this, this, "LabelVlan", "Downstream VLAN ID", 8, 180);
    edtVLANID = Edit(this, this, "edtVLANID", 8, 196, 110);
    Label(this, this, "LabelState", "State", 140, 180);
    ComboBox1 = Combo(this, this, "ComboBox1", 140, 196, 100);
    // The port panel is 402-226-52 = 124 pixels high.
    StackingPortPanel = Place<TPanel>(this, this, "StackingPortPanel", 8, 226, inner, 402 - 226 - 52);
    StackingPortPanel->SetBevelOuter(bvNone);

    GetButton = Button(this, this, "GetButton", "Refresh", right, 8);
    Label(this, this, "LabelSamples", "Samples", right + 8, 44);
    StaticText1 = Counter(this, this, "StaticText1", right + 60, 44);
    CloseButton = Button(this, this, "CloseButton", "Close", right, 68);
    StatusBar1 = StatusBar(this, this);

    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    // The flag stays cleared until the first read answers.
    Frame.ReadFinished = false;
    Frame.SetStatusBar(StatusBar1);
}

void TMcastProxyGroupForm::FormCreate(TObject*) {
    CreatePortSelector(StackingPortPanel, 12);
    const bool igmp = McastProxyGroupType == 1;
    Frame.Guard([&] {
        Request = Frame.AddRequest(igmp ? McastProxyGroupStateVarDefs : McastProxyGroupStatusVarDefs,
                                   igmp ? MVT_UMV : MVT_FMV, 3);
        ExpectColumns(Request->Request.VarList, Columns);
        Request->BindListView(ListView1, true);
        BindEditField(Request, VarDestination, "%s", edtDstAddr, nullptr);
        BindEditField(Request, VarSource, "%s", edtSrcAddr, nullptr);
        BindEditField(Request, VarVlan, "%s", edtVLANID, nullptr);
        BindComboField(Request, VarState, ComboBox1, nullptr);
        // Member ports are bound only when the port selector was created.
        if (PortSelector) Request->BindCheckBoxes(VarMembers, AllPortIndexList(), PortSelector->PortBoxes());
        Frame.ReportTo(Request);
        ClearDetails();
        // A failed read only releases the flag.
        Request->OnGetResult = [this](KvSNMPRequest2Controls*, const KvSNMPError*) {
            // The flag is set on every result, error or not, so Refresh is never left blocked.
            Frame.ReadFinished = true;
        };
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(Request);
    });
    Frame.UpdateSampleCounter();
}

void TMcastProxyGroupForm::ClearDetails() {
    ResetValueControls(ValueControls);
    if (PortSelector) PortSelector->UncheckAllPorts();
    Frame.UpdateSampleCounter();
}

void TMcastProxyGroupForm::ListView1Click(TObject*) {
    if (Frame.Closing()) return;
    if (!ListView1->Selected()) ClearDetails();
}

void TMcastProxyGroupForm::GetButtonClick(TObject*) {
    if (Frame.Closing()) return;
    // Refresh is refused while a read is still pending.
    if (!Frame.Admit(Request, "Get data not complete!")) return;
    Frame.Guard([&] {
        ClearDetails();
        Frame.StartRead(Request);
    });
}

void TMcastProxyGroupForm::CloseButtonClick(TObject*) {
    // The running read is stopped before the window is asked to close.
    Frame.Stop(Request);
    Close();
}

void TMcastProxyGroupForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(ListView1);
    Request = nullptr;
}
