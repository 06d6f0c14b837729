/*
 * Shows time-range rows read over SNMP through one request bound to the list view and the edits,
 * and writes new, changed or removed rows back through the same request. The seven day boxes are
 * what the user edits; the hidden week-days edit only carries their joined text for the binding,
 * packed by WeekDaysToText before each add or edit check and unpacked by TextToWeekDays when a row
 * is clicked. Add sets the status to create, Edit writes the current settings, and Delete sets the
 * status to destroy and writes. FRequest exists from FormCreate until FormClose, and the get and
 * write handlers return early while it is null.
 */
#include "forms/l3sys/TimeRangeFormUnit.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/FormScaling.h"
#include "mibdefs/Oid_timerange.h"
#include "vcl/Dialogs.h"

TTimeRangeForm* TimeRangeForm = nullptr;

using namespace layout;

namespace {
// These indices are the variable numbers given to BindEdits and SelectStatusValue and paired with
// titles in Columns, so their order must follow the columns of TimeRangeVarDefs that ExpectColumns
// is given with them.
enum { NameVar, WeekDaysVar, StartVar, EndVar, StatusVar };
constexpr TColumnName Columns[] = {{NameVar, "Name"},
                                   {WeekDaysVar, "Week Days"},
                                   {StartVar, "Start Time"},
                                   {EndVar, "End Time"},
                                   {StatusVar, "Row Status"}};
// Index i belongs to CheckBox(i+1) and DayCaptions[i]; the short names are what the week-days text
// holds, both when written and when searched on reading back.
const char* const DayNames[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const DayCaptions[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                    "Friday", "Saturday", "Sunday"};
// Only the write paths pass this to Frame.Admit; Refresh passes empty texts.
const char* const Refusal = "Get data not complete";
} // namespace

TTimeRangeForm::TTimeRangeForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(TimeRangeVarDefs, Columns);
    SetName("TimeRangeForm");
    SetCaption("Time Range");
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    SetClientWidth(560);
    SetClientHeight(404);

    // Positions are in design pixels; ScaleDesignedForm at the end of the constructor scales the
    // finished form.
    ListView1 = ReportList(this, this, "ListView1", 8, 8, 440, 190);
    layout::Label(this, this, "Label1", "Name", 8, 213);
    edtName = Edit(this, this, "edtName", 60, 210, 150);
    edtweekdays = Edit(this, this, "edtweekdays", 230, 210, 100);
    // The edit and its label stay hidden: the user picks days with the boxes, and the edit only
    // holds their joined text for the binding.
    edtweekdays->SetVisible(false);
    layout::Label(this, this, "Label2", "Week Days(Example Mon,Thu)", 230, 194)->SetVisible(false);
    cbxStatus = Combo(this, this, "cbxStatus", 340, 210, 100);
    // The status is never chosen by hand; Add and Delete set it in code with SelectStatusValue.
    cbxStatus->SetVisible(false);
    layout::Label(this, this, "Label3", "Status", 340, 194)->SetVisible(false);

