// The bridge port counter monitor against the test agent, its timer fired
// by hand: one GETNEXT of five columns at the port's previous instance per
// tick, the first tick only storing, deltas modulo 2^32, the rate over the
// poll interval, the peak, the history length, Pause, the refused entries
// and the chart after many ticks.
#include "forms/l2/TpBridgePortCounter.h"
#include "platform/Clock.h"
#include "tests/forms/l2/port_windows_fixture.h"

using namespace portwindows;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Column prefix of the port table, trailing dot included; TpPort + "3.2" is column 3 of port 2.
const std::string TpPort = "1.3.6.1.2.1.17.4.4.1.";

class PortCounterMonitor : public PortWindowTest {
protected:
    // Seeds three ports, each with its index in column 1, 1518 in column 2 and counters 1000, 2000
    // and 3 in columns 3 to 5. Timers are set to manual, so Timer1 fires only through FireTimer.
    void SetUp() override {
        PortWindowTest::SetUp();
        vcl::SetTimersManual(true);
        for (int port : {1, 2, 3}) {
            const std::string p = "." + std::to_string(port);
            Agent.set(TpPort + "1" + p, Value::Integer(port));
            Agent.set(TpPort + "2" + p, Value::Integer(1518));
            SetCounters(port, 1000, 2000, 3);
        }
    }
    void TearDown() override {
        PortWindowTest::TearDown();
        // Manual timers are switched off only after the window is gone.
        vcl::SetTimersManual(false);
    }
    // Writes the three counters as Counter32; the monitor shows them as Input, Output and Discard
    // Frames.
    void SetCounters(int port, uint32_t in, uint32_t out, uint32_t discard) {
        const std::string p = "." + std::to_string(port);
        Agent.set(TpPort + "3" + p, Value::Counter32(in));
        Agent.set(TpPort + "4" + p, Value::Counter32(out));
        Agent.set(TpPort + "5" + p, Value::Counter32(discard));
    }
    // Opens the window, waits for the port list, checks that the counter request exists and the
    // timer runs, then clears the log so each tick's PDU is counted alone.
    TTpBridgePortInfo_Table* OpenMonitor() {
        StartAgent();
        auto* w = Open<TTpBridgePortInfo_Table>();
        EXPECT_TRUE(Idle(w->PortListRequest()));
        EXPECT_NE(w->CounterRequest(), nullptr);
        EXPECT_TRUE(w->Timer1->Enabled());
        Agent.clearLog();
        return w;
    }
    // One tick moves the wall clock by one second, 1/86400 of a day, and then fires Timer1.
    void Tick(TTpBridgePortInfo_Table* w) {
        Clock.Time += 1.0 / 86400;
        EXPECT_TRUE(vcl::FireTimer(w->Timer1));
    }
    // One list row as its six cells joined by "|": name, value, delta, rate, peak and a time.
    std::string Row(TTpBridgePortInfo_Table* w, int counter) {
        std::string text;
        for (int c = 0; c <= 5; ++c)
            text += (c ? "|" : "") + Cell(w->LV_TpBridge_Port_Info, counter, c);
        return text;
    }
    // A fixed wall clock starting at 09:00:00 makes each tick's time text known.
    ScopedWallClock Clock{EncodeDateTime(2026, 12, 14, 9, 0, 0, 0)};
};

TEST_F(PortCounterMonitor, EachTickIsOneGetNextAtThePreviousInstance) {
    auto* w = OpenMonitor();
    EXPECT_EQ(w->Caption(), "802.1D Transparent Bridge Port Information Table: 127.0.0.1");
    EXPECT_EQ(w->ST_Index->Caption(), "1");
    EXPECT_EQ(w->ST_Descr->Caption(), "1518");
    Tick(w);
    ASSERT_EQ(Agent.log().size(), 1u);
    const ReceivedPdu p = Agent.log()[0];
    EXPECT_EQ(p.type, PduType::GetNext);
    ASSERT_EQ(p.varbinds.size(), 5u);
    // Each column is asked at the previous instance, .0 for port 1, so GETNEXT answers with port
    // 1's cells.
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(OidOf(p, k), TpPort + std::to_string(k + 1) + ".0");
    EXPECT_EQ(w->ST_Time->Caption(), " 09:00:01 ");
    EXPECT_EQ(Row(w, 0), "Input Frames|0|0|0|0|09:00:01") << "the first tick only stores";

    // Port 2: the instance is 1.
    w->LV_TpBridge_Port_Index->SetSelected(w->LV_TpBridge_Port_Index->Items()->Item(1));
    // Selecting port 2 starts a new series, so its first tick only stores again.
    w->LV_TpBridge_Port_IndexClick(w->LV_TpBridge_Port_Index);
    Agent.clearLog();
    Tick(w);
    ASSERT_EQ(Agent.log().size(), 1u);
    EXPECT_EQ(OidOf(Agent.log()[0], 0), TpPort + "1.1");
    EXPECT_EQ(Row(w, 1), "Output Frames|0|0|0|0|09:00:02");
}

