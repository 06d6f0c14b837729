/*
 * Builds the shared dot3 window and runs its two requests. FormCreate binds the main table to the
 * interface list and the counter request to a hidden list. Clicking an interface adds that row's
 * index to the counter OIDs and reads them. ShowCounters then copies the hidden list's first row
 * into the fixed name/value rows. The interval combo starts a timer that repeats the read; Reset
 * stops it and blanks the results, and subclasses add their own bindings and hooks.
 */
#include "forms/l2/dot3FormBase.h"

#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "vcl/Dialogs.h"

using namespace layout;

namespace {
// Parallel arrays indexed by the combo's item index, e.g. "10s" is index 3 and gives 10000 ms;
// index 0 turns the timer off.
const char* const kIntervals[] = {"none", "2s", "5s", "10s", "30s", "1m"};
const unsigned kIntervalMs[] = {0, 2000, 5000, 10000, 30000, 60000};
} // namespace

Tdot3FormBase::Tdot3FormBase(TComponent* AOwner, const Tdot3Shape& shape)
    : TForm(AOwner), Buttons{this, this, 12, 12}, FShape(shape) {
    SetName(shape.FormName);
    SetPosition(poMainFormCenter);
    SetWidth(520);
    SetHeight(430);
    StatusBar1 = StatusBar(this, this);
    Buttons.Parent = ColumnPanel(this, "ButtonPanel", 100);
    btnGet = Buttons.Button(0, "btnGet", "Refresh");
    btnClose = Buttons.Button(shape.CloseSlot, "btnClose", "Close");
    StaticText1 = Buttons.SampleBox(shape.CloseSlot + 1, "StaticText1");
    EditorPanel = Panel(this, this, "EditorPanel", alBottom, 130);
    Label(this, EditorPanel, "IntervalLabel", "Interval Time", 12, 12);
    cbxInterval = Combo(this, EditorPanel, "cbxInterval", 100, 9, 80);
    cbxInterval->SetStyle(csDropDownList);
    for (const char* item : kIntervals)
        cbxInterval->Items()->Add(item);
    ListView2 = ReportList(this, EditorPanel, "ListView2", alNone);
    // Wide enough for the longest fixed row name beside a counter.
    ListView2->SetBounds(188, 8, 222, 90);
    for (const char* caption : {"Name", "Value"}) {
        TListColumn* c = ListView2->Columns()->Add();
        c->SetCaption(caption);
        c->SetWidth(std::string(caption) == "Name" ? 152 : 66);
    }
    for (const char* row : shape.CounterRows) {
        TListItem* item = ListView2->Items()->Add();
        item->SetCaption(row);
        item->SubItems()->Add("");
    }
    lvChart = ReportList(this, this, "lvChart", alNone);
    lvChart->SetVisible(false);
    ListView1 = ReportList(this, this, "ListView1", alClient);
    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetEnabled(false);
    // btnGetClick ignores clicks while this is false.
    Frame.ReadFinished = false;
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    cbxInterval->OnChange = [this](TObject* s) { cbxIntervalChange(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
}

void Tdot3FormBase::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Timer1->SetEnabled(false);
    cbxInterval->SetItemIndex(0);
    Frame.Guard([&] {
        FMain = Frame.AddRequest(FShape.MainDefs, MVT_FMV, 1);
        FMain->BindListView(ListView1, true);
        BindMain(FMain);
        Frame.UseReadFlag(FMain);
        // Keeps the handler already set on the request and calls it before AfterMainRead, so both
        // run after each main read.
        KvRequestEndEvent flag = FMain->OnGetResult;
        FMain->OnGetResult = [this, flag](KvSNMPRequest2Controls* sender, const KvSNMPError* E) {
            flag(sender, E);
            AfterMainRead();
        };
        Frame.ReportTo(FMain);
        // Single-value request read into the hidden lvChart; its OIDs get an instance suffix only
        // when a row is clicked.
        FCounter = Frame.AddRequest(FShape.CounterDefs, MVT_SV, 0);
        FCounter->BindListView(lvChart, true);
        Frame.ReportTo(FCounter);
        Frame.BindSampleCounter(ListView1, StaticText1);
        Frame.StartRead(FMain);
        Frame.UpdateSampleCounter();
    });
}

void Tdot3FormBase::Reset() {
    Timer1->SetEnabled(false);
    cbxInterval->SetItemIndex(0);
    for (int i = 0; i < ListView2->Items()->Count(); ++i)
        ListView2->Items()->Item(i)->SubItems()->Put(0, "");
    ResetControls();
    lvChart->Items()->Clear();
}

void Tdot3FormBase::ListView1Click(TObject*) {
    TListItem* item = ListView1->Selected();
    // Clicking empty space leaves no selection, so the counters and timer are reset.
    if (!item) {
        Reset();
        return;
    }
    RowChosen();
    Frame.Guard([&] {
        // A fresh list is built from the defs on each click so suffixes from an earlier row do not
        // pile up; e.g. a row captioned "3" appends 3 to each counter OID.
        KvSNMPVarList list(FShape.CounterDefs, MVT_SV, 0);
        FCounter->Request.VarList = list;
        FCounter->Request.VarList.AppendOidSuffix(item->Caption());
        FCounter->Mode = 0;
        FIndexChosen = true;
        // Cleared before the read so that an empty list afterwards means no row arrived.
        lvChart->Items()->Clear();
        FCounter->Request.Active = true;
        FCounter->Get();
        ShowCounters();
    });
    AfterRowClick();
}

void Tdot3FormBase::ShowCounters() {
    if (lvChart->Items()->Count() == 0) {
        // Stopped before the box: its loop would run the next ticks, each
        // with a box of its own on top.
        Timer1->SetEnabled(false);
        ShowMessage("Get data not completed!");
        Reset();
        return;
    }
    TListItem* row = lvChart->Items()->Item(0);
    // Result row 0 takes the first row's caption and result row i takes its sub-item i-1, e.g. row
    // 1 shows SubItems[0].
    for (int i = 0; i < ListView2->Items()->Count(); ++i)
        ListView2->Items()->Item(i)->SubItems()->Put(0, i == 0 ? row->Caption()
                                                               : row->SubItems()->Strings(i - 1));
}

void Tdot3FormBase::cbxIntervalChange(TObject*) {
    const int k = cbxInterval->ItemIndex();
    // Index 0 is "none", and -1 (nothing selected) also stops the timer.
    if (k <= 0) {
        Timer1->SetEnabled(false);
        return;
    }
    Timer1->SetEnabled(true);
    Timer1->SetInterval(kIntervalMs[k]);
}

void Tdot3FormBase::Timer1Timer(TObject*) {
    // A tick is skipped while the previous counter read is still running, or once the requests are
    // nulled on close.
    if (!FCounter || TFeatureFrame::IsBusy(FCounter)) return;
    // Without a chosen interface the counters have no instance to read.
    if (!FIndexChosen) {
        ShowCounters();
        return;
    }
    Frame.Guard([&] {
        lvChart->Items()->Clear();
        FCounter->Request.Active = true;
        FCounter->Get();
        ShowCounters();
    });
}

// Ignored before the first main read finishes or while a read is busy; Reset stops the timer and
// clears the counters before the table is reread.
void Tdot3FormBase::btnGetClick(TObject*) {
    if (!FMain || !Frame.ReadFinished || TFeatureFrame::IsBusy(FMain)) return;
    Reset();
    Frame.Guard([&] { Frame.StartRead(FMain); });
}

void Tdot3FormBase::btnCloseClick(TObject*) {
    Timer1->SetEnabled(false);
    Close();
}

// The timer is stopped first so no tick runs on the closing window; nulled requests make any later
// tick or click return early.
void Tdot3FormBase::FormClose(TObject*, TCloseAction& Action) {
    Timer1->SetEnabled(false);
    Frame.Close(ListView1);
    FMain = FCounter = nullptr;
    Action = caFree;
}
