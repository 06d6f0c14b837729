/*
 * Polls one bridge port's frame counters on a timer and shows them as a table and as a chart.
 * FPortList reads the port list once at create and again on Refresh. Its first result creates
 * FCounter, which reads one row of the counter table for the chosen port into the hidden LV_Chart.
 * Each timer tick runs FCounter->Get and Compute. Compute takes three 32-bit counters, forms
 * deltas, rates and peaks, appends the deltas to per-counter histories and redraws the series.
 * Choosing a port, changing the history count or Reset runs ChoosePort, which rebuilds the request
 * and makes the next sample a fresh baseline.
 */
#include "forms/l2/TpBridgePortCounter.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "mibdefs/Oid_tpbridge.h"
#include "platform/SysUtils.h"
#include "vcl/Dialogs.h"

#include <charconv>

namespace {

// Columns of TpBridgePortInfoTablePortNumberVarDefs.
enum {
    // Columns pairs these indices with the captions given to ExpectColumns.
    VarPortNumber,
    VarMaxInformation,
};
constexpr TColumnName Columns[] = {{VarPortNumber, "Port Number"}, {VarMaxInformation, "Max. Information"}};

} // namespace

using namespace layout;

TTpBridgePortInfo_Table* TpBridgePortInfo_Table = nullptr;

namespace {

// Index k means the same counter in these arrays, FCounters, FHistory, Series and the values
// Compute reads.
const char* const kCounterNames[3] = {"Input Frames", "Output Frames", "Discard Frames"};
const TColor kSeriesColours[3] = {clRed, clGreen, clYellow};

// For example, "14:05:09" as hours, minutes and seconds.
std::string TimeOfDay() {
    return FormatDateTime("hh:nn:ss", Now());
}

// The text as a whole number, -1 when it is none.
int64_t NumberOrMinusOne(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end && !text.empty() ? value : -1;
}

// Parses the whole text as an unsigned 64-bit number and keeps the low 32 bits, so "4294967297"
// gives 1. Empty text, a sign or any stray character throws EConvertError.
uint32_t Low32(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || p != end || text.empty())
        throw EConvertError("'" + text + "' is not a valid integer value");
    return uint32_t(value);
}

} // namespace

