/*
 * Reads and writes the log save method and interval on a single-row request bound to a combo and
 * an edit. The interval edit is enabled only while the time-interval method is chosen, and that
 * choice also decides whether the interval is written. Each Set runs a write that re-reads on
 * success, then a further refresh. Closing the window drops the request pointer, so later handlers
 * do nothing.
 */
#include "forms/l3sys/LogSaveControlSetting.h"

#include "forms/ColumnNames.h"
#include "gui/FieldRefusal.h"
#include "mibdefs/Oid_systemlogunit.h"
#include "vcl/Dialogs.h"

TLogSaveControlForm* LogSaveControlForm = nullptr;

namespace {
enum { Method, TimeInterval };
constexpr TColumnName Columns[] = {{Method, "Method"}, {TimeInterval, "Time Interval"}};
// Combo item index of the time-interval method.
enum { TimeIntervalItem = 0 };
} // namespace

TLogSaveControlForm::TLogSaveControlForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(LogSaveControlVarDefs, Columns);
    SetName("LogSaveControlForm");
    SetCaption("Log Save Control");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    Shape.ValueLeft = 150;
    Shape.ValueWidth = 130;
    Shape.RowCaption("Label1", "Log Save Method");
    cbxLogSaveMethod = Shape.RowCombo("cbxLogSaveMethod");
    Shape.RowCaption("Label2", "Log Save Time Interval");
    EdLogSavetimeInterval = Shape.RowEdit("EdLogSavetimeInterval");
    // No Close button: the window's own close box closes it.
    const auto buttons = Shape.Finish({{"btnRefresh", "Refresh"}, {"btnSet", "Set"}}, &StatusBar1);
    btnRefresh = buttons[0];
    btnSet = buttons[1];

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    btnRefresh->OnClick = [this](TObject* s) { btnRefreshClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    cbxLogSaveMethod->OnChange = [this](TObject* s) { cbxLogSaveMethodChange(s); };
}

void TLogSaveControlForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.Guard([&] {
        FRequest = Frame.AddRequest(LogSaveControlVarDefs, SVT_SV, 0);
        FRequest->BindComboBox(Method, cbxLogSaveMethod);
        FRequest->BindEdits(TimeInterval, "%i{n1x65535l5a}", EdLogSavetimeInterval);
        NameFields(FRequest, {{EdLogSavetimeInterval, "Log Save Time Interval"}});
        Frame.ReportTo(FRequest);
        FRequest->Mode = 0;
        FRequest->Get();
    });
    // Run after the read so the interval edit's state follows the method just read.
    cbxLogSaveMethodChange(nullptr);
}

void TLogSaveControlForm::cbxLogSaveMethodChange(TObject*) {
    // Example: the method at item 0 enables the interval; any other item, or none, disables it.
    EdLogSavetimeInterval->SetEnabled(cbxLogSaveMethod->ItemIndex() == TimeIntervalItem);
}

void TLogSaveControlForm::btnRefreshClick(TObject*) {
    // A busy request skips the read, but the edit's enabled state is still brought up to date.
    if (FRequest && !FRequest->Busy) Frame.Guard([&] { FRequest->Get(); });
    cbxLogSaveMethodChange(nullptr);
}

void TLogSaveControlForm::btnSetClick(TObject* Sender) {
    if (!FRequest || FRequest->Busy) return;
    // An interval out of range stays typed for the user to correct: no read over it.
    if (cbxLogSaveMethod->ItemIndex() == TimeIntervalItem &&
        !RecheckFields(FRequest, {EdLogSavetimeInterval}))
        return;
    Frame.Guard([&] {
        // No method chosen (-1) is refused before anything is written.
        if (cbxLogSaveMethod->ItemIndex() < 0) {
            RefuseField(cbxLogSaveMethod, "You should choose Log Save Method.");
            return;
        }
        // The interval belongs to the time-interval method alone.
        const bool interval = cbxLogSaveMethod->ItemIndex() == TimeIntervalItem;
        Frame.Write(FRequest, TWrite::Settings()
                                  .LeaveOut(interval ? std::vector<int>{} : std::vector<int>{TimeInterval})
                                  .RereadOnSuccess());
    });
    // Reads again and re-evaluates the interval edit, even when the write was refused.
    btnRefreshClick(Sender);
}

void TLogSaveControlForm::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = true;
    Frame.Close();
    // Cleared so Refresh and Set return early once the frame is closed.
    FRequest = nullptr;
}
