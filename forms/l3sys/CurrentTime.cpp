/*
 * Clock window. One request reads the capacity mask into a hidden static text, the clock into an
 * edit and the reset flag into a combo. After each read, the result handler reports any error and
 * then turns the mask into capacity names in a read-only edit. Set validates the clock text before
 * writing it, with no read afterwards. Closing closes the frame, drops the request and frees the
 * form.
 */
#include "forms/l3sys/CurrentTime.h"

#include "forms/ColumnNames.h"
#include "forms/DateAndTimeCheck.h"
#include "forms/WindowLayout.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "mibdefs/Oid_time.h"
#include "vcl/Dialogs.h"

TCurrentTimeForm* CurrentTimeForm = nullptr;

namespace {
enum { TimeCapacity, CurrentClock, ClockReset };
constexpr TColumnName Columns[] = {{TimeCapacity, "Time Capacity"},
                                   {CurrentClock, "Current Clock(Example 1992-5-26,13:30:15.0)"},
                                   {ClockReset, "Clock Reset On Reboot"}};

// Capacity mask bits and their names; they are tested in this order, which is the order of the
// joined names.
const struct {
    int64_t Bit;
    const char* Name;
} CapacityBits[] = {{0x80, "systemTime"}, {0x40, "SNTP"}, {0x20, "SummerTime"}, {0x10, "realTimeClock"}};
} // namespace

TCurrentTimeForm::TCurrentTimeForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(CurrentTimeVarDefs, Columns);
    SetName("CurrentTimeForm");
    SetCaption("Current Time");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    Shape.ValueLeft = 262;
    Shape.ValueWidth = 290;
    Shape.RowCaption("Label1", "Time Capacity");
    timecapacityEdit = Shape.RowEdit("timecapacityEdit");
    timecapacityEdit->SetEnabled(false);
    Shape.RowCaption("Label2", "Current Clock (e.g.:  2007-5-26,15:30:15.0)");
    currentclockEdit = Shape.RowEdit("currentclockEdit", 160);
    Shape.RowCaption("Label3", "Clock Reset On Reboot");
    cbxReset = Shape.RowCombo("cbxReset", 100);
    cbxReset->SetEnabled(false);
    // Placed beside the reset combo but hidden: it only holds the raw capacity value for
    // ShowTimeCapacity.
    tempText = layout::Place<TStaticText>(this, cbxReset->Parent(), "tempText", 380, cbxReset->Top(), 60, 17);
    tempText->SetVisible(false);
    // Finish returns the buttons in the order given.
    const auto buttons =
        Shape.Finish({{"GetButton", "Refresh"}, {"SetButton", "Set"}, {"CloseButton", "Close"}}, &StatusBar1);
    GetButton = buttons[0];
    SetButton = buttons[1];
    CloseButton = buttons[2];
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

void TCurrentTimeForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.Guard([&] {
        FRequest = Frame.AddRequest(CurrentTimeVarDefs, SVT_SV, 0);
        FRequest->BindStaticText(TimeCapacity, tempText);
        FRequest->BindEdits(CurrentClock, "%s{l22}", currentclockEdit);
        FRequest->BindComboBox(ClockReset, cbxReset);
        Frame.ReportTo(FRequest);
        // The end of every read, whatever its outcome, names the capacities;
        // a failed read still says so in the status line.
        FRequest->OnGetResult = [this](KvSNMPRequest2Controls* sender, const KvSNMPError* E) {
            // Only a nonzero error code is reported; a null error or code zero counts as success.
            if (E && E->Code != 0) sender->ReportGetError(E);
            ShowTimeCapacity();
        };
        FRequest->Get();
    });
}

void TCurrentTimeForm::ShowTimeCapacity() {
    Frame.Guard([&] {
        // No caption yet: the capacity edit keeps its previous text.
        if (tempText->Caption().empty()) return;
        // For example, a value of 0xC0 sets 0x80 and 0x40 and gives "systemTime,SNTP"; a value
        // with none of the four bits gives an empty text.
        const int64_t bits = HexPrefixToInt(tempText->Caption());
        std::string names;
        for (const auto& c : CapacityBits)
            if (bits & c.Bit) names += (names.empty() ? "" : ",") + std::string(c.Name);
        FCapacityText = names;
        timecapacityEdit->SetText(FCapacityText);
    });
}

void TCurrentTimeForm::GetButtonClick(TObject*) {
    // Before FormCreate or after close there is no request, and the click does nothing.
    if (!FRequest) return;
    Frame.Guard([&] { FRequest->Get(); });
}

void TCurrentTimeForm::SetButtonClick(TObject*) {
    if (!FRequest) return;
    Frame.Guard([&] {
        // An empty clock is refused first, with its own message.
        if (currentclockEdit->Text().empty()) {
            RefuseField(currentclockEdit, "The Current Edit should not be empty!");
            return;
        }
        // The library would send month 13 or 31 April as they stand.
        if (!CheckDateAndTimeText(currentclockEdit->Text())) {
            RefuseField(currentclockEdit, "The Current Clock is not a valid date and time.");
            return;
        }
        // Written without a read afterwards; Refresh shows the clock anew.
        Frame.Write(FRequest, TWrite::Settings().NoRead());
    });
}

void TCurrentTimeForm::CloseButtonClick(TObject*) {
    Close();
}

void TCurrentTimeForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close();
    FRequest = nullptr;
    // caFree frees the form once it has closed.
    Action = caFree;
}
