/*
 * Edits the 802.1Q static VLAN table: rows are added, changed and deleted through one table
 * request. That request is bound to the list, the ID and name edits, three port pages and a hidden
 * status combo, while a second, single-value request shows the next free local VLAN index. The
 * form has two modes: with no row selected only Add is enabled, and a selected row enables Set and
 * Delete instead. SelectionChanged switches between the modes and ToAddMode returns to the first.
 * Refresh reads both requests again and returns to add mode, and FormCloseQuery takes its answer
 * from Frame.CloseQuery.
 */
#include "forms/l2/VlanStaticFormUnit.h"

#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "mibdefs/Oid_bridge.h"
#include "platform/SysUtils.h"
#include "vcl/Dialogs.h"

TVlanStaticForm* VlanStaticForm = nullptr;

namespace {

// Message passed to Frame.Admit by Set, Add and Delete.
const char* const NotComplete = "Get data not complete";

// Variables of the static VLAN table.
enum { VarId, VarName, VarEgress, VarForbidden, VarUntagged, VarStatus };

} // namespace

TVlanStaticForm::TVlanStaticForm(TComponent* AOwner) : TForm(AOwner), Frame(this) {
    SetCaption("802.1Q Static VLAN Table");
    SetPosition(poMainFormCenter);
    SetWidth(650);
    SetHeight(455);

    StatusBar1 = layout::StatusBar(this, this, "StatusBar1", layout::kDefaultPanel);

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
    SetBtn = layout::Button(this, Panel2, "SetBtn", "Set", 10, 96);
    AddBtn = layout::Button(this, Panel2, "AddBtn", "Add", 10, 128);
    DeleteBtn = layout::Button(this, Panel2, "DeleteBtn", "Delete", 10, 160);
    btnStop = layout::Button(this, Panel2, "btnStop", "Stop", 10, 192);
    btnClose = layout::Button(this, Panel2, "btnClose", "Close", 10, 224);

    Panel4 = layout::Place<TPanel>(this, this, "Panel4", 0, 0, 546, 409);
    Panel4->SetAlign(alClient);
    Panel4->SetBevelOuter(bvNone);
    LV_dot1qVlanStaticEntry =
        layout::Place<TListView>(this, Panel4, "LV_dot1qVlanStaticEntry", 0, 0, 546, 150);
    LV_dot1qVlanStaticEntry->SetAlign(alTop);
    Splitter1 = layout::Place<TSplitter>(this, Panel4, "Splitter1", 0, 150, 546, 3);
    Splitter1->SetAlign(alTop);
    Splitter1->SetHeight(3);

    Panel1 = layout::Place<TPanel>(this, Panel4, "Panel1", 0, 153, 546, 256);
    Panel1->SetAlign(alClient);
    Panel1->SetBevelOuter(bvNone);
    Panel3 = layout::Place<TPanel>(this, Panel1, "Panel3", 0, 0, 546, 50);
    Panel3->SetAlign(alTop);
    Panel3->SetBevelOuter(bvNone);
    Label1 = layout::Label(this, Panel3, "Label1", "VLAN ID", 8, 6);
    ED_VLANID = layout::Place<TEdit>(this, Panel3, "ED_VLANID", 8, 22, 80, 21);
    Label2 = layout::Label(this, Panel3, "Label2", "VLAN Name", 100, 6);
    ED_VLANName = layout::Place<TEdit>(this, Panel3, "ED_VLANName", 100, 22, 160, 21);
    Label3 = layout::Label(this, Panel3, "Label3", "Next Free Local VLAN Index", 276, 6);
    NextFreeLocalVlanIndex =
        layout::Place<TStaticText>(this, Panel3, "NextFreeLocalVlanIndex", 276, 24, 80, 17);
    NextFreeLocalVlanIndex->SetAutoSize(false);
    NextFreeLocalVlanIndex->SetBorderStyle(sbsSunken);
    // Never shown: it holds the row status for the request, and Add and Delete put their status
    // values into it.
    Status = layout::Place<TComboBox>(this, Panel3, "Status", 400, 22, 100, 21);
    Status->SetVisible(false);
    PageControl1 = layout::Place<TPageControl>(this, Panel1, "PageControl1", 0, 50, 546, 206);
    PageControl1->SetAlign(alClient);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& can) { FormCloseQuery(s, can); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    LV_dot1qVlanStaticEntry->OnClick = [this](TObject* s) { LV_dot1qVlanStaticEntryClick(s); };
    LV_dot1qVlanStaticEntry->OnSelectItem = [this](TObject* s, TListItem* i, bool on) {
        LV_dot1qVlanStaticEntrySelectItem(s, i, on);
    };

    ScaleDesignedForm(this);
    Frame.ReadFinished = false;
    // Together with FormCloseQuery, this lets Frame.CloseQuery decide whether the form may close.
    Frame.RefuseCloseWhileReading = true;
    Frame.SetStatusBar(StatusBar1);
}

