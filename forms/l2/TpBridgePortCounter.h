/*
 * These declarations hold the monitor's state for the code that drives it. Each TCounterRecord
 * keeps one counter's last two reads, their wrapped difference and the largest difference since
 * the last reset. Each HistoryData is one charted delta with its time. FCounters, FHistory and
 * Series are indexed alike, 0 to 2. FPortList is made when the window is created; FCounter is made
 * on the port list's first result and rebuilt by each port choice. Timer ticks then read it while
 * FRunning is set. Read-only accessors expose this state alongside the public controls.
 */
#pragma once
// The live monitor of the transparent bridge's ports: for the chosen port
// the input, output and discard frame counters are polled on a timer, shown
// with their change, rate and peak, and drawn as three lines of a chart.
#include "forms/FeatureFrame.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "vcl/Chart.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>

struct HistoryData {
    uint32_t value = 0; // the delta
    std::string time;
};

// current and previous are the last two reads, each cut to 32 bits. delta is their difference
// modulo 2^32, and peak is the largest delta since the last reset. name survives resets.
struct TCounterRecord {
    uint32_t current = 0;
    uint32_t previous = 0;
    uint32_t peak = 0;
    uint32_t delta = 0;
    const char* name = nullptr;
};

class TTpBridgePortInfo_Table : public TForm {
public:
    explicit TTpBridgePortInfo_Table(TComponent* AOwner);

    TListView* LV_TpBridge_Port_Index;
    TStaticText* ST_Index;
    TStaticText* ST_Descr;
    TPageControl* PageControl1;
    TTabSheet* TS_Table;
    TTabSheet* TS_Chart;
    TListView* LV_TpBridge_Port_Info;
    TChart* CH_Utilization;
    // Series[k] draws FHistory[k].
    std::array<TLineSeries*, 3> Series{};
    TListView* LV_Chart;
    TStaticText* ST_Time;
    TButton* BT_Refresh;
    TButton* BT_PortSet;
    TComboBox* CB_Interval;
    TComboBox* CB_HistoryCount;
    TCheckBox* CK_U3D;
    TButton* BT_Reset;
    TButton* BT_Start;
    TButton* BT_Stop;
    TTimer* Timer1;
    TStatusBar* StatusBar1;

    KvSNMPRequest2Edits* PortListRequest() const { return FPortList; }
    KvSNMPRequest2Edits* CounterRequest() const { return FCounter; }
    bool Running() const { return FRunning; }
    // Samples taken since the last port choice; zero means the next one is only a baseline.
    int SampleCount() const { return FSampleCount; }
    size_t HistoryCount() const { return FHistoryCount; }
    const std::array<TCounterRecord, 3>& Counters() const { return FCounters; }
    TFeatureFrame Frame{this};

    void FormCreate(TObject* Sender);
    void BT_RefreshClick(TObject* Sender);
    void LV_TpBridge_Port_IndexClick(TObject* Sender);
    void BT_PortSetClick(TObject* Sender);
    void BT_ResetClick(TObject* Sender);
    void BT_StartClick(TObject* Sender);
    void BT_StopClick(TObject* Sender);
    void CK_U3DClick(TObject* Sender);
    void CB_IntervalChange(TObject* Sender);
    void CB_HistoryCountChange(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

private:
    void FirstResult(const KvSNMPError* E);
    void ChoosePort();
    void AssignCounterTable();
    void ResetCounters();
    void Compute();

    KvSNMPRequest2Edits* FPortList = nullptr;
    KvSNMPRequest2Edits* FCounter = nullptr;
    // Stays true until the port list's first result arrives.
    bool FFirstResult = true;
    bool FRunning = false;
    // Set while a tick is running, so a nested tick returns at once.
    bool FInTick = false;
    int FSampleCount = 0;
    // Counted once, at the first result; zero leaves ChoosePort, Start and Pause inert.
    int FPortCount = 0;
    std::string FPort; // the port polled, as the agent names it
    // Always between 1 and 120 once changed.
    size_t FHistoryCount = 10;
    std::array<TCounterRecord, 3> FCounters{};
    // Empty until the first ResetCounters fills each history with FHistoryCount entries.
    std::array<std::deque<HistoryData>, 3> FHistory;
};

extern TTpBridgePortInfo_Table* TpBridgePortInfo_Table;
