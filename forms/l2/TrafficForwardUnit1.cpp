/*
 * Shows the switch's traffic segmentation table and writes it one row at a time. The constructor
 * builds and wires the controls. FormCreate then makes one table request, binds it to the list, to
 * the hidden ST_Port text and to a single "Ports" page of port boxes, and starts the first read.
 * Clicking a row turns the number in ST_Port into unit and port texts and enables Set, which
 * writes the request and rereads it on success. Refresh, Set and a cleared selection all go back
 * through ClearEditor, and FormClose hands the list to Frame.Close and drops the pointers
 * FormCreate set.
 */
#include "forms/l2/TrafficForwardUnit1.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_mainunit.h"

#include <charconv>

TTrafficSegmentationForm* TrafficSegmentationForm = nullptr;

namespace {
// Positions of the two table variables, used both as column keys and as the variable indexes
// passed to the request bindings.
enum { PortVar, ForwardVar };
constexpr TColumnName Columns[] = {{PortVar, "Port"}, {ForwardVar, "Forward Ports"}};
const char* const NotComplete = "Refresh not complete";
} // namespace

// Splits a flat number into 64-port units. A remainder moves to the next unit: 65 is 1 * 64 + 1,
// which gives unit "2" port "1". A multiple of 64 is the last port of the unit before it: 64 gives
// unit "1" port "64", and 128 gives "2" and "64". Only 0 gives "0" and "0".
void FlatPortToUnitPort(int flat, std::string& unit, std::string& port) {
    const int u = flat / 64;
    const int p = flat % 64;
    if (p != 0) {
        unit = std::to_string(u + 1);
        port = std::to_string(p);
    } else {
        unit = std::to_string(u);
        port = flat == 0 ? "0" : "64";
    }
}

TTrafficSegmentationForm::TTrafficSegmentationForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(TrafficSegmentationVarDefs, Columns);
    using namespace layout;
    SetName("TrafficSegmentationForm");
    SetCaption("Traffic Segmentation Table");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);
    SetWidth(680);
    SetHeight(470);

    LV_TrafficForward = ReportList(this, this, "LV_TrafficForward", 8, 8, 570, 170);
    // Never shown: the request is bound to put the port of the table into it, and the click
    // handler reads the number back from its caption.
    ST_Port = Place<TStaticText>(this, this, "ST_Port", 8, 186, 40, 17);
    ST_Port->SetVisible(false);
    GroupBox1 = Place<TGroupBox>(this, this, "GroupBox1", 8, 184, 160, 48);
    GroupBox1->SetCaption("");
    Label_Unit = Label(this, GroupBox1, "Label_Unit", "Unit : ", 8, 20);
    Label_Unit->SetVisible(false);
    Combo_Unit = Edit(this, GroupBox1, "Combo_Unit", 44, 16, 44);
    Combo_Unit->SetReadOnly(true);
    Combo_Unit->SetVisible(false);
    Label_Port = Label(this, GroupBox1, "Label_Port", "Port : ", 100, 20);
    Combo_Port = Edit(this, GroupBox1, "Combo_Port", 136, 16, 44);
    Combo_Port->SetReadOnly(true);
    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 8, 238, 570, 178);

    BT_Get = Button(this, this, "BT_Get", "Refresh", 590, 8);
    BT_Set = Button(this, this, "BT_Set", "Set", 590, 40);
    StopBtn = Button(this, this, "StopBtn", "Stop", 590, 72);
    btnClose = Button(this, this, "btnClose", "Close", 590, 104);
    LabelSamples = Label(this, this, "LabelSamples", "Samples", 590, 140);
    StaticText1 = Counter(this, this, "StaticText1", 648, 140);
    StatusBar1 = StatusBar(this, this);

    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    BT_Set->OnClick = [this](TObject* s) { BT_SetClick(s); };
    StopBtn->OnClick = [this](TObject* s) { StopBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    LV_TrafficForward->OnClick = [this](TObject* s) { LV_TrafficForwardClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Frame.ReadFinished = false;
    Combo_Unit->SetVisible(true);
    Label_Unit->SetVisible(true);
    // Wide enough for both edits: the port edit ends at 136 + 44 = 180, past the 160 the box was
    // placed with.
    GroupBox1->SetWidth(197);
}

void TTrafficSegmentationForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

void TTrafficSegmentationForm::FormCreate(TObject*) {
    SetCaption("Traffic Segmentation Table: " + AgentIpText);
    Frame.SetStatusBar(StatusBar1);
    Request = Frame.AddRequest(TrafficSegmentationVarDefs, MVT_UMV, 1);
    Frame.Guard([&] {
        ForwardPorts = Frame.AddPortPage("Ports", PageControl1, Request, ForwardVar);
        Request->BindListView(LV_TrafficForward, true);
        Request->BindStaticText(PortVar, ST_Port);
        Frame.ReportTo(Request);
        Frame.UseReadFlag(Request);
        Frame.BindSampleCounter(LV_TrafficForward, StaticText1);
        Frame.StartRead(Request);
    });
    Frame.UpdateSampleCounter();
    // Set stays off until a row is clicked, so nothing is written before the editor shows a port.
    BT_Set->SetEnabled(false);
}

void TTrafficSegmentationForm::ClearEditor() {
    // The unticked boxes no longer show a row: a click selects it afresh.
    LV_TrafficForward->SetSelected(nullptr);
    Frame.UncheckPortPages();
    Combo_Unit->SetText("");
    Combo_Port->SetText("");
    BT_Set->SetEnabled(false);
}

void TTrafficSegmentationForm::LV_TrafficForwardClick(TObject*) {
    if (!LV_TrafficForward->Selected()) {
        ClearEditor();
        return;
    }
    const std::string text = ST_Port->Caption();
    int flat = 0;
    // On empty or non-numeric text from_chars leaves flat at 0, which shows unit "0" and port "0".
    std::from_chars(text.data(), text.data() + text.size(), flat);
    std::string unit, port;
    FlatPortToUnitPort(flat, unit, port);
    Combo_Unit->SetText(unit);
    Combo_Port->SetText(port);
    BT_Set->SetEnabled(true);
}

void TTrafficSegmentationForm::BT_GetClick(TObject*) {
    if (!Frame.Admit(Request, NotComplete)) return;
    Frame.Guard([&] {
        Frame.StartRead(Request);
        ClearEditor();
    });
}

void TTrafficSegmentationForm::BT_SetClick(TObject*) {
    if (!LV_TrafficForward->Selected() || !Frame.Admit(Request, NotComplete)) return;
    Frame.Guard([&] { Frame.Write(Request, TWrite::Settings().RereadOnSuccess()); });
    // Cleared after the write, so Set is off again until another row is clicked.
    ClearEditor();
}

void TTrafficSegmentationForm::StopBtnClick(TObject*) {
    Frame.Stop(Request);
    Frame.ReadFinished = true;
}

void TTrafficSegmentationForm::btnCloseClick(TObject*) {
    Close();
}

void TTrafficSegmentationForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(LV_TrafficForward);
    Request = nullptr;
    ForwardPorts = nullptr;
}