void TVlanStaticForm::FormCreate(TObject*) {
    // Pages are made with no request; BindCheckBoxes below ties their boxes to the three port-list
    // variables.
    EgressPorts = Frame.AddPortPage("Egress Ports", PageControl1, nullptr, 0);
    ForbiddenPorts = Frame.AddPortPage("Forbidden Egress Ports", PageControl1, nullptr, 0);
    UntaggedPorts = Frame.AddPortPage("Untagged Ports", PageControl1, nullptr, 0);
    PageControl1->SetActivePageIndex(0);

    Frame.Guard([this] {
        Request = Frame.AddRequest(VlanStaticVlanIdVarDefs, MVT_UMV, 1);
        Request->BindListView(LV_dot1qVlanStaticEntry, true);
        // Port-list cells are long; every column keeps a readable width.
        TListColumns* columns = LV_dot1qVlanStaticEntry->Columns();
        // Columns 0 and 1 get 80 and every later one gets 160; a column of width 0 is left at 0.
        for (int i = 0; i < columns->Count(); ++i)
            if (columns->Items(i)->Width() != 0) columns->Items(i)->SetWidth(i < 2 ? 80 : 160);
        Request->BindEdits(VarId, "%i{n2x4094l4}", ED_VLANID);
        Request->BindEdits(VarName, "%s", ED_VLANName);
        const std::string ports = AllPortIndexList();
        Request->BindCheckBoxes(VarEgress, ports, EgressPorts->PortBoxes());
        Request->BindCheckBoxes(VarForbidden, ports, ForbiddenPorts->PortBoxes());
        Request->BindCheckBoxes(VarUntagged, ports, UntaggedPorts->PortBoxes());
        Request->BindComboBox(VarStatus, Status);
        Frame.ReportTo(Request);
        Frame.UseReadFlag(Request);
        Frame.BindSampleCounter(LV_dot1qVlanStaticEntry, ST_Count2);
        Frame.StartRead(Request);
    });
    Frame.UpdateSampleCounter();

    // A failed scalar setup only shows its message; the form still goes into add mode below.
    try {
        ScalarRequest = Frame.AddRequest(VlanStaticNextFreeLocalVlanIndexVarDefs, SVT_SV, 0);
        // Shown as the number it is, not through the table's option names.
        ScalarRequest->Request.VarList.GetVar(0)->Options = nullptr;
        ScalarRequest->BindStaticText(0, NextFreeLocalVlanIndex);
        Frame.ReportTo(ScalarRequest);
        ScalarRequest->Mode = 0;
        ScalarRequest->Get();
    } catch (const Exception& e) {
        Frame.ShowStatus(e.Message);
    }
    // Nothing is selected yet, so the form opens with only Add enabled.
    ToAddMode();
}

void TVlanStaticForm::ReadScalar() {
    // There is nothing to read when the scalar request was never made or FormClose has nulled it.
    if (!ScalarRequest) return;
    try {
        ScalarRequest->Request.Active = true;
        // Made active again each time, but a second Get is not issued while the previous one is
        // still busy.
        if (!TFeatureFrame::IsBusy(ScalarRequest)) ScalarRequest->Get();
    } catch (const Exception& e) {
        Frame.ShowStatus(e.Message);
    }
}

void TVlanStaticForm::ClearEntryFields() {
    Frame.UncheckPortPages();
    Frame.EmptyEdits({ED_VLANID, ED_VLANName});
    // -1 leaves the hidden status box with no value chosen.
    Status->SetItemIndex(-1);
}

