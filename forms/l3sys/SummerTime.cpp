/*
 * Edits the switch's summer-time settings in a generic SNMP editor panel: a state, an offset, and
 * a start and end row for each of the repeating and annual rules. The request, the editor and four
 * control lists are file-wide globals created by the constructor; BuildCompositeRows replaces each
 * rule row's edit with a panel of combo boxes and edits, each bound to a part of the value.
 * Reading takes two steps, the state first and then the offset with the pair of rows that state
 * uses; ShowStateRows shows only that pair. The set button's own handler is kept and runs inside
 * SetSummerTime after validation, as the send of an ordered write with the state first. FormClose
 * nulls the request, and both the read and the set check for that first.
 */
#include "forms/l3sys/SummerTime.h"

#include "forms/ColumnNames.h"
#include "forms/WindowLayout.h"
#include "gui/AccessMarkGuard.h"
#include "mibdefs/Oid_time.h"
#include "mibdefs/SummerTime.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"

#include <charconv>

// Null outside the form's lifetime: set in the constructor and cleared by FormClose and the
// destructor.
KvSNMPRequest2Edits* SummerTimeRequest = nullptr;
TSNMPEditorPanel* SummerTimeEditor = nullptr;
// One list per rule row, indexed by row - RepeatStartRow: item 0 is the carrier panel, followed by
// the row's fields in the order Field numbers them.
TCtrlsList* SummerTimeCtrlsLists[4] = {};

namespace {
// These numbers index both the editor's rows and the request's variables; ReadSummerTime and
// SetSummerTime use one number for both.
enum { StateRow, OffsetRow, RepeatStartRow, RepeatEndRow, AnnualStartRow, AnnualEndRow };
constexpr TColumnName Columns[] = {{StateRow, "State"},
                                   {OffsetRow, "Offset"},
                                   {RepeatStartRow, "Repeat Start"},
                                   {RepeatEndRow, "Repeat End"},
                                   {AnnualStartRow, "Annual Start"},
                                   {AnnualEndRow, "Annual End"}};
// Item indices of the state combo, used only by ValidateSummerTime; the read, the layout and the
// set compare the texts "repeating" and "annual" instead.
enum { DisabledItem, RepeatingItem, AnnualItem };
const int ValueWidth = 240;

// The text as a decimal number, -1 when it is none.
int DecimalOrMinusOne(const std::string& text) {
    int value = -1;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Example: "45" gives 45; "4x", "", and a number too large for int give -1, while "-7" is
    // parsed by from_chars and gives -7.
    return error == std::errc() && at == end && !text.empty() ? value : -1;
}

// As above, but keeps a typed negative number (a minus sign is allowed by
// the edit): it must fail the range check, not read as "none".
int DecimalOrMinusOneSigned(const std::string& text) {
    if (!text.empty() && text[0] == '-') {
        const int v = DecimalOrMinusOne(text.substr(1));
        // Example: "-3" gives -3 - 1 = -4, while "-0", a lone "-" and "--3" give -1; any text
        // starting with a minus sign gives a negative result.
        return v < 0 ? -1 : -v - 1;
    }
    return DecimalOrMinusOne(text);
}

std::string TextOf(TControl* control) {
    // Returns the text of an edit or combo box; any other control counts as empty.
    if (auto* edit = dynamic_cast<TEdit*>(control)) return edit->Text();
    if (auto* combo = dynamic_cast<TComboBox*>(control)) return combo->Text();
    return std::string();
}
} // namespace