TTpBridgePortInfo_Table::TTpBridgePortInfo_Table(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(TpBridgePortInfoTablePortNumberVarDefs, Columns);
    SetName("TpBridgePortInfo_Table");
    SetPosition(poScreenCenter);
    SetWidth(564);
    SetHeight(495);
    StatusBar1 = StatusBar(this, this);

    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);

    const TButtonColumn buttons{this, column, 12, 12};
    // The column is widened to 112 after the button helper was made for 100.
    column->SetWidth(112);
    // The column sits under the port list, so its controls are packed.
    Label(this, column, "SystemTimeLabel", "System Time:", 12, 8);
    ST_Time = Shown(this, column, "ST_Time", 12, 24, 90);
    ST_Time->Font()->SetColor(clBlue);
    BT_Refresh = buttons.Button(0, "BT_Refresh", "Refresh");
    BT_Refresh->SetTop(42);
    // Port Set shares Refresh's place but is hidden, so only Refresh shows there; Reset and Start
    // below overlap the same way.
    BT_PortSet = buttons.Button(0, "BT_PortSet", "Port Set");
    BT_PortSet->SetTop(42);
    BT_PortSet->SetVisible(false);
    Label(this, column, "IntervalLabel", "Poll  Interval", 12, 74);
    Label(this, column, "IntervalRange", "(1-10)sec", 12, 88);
    CB_Interval = Combo(this, column, "CB_Interval", 12, 104, 88);
    Label(this, column, "CountLabel", "Count", 12, 130);
    Label(this, column, "CountRange", "(10-120)", 12, 144);
    CB_HistoryCount = Combo(this, column, "CB_HistoryCount", 12, 160, 88);
    // csDropDown lets the user type values outside the lists; the change handlers check them.
    for (TComboBox* box : {CB_Interval, CB_HistoryCount})
        box->SetStyle(csDropDown);
    for (const char* item : {"1", "5", "10"})
        CB_Interval->Items()->Add(item);
    for (const char* item : {"10", "20", "30", "60", "120"})
        CB_HistoryCount->Items()->Add(item);
    // Matches FHistoryCount's starting value of 10.
    CB_HistoryCount->SetText("10");
    CK_U3D = Box(this, column, "CK_U3D", "3D Line", 12, 188, 88);
    BT_Reset = buttons.Button(0, "BT_Reset", "Reset");
    BT_Reset->SetTop(210);
    BT_Reset->SetVisible(false);
    BT_Start = buttons.Button(0, "BT_Start", "Start");
    BT_Start->SetTop(212);
    BT_Stop = buttons.Button(0, "BT_Stop", "Pause");
    BT_Stop->SetTop(242);

    TPanel* top = Panel(this, this, "PortPanel", alTop, 150);
    LV_TpBridge_Port_Index = ReportList(this, top, "LV_TpBridge_Port_Index", alNone);
    LV_TpBridge_Port_Index->SetBounds(4, 4, 260, 142);
    Label(this, top, "IndexLabel", "Port Number", 280, 20);
    ST_Index = Shown(this, top, "ST_Index", 280, 38, 120);
    ST_Index->SetBorderStyle(sbsSunken);
    Label(this, top, "DescrLabel", "Max.  Information", 280, 70);
    ST_Descr = Shown(this, top, "ST_Descr", 280, 88, 120);
    ST_Descr->SetBorderStyle(sbsSunken);

    PageControl1 = Place<TPageControl>(this, this, "PageControl1", 0, 0, 289, 193);
    PageControl1->SetAlign(alClient);
    TS_Table = new TTabSheet(this);
    TS_Table->SetName("TS_Table");
    TS_Table->SetCaption("Port Counter Table");
    TS_Table->SetPageControl(PageControl1);
    TS_Chart = new TTabSheet(this);
    TS_Chart->SetName("TS_Chart");
    TS_Chart->SetCaption("Port Traffic");
    TS_Chart->SetPageControl(PageControl1);
    PageControl1->SetActivePage(TS_Table);

    LV_TpBridge_Port_Info = ReportList(this, TS_Table, "LV_TpBridge_Port_Info", alClient);
    for (const char* caption : {"Name", "Value", "Delta", "Rate", "Peak", "Peak Occured at"}) {
        TListColumn* c = LV_TpBridge_Port_Info->Columns()->Add();
        c->SetCaption(caption);
        // Name is 92 wide, "Peak Occured at" 100, and every other column 56.
        c->SetWidth(std::string(caption) == "Name"              ? 92
                    : std::string(caption) == "Peak Occured at" ? 100
                                                                : 56);
    }

    CH_Utilization = new TChart(this);
    CH_Utilization->SetName("CH_Utilization");
    CH_Utilization->SetParent(TS_Chart);
    CH_Utilization->SetAlign(alClient);
    CH_Utilization->SetTitle("");
    CH_Utilization->SetBackWallColor(clWhite);
    CH_Utilization->SetAllowZoom(false);
    CH_Utilization->SetAllowPanning(false);
    CH_Utilization->SetView3D(false);
    // One line per counter, named Series1 to Series3.
    for (size_t k = 0; k < Series.size(); ++k) {
        Series[k] = new TLineSeries(this);
        Series[k]->SetName("Series" + std::to_string(k + 1));
        Series[k]->SetTitle(kCounterNames[k]);
        Series[k]->SetSeriesColor(kSeriesColours[k]);
        Series[k]->SetParentChart(CH_Utilization);
    }

    // Never shown: FCounter's result lands here and Compute reads it back.
    LV_Chart = ReportList(this, this, "LV_Chart", alNone);
    LV_Chart->SetVisible(false);

    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetEnabled(false);
    // 1000 ms matches the interval item "1" that FormCreate selects.
    Timer1->SetInterval(1000);
    for (size_t k = 0; k < FCounters.size(); ++k)
        FCounters[k].name = kCounterNames[k];
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    BT_Refresh->OnClick = [this](TObject* s) { BT_RefreshClick(s); };
    LV_TpBridge_Port_Index->OnClick = [this](TObject* s) { LV_TpBridge_Port_IndexClick(s); };
    BT_PortSet->OnClick = [this](TObject* s) { BT_PortSetClick(s); };
    BT_Reset->OnClick = [this](TObject* s) { BT_ResetClick(s); };
    BT_Start->OnClick = [this](TObject* s) { BT_StartClick(s); };
    BT_Stop->OnClick = [this](TObject* s) { BT_StopClick(s); };
    CK_U3D->OnClick = [this](TObject* s) { CK_U3DClick(s); };
    CB_Interval->OnChange = [this](TObject* s) { CB_IntervalChange(s); };
    CB_HistoryCount->OnChange = [this](TObject* s) { CB_HistoryCountChange(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
}

void TTpBridgePortInfo_Table::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    // Stays disabled until FirstResult re-enables it.
    BT_Refresh->SetEnabled(false);
    ST_Time->SetCaption(" " + TimeOfDay() + " ");
    CB_Interval->SetItemIndex(0);
    FPortList = Frame.AddRequest(TpBridgePortInfoTablePortNumberVarDefs, MVT_FMV, 1);
    FPortList->Mode = 1;
    FPortList->BindListView(LV_TpBridge_Port_Index, true);
    FPortList->BindStaticText(VarPortNumber, ST_Index);
    FPortList->BindStaticText(VarMaxInformation, ST_Descr);
    FPortList->Request.LoadDefaults();
    FPortList->Request.Timeout = 300;
    FPortList->Request.Retries = 5;
    Frame.ReportTo(FPortList);
    // Every port-list result comes through FirstResult, not only the first; the flag inside limits
    // the counter setup to once.
    FPortList->OnGetResult = [this](KvSNMPRequest2Controls*, const KvSNMPError* E) { FirstResult(E); };
    Frame.Guard([&] { FPortList->Get(); }, FPortList);
    SetCaption("802.1D Transparent Bridge Port Information Table: " + AgentIpText);
}