void TVlanStaticForm::ToAddMode() {
    SetBtn->SetEnabled(false);
    DeleteBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
}

void TVlanStaticForm::RefreshBtnClick(TObject*) {
    // A refused Admit skips both reads and leaves the editor as it is.
    if (!Frame.Admit(Request, "")) return;
    ReadScalar();
    Frame.Guard([this] { Frame.StartRead(Request); });
    Frame.UpdateSampleCounter();
    // Once the reads are started, the editor is cleared and the form goes back to add mode.
    ClearEntryFields();
    ToAddMode();
}

void TVlanStaticForm::SetBtnClick(TObject*) {
    // The key is that of the selected row; without one there is nothing to write.
    if (Frame.Closing() || !LV_dot1qVlanStaticEntry->Selected()) return;
    if (!Frame.Admit(Request, NotComplete)) return;
    Frame.Guard([this] {
        // Writes the three port lists, the status and the name; VarId is not in the list.
        Frame.Write(Request, TWrite::EachColumn({VarEgress, VarForbidden, VarUntagged, VarStatus, VarName}));
        // Inside the guard, so a write that throws skips the clearing and the typed values stay.
        ClearEntryFields();
    });
    ToAddMode();
}

void TVlanStaticForm::AddBtnClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    // An empty ID is refused at the edit before anything is written.
    if (ED_VLANID->Text().empty()) {
        RefuseField(ED_VLANID, "Please input VLAN ID.");
        return;
    }
    Frame.Guard([this] {
        SelectStatusValue(Request, VarStatus, Status, kCreateAndGoDestroy.Create);
        // Name (when given), egress and untagged ports with the status in
        // one SET; the forbidden ports after the row exists.
        std::vector<int> first{VarForbidden};
        // For example, with the name "v10" the first SET leaves out only the forbidden ports; with
        // the name empty it leaves out the name as well. The second SET leaves out name, egress,
        // untagged and status.
        if (ED_VLANName->Text().empty()) first.push_back(VarName);
        Frame.Write(Request,
                    TWrite::Settings().LeaveOutPerSet({first, {VarName, VarEgress, VarUntagged, VarStatus}}));
        ClearEntryFields();
    });
}

void TVlanStaticForm::DeleteBtnClick(TObject*) {
    // The row is the one the ID edit names, as for Add.
    if (Frame.Closing()) return;
    if (!Frame.Admit(Request, NotComplete)) return;
    Frame.Guard([this] {
        // Writes the delete through the status variable and the hidden Status box.
        Frame.Write(Request, TWrite::Delete(VarStatus, Status));
        ClearEntryFields();
    });
    ToAddMode();
}

void TVlanStaticForm::btnStopClick(TObject*) {
    // Stops only the table read; the scalar request is not stopped here.
    Frame.Stop(Request);
}

void TVlanStaticForm::btnCloseClick(TObject*) {
    Close();
}

void TVlanStaticForm::SelectionChanged() {
    // With a row selected the form is in edit mode; otherwise the editor is emptied and Add comes
    // back.
    if (LV_dot1qVlanStaticEntry->Selected()) {
        SetBtn->SetEnabled(true);
        DeleteBtn->SetEnabled(true);
        AddBtn->SetEnabled(false);
    } else {
        ClearEntryFields();
        ToAddMode();
    }
}

// Both list events lead to SelectionChanged, so the buttons follow the selection whichever of the
// two fires.
void TVlanStaticForm::LV_dot1qVlanStaticEntryClick(TObject*) {
    SelectionChanged();
}

void TVlanStaticForm::LV_dot1qVlanStaticEntrySelectItem(TObject*, TListItem*, bool) {
    SelectionChanged();
}

void TVlanStaticForm::FormCloseQuery(TObject*, bool& CanClose) {
    // CanClose is overwritten with the frame's answer, whatever it held before.
    CanClose = Frame.CloseQuery();
}

void TVlanStaticForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(LV_dot1qVlanStaticEntry);
    Request = nullptr;
    ScalarRequest = nullptr;
    // Nulled after Frame.Close, so a later ReadScalar returns at once.
    EgressPorts = ForbiddenPorts = UntaggedPorts = nullptr;
}