TSummerTimeForm::TSummerTimeForm(TComponent* AOwner) : TForm(AOwner) {
    ExpectColumns(SummerTimeVarDefs, Columns);
    // The editor panel sizes the window: no scaling of its own.
    SetName("SummerTimeForm");
    SetCaption("Summer Time");
    // Created before BuildCompositeRows fills them; the destructor deletes them.
    for (TCtrlsList*& list : SummerTimeCtrlsLists)
        list = new TCtrlsList;
    SummerTimeRequest = Frame.AddRequest(SummerTimeVarDefs, SVT_SV, 0);
    SummerTimeRequest->Mode = 0;
    SummerTimeEditor = new TSNMPEditorPanel(this, SummerTimeRequest);
    SummerTimeEditor->SetParent(this);
    SummerTimeEditor->FitHostForm(this);
    SummerTimeEditor->SetEditWidth(ValueWidth);
    SummerTimeEditor->SetVarFormat(OffsetRow, "%i{n30x120l3}");
    BuildCompositeRows();

    TCtrlBtnPanel* buttons = SummerTimeEditor->BtnPanel;
    buttons->RefreshBtn->OnClick = [this](TObject* s) { ReadSummerTime(s); };
    // The set button's original handler is kept: SetSummerTime validates first and then calls it
    // to do the send.
    FSavedSetChecked = buttons->SetCheckedBtn->OnClick;
    buttons->SetCheckedBtn->OnClick = [this](TObject* s) { SetSummerTime(s); };
    StateCombo()->OnChange = [this](TObject* s) { StateComboChange(s); };

    TEditsPanel* editor = SummerTimeEditor->Editor;
    SetClientWidth(SummerTimeEditor->Width());
    SetClientHeight(SummerTimeEditor->Height());
    // The state row shows "repeating" before the first layout, so ShowStateRows lays out the
    // repeating pair and hides the annual one.
    editor->SetRowText(StateRow, "repeating");
    ShowStateRows();
    editor->ArrangeRows(2, true);
    SummerTimeEditor->SetContent(editor);
    SetClientWidth(SummerTimeEditor->Width());
    SetClientHeight(SummerTimeEditor->Height());
    SummerTimeEditor->SetAlign(alClient);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

TSummerTimeForm::~TSummerTimeForm() {
    for (TCtrlsList*& list : SummerTimeCtrlsLists) {
        delete list;
        list = nullptr;
    }
    SummerTimeRequest = nullptr;
    SummerTimeEditor = nullptr;
}

void TSummerTimeForm::BuildCompositeRows() {
    TEditsPanel* editor = SummerTimeEditor->Editor;
    // Rows 2 to 5, the four rule rows, each become a composite.
    for (int row = RepeatStartRow; row <= AnnualEndRow; ++row) {
        UISnmpVar& r = editor->Rows[size_t(row)];
        // The row's single binding is dropped; its parts are bound one by one below.
        SummerTimeRequest->Unbind(row);
        TControl* edit = r.ValueCtrl;
        // The carrier takes the edit's parent, place and size, and replaces it as the row's value
        // control before the edit is deleted, so the row never points at a freed control.
        auto* carrier = layout::Place<TPanel>(this, edit->Parent(), "", edit->Left(), edit->Top(),
                                              edit->Width(), edit->Height());
        carrier->SetBevelOuter(bvNone);
        TCtrlsList* list = SummerTimeCtrlsLists[row - RepeatStartRow];
        // Added first, so it is item 0 and Field(row, k) is item k + 1.
        list->Add(carrier);
        r.Kind = 5;
        carrier->SetEnabled(edit->Enabled());
        r.ValueCtrl = carrier;
        delete edit;

        const int w = carrier->Width();
        const int h = carrier->Height();
        // combo and edit8 place one part across the carrier's height and bind it to the row at the
        // given offset; the order of calls below is the order Field numbers the parts.
        const auto combo = [&](int left, int width, KvOptionList* options, int offset, int syntax) {
            auto* c = layout::Place<TComboBox>(this, carrier, "", left, 0, width, h);
            c->SetStyle(csDropDownList);
            SummerTimeRequest->BindComboBoxPart(row, offset, syntax, options, c);
            list->Add(c);
            return c;
        };
        const auto edit8 = [&](int left, int width, const char* hint, int offset) {
            auto* e = layout::Place<TEdit>(this, carrier, "", left, 0, width, h);
            e->SetHint(hint);
            e->SetShowHint(true);
            SummerTimeRequest->BindEditsPart(row, offset, uint8, nullptr, "%i", e);
            list->Add(e);
            return e;
        };
        TEdit* hour;
        if (row <= RepeatEndRow) {
            // Five equal parts: for a 240-wide carrier step is 48, so the hour edit starts at 148
            // and is 44 wide. Field order is month, week of month, weekday, hour, minute, while
            // the bound offsets run 3, 0, 1, 4, 5.
            const int step = w / 5;
            combo(0, step, &MonthOptions, 3, uint8);
            combo(step, step, &WeekOfMonthOptions, 0, uint8);
            combo(2 * step, step, &WeekDayOptions, 1, uint16);
            hour = edit8(3 * step + 4, step - 4, "Hour", 4);
            edit8(4 * step + 4, step - 4, "Minute", 5);
        } else {
            // Four parts: step is 60 for a 240-wide carrier, and Field order is day, month, hour,
            // minute.
            const int step = w / 4;
            edit8(0, step - 4, "Day", 0);
            combo(step, step - 4, &MonthOptions, 1, uint8);
            hour = edit8(2 * step + 4, step - 4, "Hour", 2);
            edit8(3 * step + 4, step - 4, "Minute", 3);
        }
        // The colon sits at the hour edit's right edge, in the 4-pixel gap before the minute edit;
        // it is not in the list, so Field numbering is unchanged.
        auto* colon = layout::Label(this, carrier, "", ":", hour->Left() + hour->Width(), 2);
        colon->Font()->SetStyle(fsBold);
    }
}

TComboBox* TSummerTimeForm::StateCombo() const {
    // This cast assumes the state row's value control is a combo box.
    return static_cast<TComboBox*>(SummerTimeEditor->Editor->Rows[StateRow].ValueCtrl);
}

TControl* TSummerTimeForm::Field(int row, int k) const {
    // Example: Field(AnnualStartRow, 1) is item 2 of list 2, the annual start month.
    return static_cast<TControl*>(SummerTimeCtrlsLists[row - RepeatStartRow]->Items(k + 1));
}

bool TSummerTimeForm::RowTicked(int row) const {
    return SummerTimeEditor->Editor->Rows[size_t(row)].CheckBox->Checked();
}

void TSummerTimeForm::FormActivate(TObject* Sender) {
    // Each activation reads again.
    ReadSummerTime(Sender);
}

void TSummerTimeForm::ReadSummerTime(TObject*) {
    if (!SummerTimeRequest) return;
    KvSNMPVarList& list = SummerTimeRequest->Request.VarList;
    // valid(i, false) sets the invalid flag on variable i for the next Get, and valid(i, true)
    // clears it.
    const auto valid = [&](int i, bool v) {
        if (v)
            list.GetVar(i)->Access &= ~uint32_t(invalid);
        else
            list.GetVar(i)->Access |= invalid;
    };
    // The rows that matter depend on the state: read it first.
    valid(StateRow, true);
    for (int i = OffsetRow; i <= AnnualEndRow; ++i)
        valid(i, false);
    try {
        // A failed read shows its message on the status line instead of ending the method.
        SummerTimeRequest->Get();
    } catch (const Exception& e) {
        SummerTimeRequest->ShowStatus(e.Message);
    }
    // Checked again after the first Get, since FormClose may have nulled the request by then.
    if (!SummerTimeRequest) return;
    // Shows the pair for the state just read before the second Get fills it.
    ShowStateRows();
    valid(OffsetRow, true);
    const std::string state = StateCombo()->Text();
    // Example: state "annual" reads the offset and both annual rows, while "disabled" reads the
    // state again and the offset only.
    valid(RepeatStartRow, state == "repeating");
    valid(RepeatEndRow, state == "repeating");
    valid(AnnualStartRow, state == "annual");
    valid(AnnualEndRow, state == "annual");
    try {
        SummerTimeRequest->Get();
    } catch (const Exception& e) {
        SummerTimeRequest->ShowStatus(e.Message);
    }
}

void TSummerTimeForm::ShowStateRows() {
    TEditsPanel* editor = SummerTimeEditor->Editor;
    const std::string state = StateCombo()->Text();
    const bool repeating = state == "repeating";
    const bool annual = state == "annual";
    for (int row = RepeatStartRow; row <= AnnualEndRow; ++row) {
        // Rows 2 and 3 follow "repeating" and rows 4 and 5 "annual"; any other state text hides
        // all four.
        const bool shown = row <= RepeatEndRow ? repeating : annual;
        if (shown) {
            editor->ShowRow(row);
        } else {
            editor->HideRow(row);
            // Hidden rows are also unticked, so SetSummerTime leaves them out.
            editor->UncheckRow(row);
        }
    }
    editor->ArrangeRows(2, false);
}

void TSummerTimeForm::StateComboChange(TObject*) {
    ShowStateRows();
}

void TSummerTimeForm::MarkCompositeEmpty(TCtrlsList* list) {
    // The carrier's caption stands for the row's text. Example: an empty hour gives "", and all
    // parts filled give "-"; item 0, the carrier itself, is skipped.
    bool empty = false;
    for (int k = 1; k < list->Count(); ++k)
        if (TextOf(static_cast<TControl*>(list->Items(k))).empty()) empty = true;
    static_cast<TPanel*>(list->Items(0))->SetCaption(empty ? "" : "-");
}

bool TSummerTimeForm::ValidateSummerTimeOffset() {
    TEditsPanel* editor = SummerTimeEditor->Editor;
    const std::string text = editor->GetRowText(OffsetRow);
    // An unticked or empty offset is not checked here.
    if (!RowTicked(OffsetRow) || text.empty()) return true;
    const int offset = DecimalOrMinusOne(text);
    // Example: 90 passes, while 45, 150 and unreadable text (-1) fail.
    if (offset >= 30 && offset <= 120 && offset % 30 == 0) return true;
    ShowMessage("Summer Time Offset must choose from {30, 60, 90, 120}.");
    return false;
}

// Returns 0 when valid, -1 for a part that is unset or unreadable, -2 for an hour above 23 or a
// minute above 59, and -3 for the same month at both ends.
int TSummerTimeForm::ValidateRepeatingDates() {
    const bool start = RowTicked(RepeatStartRow);
    const bool end = RowTicked(RepeatEndRow);
    if (!start && !end) return 0;
    for (int row : {RepeatStartRow, RepeatEndRow}) {
        if (!RowTicked(row)) continue;
        for (int k = 0; k < 3; ++k)
            if (static_cast<TComboBox*>(Field(row, k))->ItemIndex() < 0) return -1;
        const int hour = DecimalOrMinusOneSigned(static_cast<TEdit*>(Field(row, 3))->Text());
        const int minute = DecimalOrMinusOneSigned(static_cast<TEdit*>(Field(row, 4))->Text());
        if (hour < 0 || minute < 0) return -1;
        if (hour > 23 || minute > 59) return -2;
    }
    // Across the year end (October to March) is a valid rule; only the same
    // month at both ends is not.
    if (start && end &&
        static_cast<TComboBox*>(Field(RepeatStartRow, 0))->ItemIndex() ==
            static_cast<TComboBox*>(Field(RepeatEndRow, 0))->ItemIndex())
        return -3;
    return 0;
}

bool TSummerTimeForm::DayFitsMonth(int day, int monthIndex) {
    // Index 1 allows 29 days and indices 3, 5, 8 and 10 allow 30; every other index allows 31.
    // Example: day 31 at index 3 gives 31 > 30, so false, while day 29 at index 1 passes because
    // no year is checked.
    int length = 31;
    if (monthIndex == 1)
        length = 29;
    else if (monthIndex == 3 || monthIndex == 5 || monthIndex == 8 || monthIndex == 10)
        length = 30;
    return day <= length;
}

// Returns 0, or -1 for a missing part, -2 for a day outside the month, -3 for a bad hour or
// minute, and -4 for the same month at both ends.
int TSummerTimeForm::ValidateAnnualDates() {
    const bool start = RowTicked(AnnualStartRow);
    const bool end = RowTicked(AnnualEndRow);
    if (!start && !end) return 0;
    for (int row : {AnnualStartRow, AnnualEndRow}) {
        if (!RowTicked(row)) continue;
        const int day = DecimalOrMinusOneSigned(static_cast<TEdit*>(Field(row, 0))->Text());
        const int month = static_cast<TComboBox*>(Field(row, 1))->ItemIndex();
        const int hour = DecimalOrMinusOneSigned(static_cast<TEdit*>(Field(row, 2))->Text());
        const int minute = DecimalOrMinusOneSigned(static_cast<TEdit*>(Field(row, 3))->Text());
        if (day < 0 || hour < 0 || minute < 0 || month < 0) return -1;
        // There is no day 0 of a month.
        if (day == 0 || !DayFitsMonth(day, month)) return -2;
        if (hour > 23 || minute > 59) return -3;
    }
    if (start && end &&
        static_cast<TComboBox*>(Field(AnnualStartRow, 1))->ItemIndex() ==
            static_cast<TComboBox*>(Field(AnnualEndRow, 1))->ItemIndex())
        return -4;
    return 0;
}

bool TSummerTimeForm::ValidateSummerTime() {
    TComboBox* state = StateCombo();
    // A state must be chosen only when its row is ticked.
    if (RowTicked(StateRow) && state->ItemIndex() < 0) {
        ShowMessage("Please choose Summer Time Status.");
        return false;
    }
    if (!ValidateSummerTimeOffset()) return false;
    int result = 0;
    // With the state row unticked and no item chosen the index is -1, and the default case returns
    // false with no message.
    switch (state->ItemIndex()) {
    // The disabled state needs no date check.
    case DisabledItem:
        return true;
    case RepeatingItem:
        result = ValidateRepeatingDates();
        break;
    case AnnualItem:
        result = ValidateAnnualDates();
        break;
    default:
        return false;
    }
    if (result == 0) return true;
    // The same-month code is -3 for the repeating pair and -4 for the annual pair; every other
    // nonzero code is reported as a time error.
    if ((state->ItemIndex() == RepeatingItem && result == -3) ||
        (state->ItemIndex() == AnnualItem && result == -4))
        ShowMessage("From month and To month should not be the same.");
    else
        ShowMessage("Time error.");
    return false;
}

void TSummerTimeForm::SetSummerTime(TObject* Sender) {
    if (!SummerTimeRequest || !ValidateSummerTime()) return;
    // Each carrier's caption is set from its parts before the write looks at the rows.
    for (TCtrlsList* list : SummerTimeCtrlsLists)
        MarkCompositeEmpty(list);
    TEditsPanel* editor = SummerTimeEditor->Editor;
    KvSNMPRequest2Edits* request = SummerTimeRequest;
    const std::string state = StateCombo()->Text();
    // The second step is the offset plus the pair the state text selects; for any other state it
    // is the offset alone.
    std::vector<int> second{OffsetRow};
    if (state == "repeating") second.insert(second.end(), {RepeatStartRow, RepeatEndRow});
    if (state == "annual") second.insert(second.end(), {AnnualStartRow, AnnualEndRow});
    TAccessMarkGuard marks(*request);
    KvSNMPVarList& list = request->Request.VarList;
    // The read's marks give way to the rows of this write; unticked and
    // hidden rows are left out before, so a step with nothing ticked is
    // skipped rather than sent empty.
    for (int i = 0; i < list.GetCount(); ++i) {
        list.GetVar(i)->Access &= ~uint32_t(invalid);
        const UISnmpVar& row = editor->Rows[size_t(i)];
        if (!row.CheckBox->Checked() || !row.CheckBox->Visible()) marks.Mark(i);
    }
    // State first, then Offset with the state's pair; a refused step stops.
    Frame.Write(request, TWrite::Ordered({{StateRow}, second}).SendWith([&] {
        bool empty = false;
        for (int i = 0; i < list.GetCount(); ++i)
            if (list.IsSettable(i) && i < editor->RowCount() && editor->IsRowEmpty(i)) empty = true;
        // The error serial is read before the send; a different value afterwards means the send
        // recorded an error.
        const int64_t errors = request->Request.GetErrorSerial();
        // Runs the set button's original handler to send this step.
        FSavedSetChecked(Sender);
        // The step counts as sent only when no row was empty, the form was not closed meanwhile
        // (the global still matches) and no new error was recorded.
        return !empty && SummerTimeRequest == request && request->Request.GetErrorSerial() == errors;
    }));
}

void TSummerTimeForm::FormClose(TObject*, TCloseAction& Action) {
    Frame.Close();
    // Nulled so that a later read or set does nothing; caFree frees the form, and its destructor
    // then deletes the lists.
    SummerTimeRequest = nullptr;
    Action = caFree;
}