    auto* days = layout::Place<TGroupBox>(this, this, "GroupBox1", 8, 240, 440, 70);
    days->SetCaption("Weekdays");
    TCheckBox** boxes[8] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4,
                            &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8};
    // Four boxes per row, 105 pixels apart: i = 5 (Saturday) gives x = 12 + 1 * 105 = 117 and y =
    // 20 + 1 * 24 = 44, so Friday to Sunday fill the first three slots of the second row.
    for (int i = 0; i < 7; ++i)
        *boxes[i] = Box(this, days, "CheckBox" + std::to_string(i + 1), DayCaptions[i], 12 + (i % 4) * 105,
                        20 + (i / 4) * 24, 100);
    // CheckBox8 takes the free fourth slot of the second row; it stays hidden and none of the day
    // loops read or set it.
    CheckBox8 = Box(this, days, "CheckBox8", "None", 327, 44, 100);
    CheckBox8->SetVisible(false);

    auto* daily = layout::Place<TGroupBox>(this, this, "GroupBox2", 8, 316, 440, 62);
    daily->SetCaption("Daily");
    layout::Label(this, daily, "Label4", "Start Time", 12, 19);
    edtStart = Edit(this, daily, "edtStart", 80, 16, 90);
    layout::Label(this, daily, "Label5", "(Time hh:mm:ss )", 180, 19);
    layout::Label(this, daily, "Label6", "End Time", 12, 41);
    edtEnd = Edit(this, daily, "edtEnd", 80, 38, 90);
    layout::Label(this, daily, "Label7", "(Time hh:mm:ss )", 180, 41);

    btnGet = layout::Button(this, this, "btnGet", "Refresh", 465, 8);
    btnSet = layout::Button(this, this, "btnSet", "Edit", 465, 38);
    btnAdd = layout::Button(this, this, "btnAdd", "Add", 465, 68);
    btnDelete = layout::Button(this, this, "btnDelete", "Delete", 465, 98);
    btnStop = layout::Button(this, this, "btnStop", "Stop", 465, 128);
    btnClose = layout::Button(this, this, "btnClose", "Close", 465, 158);
    StaticText1 = SampleCounter(this, this, "StaticText1Label", "StaticText1", 465, 515, 190);
    StatusBar1 = layout::StatusBar(this, this);
    StatusBar1->Panels()->Items(0)->SetWidth(560);
    Frame.ReadFinished = false;
    ScaleDesignedForm(this);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
}

// Set and Delete stay disabled until a row is clicked. The edits and list view are bound before
// StartRead, so the first read fills them, and the sample counter is updated only once the read
// has run.
void TTimeRangeForm::FormCreate(TObject*) {
    Frame.SetStatusBar(StatusBar1);
    Frame.RefuseCloseWhileReading = true;
    Frame.BindSampleCounter(ListView1, StaticText1);
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    Frame.Guard([&] {
        FRequest = Frame.AddRequest(TimeRangeVarDefs, MVT_UMV, 1);
        FRequest->BindListView(ListView1, true);
        FRequest->BindEdits(NameVar, "%s", edtName);
        FRequest->BindEdits(WeekDaysVar, "%s", edtweekdays);
        FRequest->BindEdits(StartVar, "%s", edtStart);
        FRequest->BindEdits(EndVar, "%s", edtEnd);
        FRequest->BindComboBox(StatusVar, cbxStatus);
        Frame.ReportTo(FRequest);
        Frame.UseReadFlag(FRequest);
        Frame.StartRead(FRequest);
        // The read has made the columns: room for the day names.
        if (ListView1->Columns()->Count() > 1) ListView1->Columns()->Items(1)->SetWidth(150);
    });
    Frame.UpdateSampleCounter();
}

// Joins the checked days in week order with commas: Monday and Thursday give "Mon,Thu"; no box
// checked gives an empty text, which CheckFields refuses.
void TTimeRangeForm::WeekDaysToText() {
    const TCheckBox* boxes[7] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7};
    std::string text;
    for (int i = 0; i < 7; ++i)
        if (boxes[i]->Checked()) text += (text.empty() ? "" : ",") + std::string(DayNames[i]);
    edtweekdays->SetText(text);
}

// Each box is set by a substring search, so order and separators do not matter: "Thu,Mon" checks
// Monday and Thursday, and a text naming no day clears every box.
void TTimeRangeForm::TextToWeekDays() {
    TCheckBox* boxes[7] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7};
    const std::string text = edtweekdays->Text();
    for (int i = 0; i < 7; ++i)
        boxes[i]->SetChecked(text.find(DayNames[i]) != std::string::npos);
}

// Returns to the new-row state: name and status are enabled again, since ListView1Click locks them
// for a selected row, and every field and day box is emptied.
void TTimeRangeForm::ClearTimeRangeInputs() {
    cbxStatus->SetEnabled(true);
    cbxStatus->SetItemIndex(-1);
    for (TEdit* edit : {edtStart, edtEnd, edtName, edtweekdays})
        edit->SetText("");
    edtName->SetEnabled(true);
    for (TCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7})
        box->SetChecked(false);
}