void TTpBridgePortInfo_Table::FirstResult(const KvSNMPError* E) {
    if (FFirstResult) {
        FFirstResult = false;
        // The port count is taken only on the first result, and a later Refresh does not change
        // it.
        FPortCount = LV_TpBridge_Port_Index->Items()->Count();
        if (FPortCount > 0) {
            FPort = LV_TpBridge_Port_Index->Items()->Item(0)->Caption();
            FCounter = new KvSNMPRequest2Edits(this);
            Frame.Adopt(FCounter);
            AssignCounterTable();
            FCounter->Mode = 0;
            FCounter->BindListView(LV_Chart, true);
            FCounter->Request.LoadDefaults();
            // GETNEXT from the index one below the port returns the row after it, which is the
            // chosen port's own row when it exists. For port "3", the suffix is "2".
            FCounter->Request.VarList.AppendOidSuffix(std::to_string(StrToInt64(FPort) - 1));
            FRunning = true;
            FSampleCount = 0;
            ResetCounters();
            // The timer starts only when at least one port was listed.
            Timer1->SetEnabled(true);
        }
    }
    BT_Refresh->SetEnabled(true);
    // After an error-free read that has ports but no selection, the first row is selected and
    // polled; ChoosePort takes the port from ST_Index.
    if ((!E || E->Code == 0) && FPortCount > 0 && LV_TpBridge_Port_Index->Items()->Count() > 0 &&
        !LV_TpBridge_Port_Index->Selected()) {
        LV_TpBridge_Port_Index->SetSelected(LV_TpBridge_Port_Index->Items()->Item(0));
        Frame.Guard([&] { ChoosePort(); }, FCounter);
    }
    if (LV_TpBridge_Port_Index->Selected()) {
        ST_Index->SetEnabled(true);
        ST_Descr->SetEnabled(true);
    }
}

void TTpBridgePortInfo_Table::AssignCounterTable() {
    FCounter->Request.UseGetNext = true;
    KvSNMPVarList list(TpBridgePortInfoTableVarDefs, MVT_SV, 0);
    // A fresh list drops any earlier suffix, so each AppendOidSuffix after this call starts from
    // the bare table.
    FCounter->Request.VarList = list;
}