TEST_F(PortCounterMonitor, DeltaRateAndPeakOverTheInterval) {
    auto* w = OpenMonitor();
    w->CB_Interval->SetText("5");
    w->CB_IntervalChange(w->CB_Interval);
    // Interval 5 sets the timer to 5000 ms. The ticks still move the clock one second, while the
    // rate divides by the chosen interval.
    EXPECT_EQ(w->Timer1->Interval(), 5000u);
    Tick(w);
    SetCounters(1, 1500, 2100, 3);
    Tick(w);
    // Input went from 1000 to 1500: delta 500, rate 500 / 5 = 100, peak 500. Output went from 2000
    // to 2100, giving 100, 20 and 100.
    EXPECT_EQ(Row(w, 0), "Input Frames|1500|500|100|500|09:00:02");
    EXPECT_EQ(Row(w, 1), "Output Frames|2100|100|20|100|09:00:02");
    // Discard did not change, and its last cell keeps 09:00:01, the time of its peak.
    EXPECT_EQ(Row(w, 2), "Discard Frames|3|0|0|0|09:00:01");
    SetCounters(1, 1700, 2300, 3);
    // On the third tick the delta is 200 and the rate 40, while the peak stays 500 and its time
    // stays 09:00:02.
    Tick(w);
    EXPECT_EQ(Row(w, 0), "Input Frames|1700|200|40|500|09:00:02") << "the peak is the largest change";

    // A counter that wraps: from 6 below 2^32 to 10.
    SetCounters(1, 4294967290u, 2300, 3);
    Tick(w);
    SetCounters(1, 10, 2300, 3);
    Tick(w);
    // The delta is taken modulo 2^32: 2^32 - 4294967290 = 6, plus 10, gives 16.
    EXPECT_EQ(Cell(w->LV_TpBridge_Port_Info, 0, 2), "16");
    EXPECT_EQ(w->Counters()[0].delta, 16u);
}

TEST_F(PortCounterMonitor, HistoryCountKeepsThatManyPoints) {
    auto* w = OpenMonitor();
    w->CB_HistoryCount->SetText("20");
    w->CB_HistoryCountChange(w->CB_HistoryCount);
    EXPECT_EQ(w->HistoryCount(), 20u);
    EXPECT_EQ(w->SampleCount(), 0) << "a new count starts over";
    for (int k = 0; k < 25; ++k) {
        // Input grows by 10 * k * k, so each change is 20 larger than the one before.
        SetCounters(1, 1000 + 10 * k * k, 2000 + 50 * k, 3 + k / 5);
        Tick(w);
    }
    // After 25 ticks with a count of 20, each series keeps its 20 newest points.
    for (TLineSeries* s : w->Series)
        EXPECT_EQ(s->Count(), 20);
    // The newest point is the last change: 10 (24^2 - 23^2).
    EXPECT_EQ(w->Series[0]->YValue(19), 470);
    // The 25th tick falls at 09:00:25.
    EXPECT_EQ(w->Series[0]->XLabel(19), "09:00:25");
}