// Admit is given empty refusal texts here; the inputs are cleared after the read is started, so no
// values from an earlier selection stay in the fields.
void TTimeRangeForm::btnGetClick(TObject*) {
    if (!FRequest || !Frame.Admit(FRequest, "", "")) return;
    Frame.Guard([&] { Frame.StartRead(FRequest); });
    ClearTimeRangeInputs();
}

// Edit and Delete pass true and need a selected row; Add passes false. Any refusal ends the write
// before anything is sent.
bool TTimeRangeForm::AdmitWrite(bool needsRow) {
    if (!FRequest) return false;
    if (needsRow && !ListView1->Selected()) return false;
    return Frame.Admit(FRequest, Refusal);
}

// Fills the week-days edit from the boxes first, so this check is also what puts the chosen days
// into the bound edit before a write. It stops at the first empty field with a message; the time
// texts are only checked for being empty.
bool TTimeRangeForm::CheckFields() {
    WeekDaysToText();
    if (edtweekdays->Text().empty()) {
        ShowMessage("Please input the weekdays");
        return false;
    }
    if (edtStart->Text().empty()) {
        ShowMessage("Please select the daily start time");
        return false;
    }
    if (edtEnd->Text().empty()) {
        ShowMessage("Please select the daily end time");
        return false;
    }
    return true;
}

// The create status is chosen first, inside Guard; if that Guard fails, or a field is missing,
// nothing is written.
void TTimeRangeForm::btnAddClick(TObject*) {
    if (!AdmitWrite(false)) return;
    if (!Frame.Guard(
            [&] { SelectStatusValue(FRequest, StatusVar, cbxStatus, kCreateAndGoDestroy.Create); }) ||
        !CheckFields())
        return;
    Frame.Guard([&] { Frame.Write(FRequest, TWrite::Create(StatusVar, cbxStatus)); });
}

// Puts the buttons and inputs back as they are with no row selected.
void TTimeRangeForm::AfterRowWrite() {
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
    ClearTimeRangeInputs();
}

void TTimeRangeForm::btnSetClick(TObject*) {
    if (!AdmitWrite(true) || !CheckFields()) return;
    Frame.Guard([&] { Frame.Write(FRequest, TWrite::Settings()); });
    // The buttons and inputs are only reset while the frame is not closing the window.
    if (!Frame.Closing()) AfterRowWrite();
}

void TTimeRangeForm::btnDeleteClick(TObject*) {
    if (!AdmitWrite(true)) return;
    // The days and times go along with destroy as the fields hold them.
    Frame.Guard([&] {
        // Both steps share one Guard, so if choosing the destroy status throws, the write is not
        // reached.
        SelectStatusValue(FRequest, StatusVar, cbxStatus, kCreateAndGoDestroy.Destroy);
        Frame.Write(FRequest, TWrite::Settings());
    });
    if (Frame.Closing()) return;
    // A row was removed, so the shown count is refreshed before the inputs are reset.
    Frame.UpdateSampleCounter();
    AfterRowWrite();
}

void TTimeRangeForm::btnStopClick(TObject*) {
    Frame.Stop(FRequest);
}

void TTimeRangeForm::btnCloseClick(TObject*) {
    Close();
}

// A selected row locks the name and status, which identify the row, and unpacks the week-days text
// that the binding filled into the day boxes; clicking empty space clears the inputs instead.
void TTimeRangeForm::ListView1Click(TObject*) {
    const bool selected = ListView1->Selected() != nullptr;
    btnSet->SetEnabled(selected);
    btnDelete->SetEnabled(selected);
    if (selected) {
        edtName->SetEnabled(false);
        cbxStatus->SetEnabled(false);
        TextToWeekDays();
    } else {
        ClearTimeRangeInputs();
    }
}

// While a read runs, Frame can refuse to close, since FormCreate sets RefuseCloseWhileReading.
void TTimeRangeForm::FormCloseQuery(TObject*, bool& CanClose) {
    CanClose = Frame.CloseQuery();
}

// The request pointer is cleared after Frame.Close, so handlers that test FRequest do nothing from
// here on; caFree frees the form when it closes.
void TTimeRangeForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close(ListView1);
    FRequest = nullptr;
    Action = caFree;
}
