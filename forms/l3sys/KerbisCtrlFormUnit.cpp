/*
 * Shows and writes the Kerbis thresholds, mode and alarm state on a single-row request, with a
 * ticked box per value that enables Set. Each successful read copies the falling threshold into
 * the hidden lbFalling, which Set compares with the newly typed value to choose the write order.
 * Set validates the ticked thresholds first, then writes each ticked value as its own ordered
 * step, re-reads, and clears the ordering flag. The form must be created (FormCreate) before any
 * button works, since that binds the request.
 */
#include "forms/l3sys/KerbisCtrlFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "mibdefs/Oid_kerbis.h"
#include "vcl/Dialogs.h"

#include <optional>
#include <string>
#include <vector>

TKerbisCtrlForm* KerbisCtrlForm = nullptr;

namespace {
// Request variable indexes, in the order checked by ExpectColumns against the column names below.
enum { RisingVar, FallingVar, ModeVar, AlarmVar, CurrentVar };
constexpr TColumnName Columns[] = {{RisingVar, "Rising Threshold"},
                                   {FallingVar, "Falling Threshold"},
                                   {ModeVar, "mode"},
                                   {AlarmVar, "Alarm Administration State"},
                                   {CurrentVar, "Current Status"}};

// A whole decimal number, or nothing.
std::optional<int> DecimalOf(const std::string& text) {
    // At most nine digits, so the value cannot overflow an int: "999999999" is the largest
    // accepted.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Digits are accumulated left to right, so "045" gives 45 and "4a" gives nothing.
        value = value * 10 + (c - '0');
    }
    return value;
}
} // namespace

