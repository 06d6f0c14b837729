#include "forms/l2/GARPFormUnit.h"

#include "forms/WindowLayout.h"
#include "forms/l2/TypedEditCheck.h"
#include "gui/FormScaling.h"
#include "mibdefs/Oid_bridge.h"

#include <algorithm>

namespace {

// Columns of GARPVarDefs.
enum {
    VarPortNumber,
    VarJoinTime,
    VarLeaveTime,
    VarLeaveAllTime,
};

} // namespace

using namespace layout;

TGARPForm* GARPForm = nullptr;

TGARPForm::TGARPForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("GARPForm");
    SetPosition(poMainFormCenter);
    SetWidth(520);
    SetHeight(450);
    StatusBar1 = StatusBar(this, this);
    TPanel* column = ColumnPanel(this, "ButtonPanel", 100);
    const TButtonColumn buttons{this, column, 12, 12};
    RefreshBtn = buttons.Button(0, "RefreshBtn", "Refresh");
    SetBtn = buttons.Button(1, "SetBtn", "Set");
    btn1 = buttons.Button(2, "btn1", "Close");
    ST_Count = buttons.SampleBox(3, "ST_Count");

    EditorPanel = Panel(this, this, "EditorPanel", alBottom, 96);
    const char* labels[3] = {"GARP Join Time           (100-100000)", "GARP Leave Time       (100-100000)",
                             "GARP Leave All Time   (100-100000)"};
    const char* names[3] = {"GarpJoinTime", "GarpLeaveTime", "GarpLeaveAllTime"};
    // The labels' blanks aligned the ranges in the designed font; the edits
    // start clear of the widest label in the font in use.
    int labelsRight = 0;
    for (int k = 0; k < 3; ++k) {
        TLabel* label = Label(this, EditorPanel, std::string(names[k]) + "Label", labels[k], 12, 15 + 28 * k);
        labelsRight = std::max(labelsRight, label->Left() + label->Width());
    }
    const int left = std::max(210, labelsRight + 8);
    TEdit* edits[3];
    for (int k = 0; k < 3; ++k) {
        edits[k] = Edit(this, EditorPanel, names[k], left, 12 + 28 * k, 80);
        Label(this, EditorPanel, std::string(names[k]) + "Unit", "Milliseconds", left + 90, 15 + 28 * k);
    }
    GarpJoinTime = edits[0];
    GarpLeaveTime = edits[1];
    GarpLeaveAllTime = edits[2];

    LV_dot1dPortGarpEntry = ReportList(this, this, "LV_dot1dPortGarpEntry", alClient);
    Frame.ReadFinished = false;
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    LV_dot1dPortGarpEntry->OnClick = [this](TObject* s) { LV_dot1dPortGarpEntryClick(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    btn1->OnClick = [this](TObject* s) { btn1Click(s); };
}

void TGARPForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.BindSampleCounter(LV_dot1dPortGarpEntry, ST_Count);
    Frame.Guard([&] {
        FRequest = Frame.AddRequest(GARPVarDefs, MVT_FMV, 1);
        FRequest->BindListView(LV_dot1dPortGarpEntry, true);
        // A timer out of range stays typed, refused again before a write.
        FRequest->Constraint->KeepRefusedText = true;
        const std::string format = "%i{n100x100000l6}";
        FRequest->BindEdits(VarJoinTime, format, GarpJoinTime);
        FRequest->BindEdits(VarLeaveTime, format, GarpLeaveTime);
        FRequest->BindEdits(VarLeaveAllTime, format, GarpLeaveAllTime);
        Frame.ReportTo(FRequest);
        Frame.UseReadFlag(FRequest);
        FRequest->OnSetResult = Frame.WriteResultHandler();
        Frame.StartRead(FRequest);
    });
    Frame.UpdateSampleCounter();
}

void TGARPForm::RefreshBtnClick(TObject*) {
    if (!FRequest || Frame.Closing()) return;
    // Nothing while the window's own read runs; a read it does not wait for
    // (the table read again after a Set) is waited for, then read anew.
    if (!Frame.ReadFinished && !Frame.Idle()) return;
    if (!Frame.WaitIdle(FRequest, TFeatureFrame::ExchangeBoundMs(FRequest)) || Frame.Closing()) return;
    Frame.Guard([&] {
        EnableEdits();
        Frame.StartRead(FRequest);
    });
    Frame.UpdateSampleCounter();
}

void TGARPForm::LV_dot1dPortGarpEntryClick(TObject*) {
    if (!FRequest) return;
    // A click ends a running read; the rows received so far stay.
    Frame.Stop(FRequest);
    if (!Frame.WaitIdle(FRequest, TFeatureFrame::ExchangeBoundMs(FRequest)) || Frame.Closing()) return;
    Frame.ReadFinished = true;
    EnableEdits();
}

void TGARPForm::SetBtnClick(TObject*) {
    if (!FRequest || !Frame.Admit(FRequest, "", "")) return;
    if (!TypedTextsAccepted(FRequest, {GarpJoinTime, GarpLeaveTime, GarpLeaveAllTime})) return;
    TListItem* selected = LV_dot1dPortGarpEntry->Selected();
    const std::string port = selected ? selected->Caption() : std::string();
    const std::weak_ptr<void> alive = AliveToken();
    Frame.Guard([&] {
        // The request reads the table again once the agent has taken the
        // timers; until then the rows shown are the ones the Set was made on.
        Frame.Write(FRequest, TWrite::Settings().RereadOnSuccess());
        if (alive.expired() || Frame.Closing()) return;
        TListItems* items = LV_dot1dPortGarpEntry->Items();
        for (int i = 0; i < items->Count(); ++i) {
            TListItem* item = items->Item(i);
            if (item->Caption() == port) {
                LV_dot1dPortGarpEntry->SetSelected(item);
                break;
            }
            Frame.EmptyEdits({GarpJoinTime, GarpLeaveTime, GarpLeaveAllTime});
        }
    });
    if (!alive.expired() && !Frame.Closing()) Frame.UpdateSampleCounter();
}

void TGARPForm::btn1Click(TObject*) {
    Close();
}

void TGARPForm::FormClose(TObject*, TCloseAction&) {
    Frame.Close(LV_dot1dPortGarpEntry);
    FRequest = nullptr;
}

void TGARPForm::EnableEdits() {
    for (TEdit* edit : {GarpJoinTime, GarpLeaveTime, GarpLeaveAllTime})
        edit->SetEnabled(true);
}