void TTpBridgePortInfo_Table::ChoosePort() {
    // Nothing to choose before the first result has created FCounter.
    if (FPortCount == 0 || !FCounter) return;
    FRunning = false;
    Frame.ReportTo(FCounter);
    // Zero makes the next sample a baseline only.
    FSampleCount = 0;
    AssignCounterTable();
    FPort = ST_Index->Caption();
    FCounter->Request.VarList.AppendOidSuffix(std::to_string(StrToInt64(FPort) - 1));
    // An empty table makes Compute rebuild its rows and clear the series on the next sample.
    LV_TpBridge_Port_Info->Items()->Clear();
    ResetCounters();
    FRunning = true;
}

void TTpBridgePortInfo_Table::ResetCounters() {
    for (TCounterRecord& r : FCounters)
        r.current = r.previous = r.peak = r.delta = 0;
    for (auto& history : FHistory)
        history.assign(FHistoryCount, HistoryData{});
}

void TTpBridgePortInfo_Table::BT_RefreshClick(TObject*) {
    if (!FPortList) return;
    BT_Refresh->SetEnabled(false);
    // A false result means Get raised, so the button is re-enabled here; otherwise FirstResult
    // does it.
    if (!Frame.Guard([&] { FPortList->Get(); }, FPortList)) BT_Refresh->SetEnabled(true);
}

void TTpBridgePortInfo_Table::LV_TpBridge_Port_IndexClick(TObject*) {
    if (LV_TpBridge_Port_Index->Selected()) Frame.Guard([&] { ChoosePort(); }, FCounter);
}

void TTpBridgePortInfo_Table::BT_PortSetClick(TObject*) {
    if (LV_TpBridge_Port_Index->Selected()) Frame.Guard([&] { ChoosePort(); }, FCounter);
}

void TTpBridgePortInfo_Table::BT_ResetClick(TObject*) {
    // Re-chooses the port shown in ST_Index, even with no row selected.
    Frame.Guard([&] { ChoosePort(); }, FCounter);
}

void TTpBridgePortInfo_Table::BT_StartClick(TObject*) {
    // Start and Pause only flip FRunning; the timer keeps ticking and updating the clock.
    if (FPortCount != 0) FRunning = true;
}

void TTpBridgePortInfo_Table::BT_StopClick(TObject*) {
    if (FPortCount != 0) FRunning = false;
}

void TTpBridgePortInfo_Table::CK_U3DClick(TObject*) {
    CH_Utilization->SetView3D(CK_U3D->Checked());
}

void TTpBridgePortInfo_Table::CB_IntervalChange(TObject*) {
    // Below 1 there would be no period to divide by.
    const int64_t value = NumberOrMinusOne(CB_Interval->Text());
    // "5" sets 5000 ms. "0", "11" or "abc" show the message, and the interval and the typed text
    // stay as they are.
    if (value < 1 || value > 10) {
        ShowMessage("Choose Valid Interval");
        return;
    }
    Timer1->SetInterval(unsigned(value * 1000));
}

void TTpBridgePortInfo_Table::CB_HistoryCountChange(TObject*) {
    const int64_t value = NumberOrMinusOne(CB_HistoryCount->Text());
    // Any whole count from 1 to 120 is taken.
    if (value < 1 || value > 120) {
        ShowMessage("Choose Valid Count");
        return;
    }
    FHistoryCount = size_t(value);
    // ChoosePort resizes the histories to the new count and restarts sampling from a baseline.
    Frame.Guard([&] { ChoosePort(); }, FCounter);
}

void TTpBridgePortInfo_Table::Timer1Timer(TObject*) {
    // The clock updates on every tick, even when paused.
    ST_Time->SetCaption(" " + TimeOfDay() + " ");
    // A synchronous read pumps no timer events, but a message box or a slow
    // answer must never let a second tick start inside this one.
    if (!FRunning || FInTick || !FCounter) return;
    FInTick = true;
    struct TEnd {
        bool& Flag;
        ~TEnd() { Flag = false; }
    } end{FInTick};
    const std::weak_ptr<void> alive = AliveToken();
    Frame.Guard(
        [&] {
            FCounter->Get();
            // Get may outlast the window; if it is destroyed or closing, Compute must not touch
            // its controls.
            if (alive.expired() || Frame.Closing()) return;
            Frame.ReportTo(FCounter);
            Compute();
        },
        FCounter);
}