TEST_F(PortCounterMonitor, PauseFreezesTableAndChartNotTheClock) {
    auto* w = OpenMonitor();
    Tick(w);
    SetCounters(1, 1100, 2000, 3);
    Tick(w);
    // The row after a change of 100.
    const std::string before = Row(w, 0);
    w->BT_Stop->Click();
    SetCounters(1, 1900, 2000, 3);
    Agent.clearLog();
    // The timer still fires while paused: the time caption moves on, but nothing is read and the
    // table holds.
    Tick(w);
    EXPECT_TRUE(Agent.log().empty()) << "paused: nothing is read";
    EXPECT_EQ(w->ST_Time->Caption(), " 09:00:03 ");
    EXPECT_EQ(Row(w, 0), before);
    w->BT_Start->Click();
    Tick(w);
    // After Start, the next tick reads 1900 against the 1100 stored before Pause: 800.
    EXPECT_EQ(Cell(w->LV_TpBridge_Port_Info, 0, 2), "800") << "Start goes on without a reset";
}

TEST_F(PortCounterMonitor, TheRowOfAnotherPortIsNoSample) {
    auto* w = OpenMonitor();
    w->LV_TpBridge_Port_Index->SetSelected(w->LV_TpBridge_Port_Index->Items()->Item(1));
    w->LV_TpBridge_Port_IndexClick(w->LV_TpBridge_Port_Index);
    // Port 2 leaves the table: the GETNEXT at .1 answers with port 3.
    for (int c = 1; c <= 5; ++c)
        Agent.remove(TpPort + std::to_string(c) + ".2");
    // Both ticks get port 3's cells, which are not taken as port 2's, so the table stays empty and
    // no sample is counted.
    Tick(w);
    Tick(w);
    EXPECT_EQ(w->LV_TpBridge_Port_Info->Items()->Count(), 0);
    EXPECT_EQ(w->SampleCount(), 0);
}

struct EntryCase {
    const char* Name;
    bool Interval; // else the count box
    const char* Text;
};

class MonitorEntries : public PortCounterMonitor, public ::testing::WithParamInterface<EntryCase> {};

// Each refused entry shows its message and leaves the interval at 1000 ms and the count at 10.
TEST_P(MonitorEntries, RefusedAndSettingsKept) {
    const EntryCase& c = GetParam();
    auto* w = OpenMonitor();
    TComboBox* box = c.Interval ? w->CB_Interval : w->CB_HistoryCount;
    box->SetText(c.Text);
    BoxRecorder boxes;
    boxes.Expect(c.Interval ? "Choose Valid Interval" : "Choose Valid Count");
    if (c.Interval)
        w->CB_IntervalChange(box);
    else
        w->CB_HistoryCountChange(box);
    EXPECT_EQ(w->Timer1->Interval(), 1000u);
    EXPECT_EQ(w->HistoryCount(), 10u);
}

// The interval refuses 11, 0, -3 and text; the count refuses text, 200 and 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonitorEntries,
    ::testing::Values(EntryCase{"IntervalEleven", true, "11"}, EntryCase{"IntervalZero", true, "0"},
                      EntryCase{"IntervalNegative", true, "-3"}, EntryCase{"IntervalText", true, "abc"},
                      EntryCase{"CountText", false, "abc"}, EntryCase{"CountTooLarge", false, "200"},
                      EntryCase{"CountZero", false, "0"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PortCounterMonitor, ChartAfterThirtyTicks) {
    auto* w = OpenMonitor();
    w->CB_HistoryCount->SetText("30");
    w->CB_HistoryCountChange(w->CB_HistoryCount);
    uint32_t in = 1000, out = 2000, discard = 3;
    // Of 31 ticks the first only stores, and the other 30 changes fill the 30-point history.
    for (int k = 0; k < 31; ++k) {
        in += 400 + uint32_t(300 * ((k * 7) % 5));
        out += 250 + uint32_t(40 * (k % 6));
        discard += uint32_t(k % 4 == 0 ? 60 : 5);
        SetCounters(1, in, out, discard);
        Tick(w);
    }
    w->PageControl1->SetActivePage(w->TS_Chart);
    // Flush draws the chart before the screenshot.
    w->CH_Utilization->Flush();
    SavePng(w, "port_counter_chart_2d");
    // Ticking the 3D box turns on the chart's 3D view.
    w->CK_U3D->SetChecked(true);
    EXPECT_TRUE(w->CH_Utilization->View3D());
    w->CH_Utilization->Flush();
    SavePng(w, "port_counter_chart_3d");
    w->PageControl1->SetActivePage(w->TS_Table);
    SavePng(w, "port_counter_table");
}

} // namespace