TKerbisCtrlForm::TKerbisCtrlForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(KerbisCtrlVarDefs, Columns);
    SetName("KerbisCtrlForm");
    SetCaption("Kerbis Control");
    SetPosition(poScreenCenter);
    SetBorderStyle(bsSingle);

    Shape.ValueLeft = 150;
    Shape.ValueWidth = 120;
    ckRising = Shape.RowBox("ckRising", "Rising Threshold");
    edtRising = Shape.RowEdit("edtRising");
    ckFalling = Shape.RowBox("ckFalling", "Falling Threshold");
    edtFalling = Shape.RowEdit("edtFalling");
    ckMode = Shape.RowBox("ckMode", "Mode");
    cbxMode = Shape.RowCombo("cbxMode");
    ckAlarm = Shape.RowBox("ckAlarm", "Alarm State");
    cbxAlarm = Shape.RowCombo("cbxAlarm");
    Shape.RowCaption("Label1", "Current State");
    cbxCurrentState = Shape.RowCombo("cbxCurrentState");
    // The current state is only shown, never written: it has no tick box.
    cbxCurrentState->SetEnabled(false);
    const auto buttons = Shape.Finish({{"btnCheckAll", "Check All"},
                                       {"btnClearCheck", "Clear Checks"},
                                       {"btnGet", "Refresh"},
                                       {"btnSet", "Set"},
                                       {"btnClose", "Close"}},
                                      &stbStatus);
    stbStatus->SetName("stbStatus");
    btnCheckAll = buttons[0];
    btnClearCheck = buttons[1];
    btnGet = buttons[2];
    btnSet = buttons[3];
    btnClose = buttons[4];
    // The label is hidden and never laid out; it only stores the last falling threshold read.
    lbFalling = layout::Label(this, this, "lbFalling", "", 0, 0);
    lbFalling->SetVisible(false);

    for (TCheckBox* box : {ckRising, ckFalling, ckMode, ckAlarm})
        box->OnClick = [this](TObject* s) { ChangeSetState(s); };
    btnCheckAll->OnClick = [this](TObject* s) { btnCheckAllClick(s); };
    btnClearCheck->OnClick = [this](TObject* s) { btnClearCheckClick(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
}

void TKerbisCtrlForm::AfterConstruction() {
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
    // The order flag starts cleared before any Set.
    Lowered = 0;
}

void TKerbisCtrlForm::FormCreate(TObject*) {
    // Set stays disabled until a box is ticked (see ChangeSetState).
    btnSet->SetEnabled(false);
    Frame.SetStatusBar(stbStatus);
    Request = Frame.AddRequest(KerbisCtrlVarDefs, SVT_SV, 0);
    Frame.Guard([&] {
        Request->BindEdits(RisingVar, "%i{n20x100l3}", edtRising);
        Request->BindEdits(FallingVar, "%i{n20x100l3}", edtFalling);
        // A ticked threshold is checked again by Set with its own words.
        NameFields(Request, {{edtRising, "Rising Threshold"}, {edtFalling, "Falling Threshold"}});
        Request->BindComboBox(ModeVar, cbxMode);
        Request->BindComboBox(AlarmVar, cbxAlarm);
        Request->BindComboBox(CurrentVar, cbxCurrentState);
        Shape.BindBox(RisingVar, ckRising);
        Shape.BindBox(FallingVar, ckFalling);
        Shape.BindBox(ModeVar, ckMode);
        Shape.BindBox(AlarmVar, ckAlarm);
        Frame.ReportTo(Request);
        // The first read also sets the lbFalling baseline that Set compares against.
        Request->Mode = 0;
        btnGetClick(nullptr);
    });
}

void TKerbisCtrlForm::btnGetClick(TObject*) {
    // A read already in flight is not stacked with a second one.
    if (TFeatureFrame::IsBusy(Request)) return;
    Frame.Guard([&] {
        // Only a read that succeeded says what the switch holds: a failed one
        // leaves the typed value in the edit.
        if (Request->Get()) lbFalling->SetCaption(edtFalling->Text());
    });
}

void TKerbisCtrlForm::ChangeSetState(TObject*) {
    // Set is enabled while any of the four boxes is ticked.
    btnSet->SetEnabled(ckRising->Checked() || ckFalling->Checked() || ckAlarm->Checked() ||
                       ckMode->Checked());
}

void TKerbisCtrlForm::btnCheckAllClick(TObject*) {
    Shape.TickEnabled();
    // Ticking or clearing the boxes in code does not run their click handlers, so the Set state is
    // recomputed here.
    ChangeSetState(nullptr);
}

void TKerbisCtrlForm::btnClearCheckClick(TObject*) {
    Shape.UntickAll();
    ChangeSetState(nullptr);
}

bool TKerbisCtrlForm::ValidateKerbisThresholds() {
    const struct {
        TCheckBox* Box;
        TEdit* Edit;
        const char* Refusal;
    } rows[] = {{ckRising, edtRising, "Rising Threshold should between 20-100"},
                {ckFalling, edtFalling, "Falling Threshold should between 20-100"}};
    for (const auto& row : rows) {
        // Unticked rows are not written, so their text is not checked.
        if (!row.Box->Checked()) continue;
        // Non-numeric or empty text becomes -1 and fails the range; e.g. "15" and "abc" are both
        // refused.
        const int value = DecimalOf(row.Edit->Text()).value_or(-1);
        if (value < 20 || value > 100) {
            // The first failing row stops the check, so a bad rising value is reported before a
            // bad falling one.
            ShowMessage(row.Refusal);
            return false;
        }
    }
    return true;
}

void TKerbisCtrlForm::SendCheckedOneByOne() {
    std::vector<std::vector<int>> steps;
    const auto add = [&](TCheckBox* box, int var) {
        if (box->Checked()) steps.push_back({var});
    };
    // Example: all four ticked with Lowered set gives steps {Falling}, {Rising}, {Mode}, {Alarm};
    // mode and alarm always come last.
    if (Lowered) {
        add(ckFalling, FallingVar);
        add(ckRising, RisingVar);
    } else {
        add(ckRising, RisingVar);
        add(ckFalling, FallingVar);
    }
    add(ckMode, ModeVar);
    add(ckAlarm, AlarmVar);
    // A refused step ends the sequence; the library has reported it.
    Frame.Guard([&] { Frame.Write(Request, TWrite::Ordered(steps)); });
}

void TKerbisCtrlForm::btnSetClick(TObject*) {
    // Validation passes only if each ticked threshold is a number from 20 to 100, so the falling
    // text parsed below is numeric whenever its box is ticked.
    if (Frame.Closing() || !ValidateKerbisThresholds()) return;
    if (TFeatureFrame::IsBusy(Request)) return;
    // With no successful read yet there is nothing to compare with: Rising
    // goes first then.
    const std::optional<int> lastFalling = DecimalOf(lbFalling->Caption());
    // Example: last read falling 60, new falling 40, both boxes ticked: 40 < 60 sets Lowered and
    // falling goes first; a new value of 70 keeps rising first.
    if (ckRising->Checked() && ckFalling->Checked() && lastFalling &&
        DecimalOf(edtFalling->Text()).value_or(-1) < *lastFalling)
        Lowered = 1;
    SendCheckedOneByOne();
    // The re-read refreshes the fields and the lbFalling baseline before the flag is cleared.
    btnGetClick(nullptr);
    Lowered = 0;
}

void TKerbisCtrlForm::btnCloseClick(TObject*) {
    Close();
}

void TKerbisCtrlForm::FormCloseQuery(TObject*, bool&) {
    // CanClose is left as given; only the frame is shut down.
    Frame.Close();
}