void TTpBridgePortInfo_Table::Compute() {
    // No row (the agent failed or did not answer), or the row of another
    // port (the chosen one is gone): no sample.
    if (LV_Chart->Items()->Count() != 1) return;
    TListItem* sample = LV_Chart->Items()->Item(0);
    // Sub-items 1 to 3 hold the three counters, so at least four are needed.
    if (sample->Caption() != FPort || sample->SubItems()->Count() < 4) return;
    std::array<uint32_t, 3> read{};
    for (size_t k = 0; k < read.size(); ++k)
        read[k] = Low32(sample->SubItems()->Strings(int(k) + 1));

    // The first sample after a port change builds the three rows with zeros and the current time,
    // and clears the counters, histories and lines.
    if (LV_TpBridge_Port_Info->Items()->Count() == 0) {
        const std::string now = TimeOfDay();
        for (const TCounterRecord& r : FCounters) {
            TListItem* item = LV_TpBridge_Port_Info->Items()->Add();
            item->SetCaption(r.name);
            for (const std::string& cell :
                 {std::string("0"), std::string("0"), std::string("0"), std::string("0"), now})
                item->SubItems()->Add(cell);
        }
        ResetCounters();
        for (TLineSeries* s : Series)
            s->Clear();
    }
    const std::string now = TimeOfDay();
    // The rate divides by whole seconds, at least 1: at 5000 ms, a delta of 1000 gives 200.
    const unsigned seconds = std::max(1u, Timer1->Interval() / 1000);
    for (size_t k = 0; k < FCounters.size(); ++k) {
        TCounterRecord& r = FCounters[k];
        r.previous = r.current;
        r.current = read[k];
        // For example, previous 4294967290 and current 5 give a delta of 11.
        r.delta = r.current - r.previous; // modulo 2^32: a wrapped counter gives the right change
        // The first sample only sets the baseline; its delta against zero is neither shown nor
        // stored.
        if (FSampleCount == 0) continue;
        TListItem* row = LV_TpBridge_Port_Info->Items()->Item(int(k));
        // The peak only grows, and each new peak stamps its time.
        if (r.delta > r.peak) {
            r.peak = r.delta;
            row->SubItems()->Put(3, std::to_string(r.peak));
            row->SubItems()->Put(4, now);
        }
        row->SubItems()->Put(0, std::to_string(r.current));
        row->SubItems()->Put(1, std::to_string(r.delta));
        row->SubItems()->Put(2, std::to_string(r.delta / seconds));
    }
    if (FSampleCount != 0)
        for (size_t k = 0; k < FHistory.size(); ++k) {
            // With a count of 10 and a full history of 10, one entry goes and one comes, so it
            // stays at 10; the empty check ends the loop.
            while (!FHistory[k].empty() && FHistory[k].size() >= FHistoryCount)
                FHistory[k].pop_front();
            FHistory[k].push_back({FCounters[k].delta, now});
        }
    for (size_t k = 0; k < Series.size(); ++k) {
        // Every sample, the baseline included, redraws all three lines from their histories.
        Series[k]->Clear();
        for (const HistoryData& h : FHistory[k])
            Series[k]->AddY(h.value, h.time, Series[k]->SeriesColor());
    }
    // The baseline counts too, which is how the next call knows to show deltas.
    ++FSampleCount;
}

void TTpBridgePortInfo_Table::FormClose(TObject*, TCloseAction&) {
    // The timer is stopped first, so no tick runs against a closing window.
    Timer1->SetEnabled(false);
    Frame.Close(LV_TpBridge_Port_Index);
    // Nulled so that later ticks and handlers that test FCounter or FPortList do nothing.
    FPortList = FCounter = nullptr;
    for (auto& history : FHistory)
        history.clear();
}
