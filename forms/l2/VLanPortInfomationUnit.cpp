/*
 * Lists the bridge's per-port VLAN settings and writes the edited ones for the selected port.
 * FormCreate makes one table request, binds it to the list, to the PVID edit and to the three
 * combo boxes, and then starts the read. Set writes the request with a reread on success. It then
 * selects the row of the same port again, matched by caption, so the editors keep showing that
 * port. Refresh and Set both need Frame.Admit to accept the request first.
 */
#include "forms/l2/VLanPortInfomationUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "mibdefs/Oid_bridge.h"
#include "platform/SysUtils.h"

#include <iterator>

TVLanPortInfomationForm* VLanPortInfomationForm = nullptr;

namespace {

const char* const NotComplete = "Refresh Not Complete";

// Variable positions of the table request; Columns gives their headers to ExpectColumns.
enum { VarPort, VarPvid, VarFrameTypes, VarIngress, VarGvrp };
constexpr TColumnName Columns[] = {{VarPort, "Port Number"},
                                   {VarPvid, "Port VLAN ID"},
                                   {VarFrameTypes, "Acceptable Frame Types"},
                                   {VarIngress, "Ingress Filtering"},
                                   {VarGvrp, "GVRP State"}};

// Each column at least as wide as its header: "Acceptable Frame Types" needs
// 128, "GVRP Failed Registrations" 136.
constexpr int ColumnWidths[] = {80, 120, 128, 120, 120, 136, 120};

} // namespace

TVLanPortInfomationForm::TVLanPortInfomationForm(TComponent* AOwner) : TForm(AOwner), Frame(this) {
    ExpectColumns(VLanPortInfomationVarDefs, Columns);
    SetCaption("802.1Q Bridge Port Information Table");
    SetPosition(poMainFormCenter);
    SetWidth(650);
    SetHeight(400);

    // In simple mode: the status line is the bar's own text.
    StatusBar1 = layout::StatusBar(this, this, "StatusBar1", layout::kNoPanel);
    StatusBar1->SetSimplePanel(true);

    Panel2 = layout::Place<TPanel>(this, this, "Panel2", 546, 0, 96, 354);
    Panel2->SetAlign(alRight);
    Panel2->SetBevelOuter(bvNone);
    ST_Count = layout::Place<TStaticText>(this, Panel2, "ST_Count", 12, 12, 70, 20);
    ST_Count->SetAutoSize(false);
    ST_Count->SetAlignment(taCenter);
    ST_Count->SetBorderStyle(sbsSunken);
    ST_Count->SetCaption("0");
    Label4 = layout::Label(this, Panel2, "Label4", "Samples", 26, 36);
    RefreshBtn = layout::Button(this, Panel2, "RefreshBtn", "Refresh", 10, 64);
    SetBtn = layout::Button(this, Panel2, "SetBtn", "Set", 10, 96);
    Closebtn = layout::Button(this, Panel2, "Closebtn", "Close", 10, 128);

    Panel4 = layout::Place<TPanel>(this, this, "Panel4", 0, 0, 546, 354);
    Panel4->SetAlign(alClient);
    Panel4->SetBevelOuter(bvNone);
    Panel1 = layout::Place<TPanel>(this, Panel4, "Panel1", 0, 294, 546, 60);
    Panel1->SetAlign(alBottom);
    Panel1->SetBevelOuter(bvNone);
    LV_dot1qPortVlanEntry = layout::Place<TListView>(this, Panel4, "LV_dot1qPortVlanEntry", 0, 0, 546, 294);
    LV_dot1qPortVlanEntry->SetAlign(alClient);
    Label1 = layout::Label(this, Panel1, "Label1", "Port VLAN ID", 8, 8);
    PortVLanID = layout::Place<TEdit>(this, Panel1, "PortVLanID", 8, 26, 90, 21);
    Label2 = layout::Label(this, Panel1, "Label2", "Acceptable Frame Types", 110, 8);
    AcceptableFrameTypes = layout::Place<TComboBox>(this, Panel1, "AcceptableFrameTypes", 110, 26, 150, 21);
    Label3 = layout::Label(this, Panel1, "Label3", "Ingress Filtering", 272, 8);
    IngressFiltering = layout::Place<TComboBox>(this, Panel1, "IngressFiltering", 272, 26, 120, 21);
    Label5 = layout::Label(this, Panel1, "Label5", "GVRP Status", 404, 8);
    GvrpStatus = layout::Place<TComboBox>(this, Panel1, "GvrpStatus", 404, 26, 120, 21);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    Closebtn->OnClick = [this](TObject* s) { ClosebtnClick(s); };

    ScaleDesignedForm(this);
    Frame.SetStatusBar(StatusBar1);
}

void TVLanPortInfomationForm::FormCreate(TObject*) {
    Frame.Guard([this] {
        Request = Frame.AddRequest(VLanPortInfomationVarDefs, MVT_FMV, 1);
        Request->BindListView(LV_dot1qPortVlanEntry, true);
        TListColumns* columns = LV_dot1qPortVlanEntry->Columns();
        // Stops at the shorter of the list's columns and the seven widths. A column of width 0
        // keeps it, and the others take the width at their position, such as 128 for column 2.
        for (int i = 0; i < columns->Count() && i < int(std::size(ColumnWidths)); ++i)
            if (columns->Items(i)->Width() != 0) columns->Items(i)->SetWidth(ColumnWidths[i]);
        Request->BindEdits(VarPvid, "%i{}", PortVLanID);
        Request->BindComboBox(VarFrameTypes, AcceptableFrameTypes);
        Request->BindComboBox(VarIngress, IngressFiltering);
        Request->BindComboBox(VarGvrp, GvrpStatus);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(LV_dot1qPortVlanEntry, ST_Count);
        Frame.StartRead(Request);
        // Left empty after the first read is started, as no row is selected yet.
        PortVLanID->SetText("");
    });
    Frame.UpdateSampleCounter();
}

void TVLanPortInfomationForm::RefreshBtnClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    Frame.Guard([this] { Frame.StartRead(Request); });
    Frame.UpdateSampleCounter();
}

void TVLanPortInfomationForm::SetBtnClick(TObject*) {
    // A refused Admit leaves the selection and the editors untouched.
    if (!Frame.Admit(Request, NotComplete)) return;
    // The port is the selected row's; without one there is nothing to write.
    TListItem* selected = LV_dot1qPortVlanEntry->Selected();
    if (!selected) return;
    // Copied before the write so the same port can be found again in the list afterwards.
    const std::string port = selected->Caption();
    Frame.Guard([this] { Frame.Write(Request, TWrite::Settings().RereadOnSuccess()); });
    // A form closed during the write is left as it is.
    if (Frame.Closing()) return;
    // The list still holds the rows read before the write.
    TListItems* rows = LV_dot1qPortVlanEntry->Items();
    // For example, with port "5" selected the loop selects the first row whose caption is "5" and
    // returns.
    for (int i = 0; i < rows->Count(); ++i) {
        if (rows->Item(i)->Caption() == port) {
            LV_dot1qPortVlanEntry->SetSelected(rows->Item(i));
            return;
        }
    }
    // Reached only when no row carries the port; the PVID edit is emptied.
    PortVLanID->SetText("");
}

void TVLanPortInfomationForm::ClosebtnClick(TObject*) {
    Close();
}

void TVLanPortInfomationForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(LV_dot1qPortVlanEntry);
    // Request is null again after Frame.Close, as it was before FormCreate.
    Request = nullptr;
}
