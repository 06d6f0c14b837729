// The summer time window against the test agent: the two-step read, the
// composite rows' octets, the two ordered writes (State alone, then Offset
// with the state's pair), and the date checks that send nothing.
#include "forms/l3sys/SummerTime.h"
#include "tests/forms/l3sys/system_fixture.h"

using namespace systest;
using vcl::testing::BoxRecorder;

namespace {

const std::string Summer = "1.3.6.1.4.1.171.12.10.12";
// Row indices into the editor, in its row order. Each index is used both for Rows[] and for
// Field(row, k).
enum { StateRow, OffsetRow, RepeatStartRow, RepeatEndRow, AnnualStartRow, AnnualEndRow };

class SummerTimeTest : public SystemWindowTest {
protected:
    void SetUp() override {
        SystemWindowTest::SetUp();
        // Open is given a local null pointer, and the window comes back as W.
        TSummerTimeForm* form = nullptr;
        W = Open(form);
    }
    // The editor belongs to the global SummerTimeEditor, not to W.
    TEditsPanel* Editor() const { return SummerTimeEditor->Editor; }
    // Unticks every row and then ticks only the listed ones, so a write sends just those rows.
    // Tick({}) leaves nothing ticked.
    void Tick(std::initializer_list<int> rows) {
        for (int i = 0; i < Editor()->RowCount(); ++i)
            Editor()->Rows[size_t(i)].CheckBox->SetChecked(false);
        for (int row : rows)
            Editor()->Rows[size_t(row)].CheckBox->SetChecked(true);
    }
    TControl* Carrier(int row) const { return Editor()->Rows[size_t(row)].ValueCtrl; }
    // Field(row, k) is cast without a check, so the caller must know the control's kind. On
    // repeating rows, fields 0 to 2 are combos (month, week, weekday) and 3 and 4 are edits (hour,
    // minute). On annual rows, field 0 is the day edit, 1 the month combo, and 2 and 3 the hour
    // and minute.
    TComboBox* Combo(int row, int k) const { return static_cast<TComboBox*>(W->Field(row, k)); }
    TEdit* Edit(int row, int k) const { return static_cast<TEdit*>(W->Field(row, k)); }
    static void Choose(TComboBox* c, const char* text) { c->SetItemIndex(c->Items()->IndexOf(text)); }
    void ChooseState(const char* text) {
        Choose(W->StateCombo(), text);
        // Calls the change handler itself, so the rows shown follow the newly chosen state.
        W->StateComboChange(W->StateCombo());
    }
    // Writes the ticked rows as the editor's set-checked button would.
    void Set() { W->SetSummerTime(SummerTimeEditor->BtnPanel->SetCheckedBtn); }

    TSummerTimeForm* W = nullptr;
};

// The first read asks for State alone. The second asks for State, Offset and both repeating rows,
// and the annual rows stay hidden while the state is repeating.
TEST_F(SummerTimeTest, ReadsTheStateThenItsRows) {
    Agent.clearLog();
    W->ReadSummerTime(nullptr);
    const auto reads = Agent.log();
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].varbinds, (std::vector<VarBind>{vb(Summer + ".1.0", Value::Null())}));
    EXPECT_EQ(reads[1].varbinds,
              (std::vector<VarBind>{vb(Summer + ".1.0", Value::Null()), vb(Summer + ".2.0", Value::Null()),
                                    vb(Summer + ".3.0", Value::Null()), vb(Summer + ".4.0", Value::Null())}));
    EXPECT_EQ(W->StateCombo()->Text(), "repeating");
    EXPECT_EQ(Editor()->GetRowText(OffsetRow), "60");
    EXPECT_EQ(Combo(RepeatStartRow, 0)->Text(), "Mar");
    EXPECT_EQ(Combo(RepeatStartRow, 1)->Text(), "2nd");
    EXPECT_EQ(Combo(RepeatStartRow, 2)->Text(), "Sun");
    EXPECT_EQ(Edit(RepeatStartRow, 3)->Text(), "2");
    EXPECT_EQ(Edit(RepeatStartRow, 4)->Text(), "0");
    EXPECT_EQ(Combo(RepeatEndRow, 1)->Text(), "last");
    EXPECT_EQ(Combo(RepeatEndRow, 0)->Text(), "Oct");
    EXPECT_FALSE(Carrier(AnnualStartRow)->Visible());
    formtest::SavePng(W, "forms_l3sys_summer_time");

    // Switching the state swaps which pair of date rows is shown. With disabled, neither pair is
    // visible, but the Offset checkbox still is.
    ChooseState("annual");
    EXPECT_FALSE(Carrier(RepeatStartRow)->Visible());
    EXPECT_TRUE(Carrier(AnnualStartRow)->Visible());
    ChooseState("disabled");
    EXPECT_FALSE(Carrier(AnnualStartRow)->Visible());
    EXPECT_TRUE(Editor()->Rows[OffsetRow].CheckBox->Visible());
}

// A ticked State goes out in a SET of its own: repeating as 1 here, annual as 2 further down.
// Offset and any ticked date rows follow in a second SET.
TEST_F(SummerTimeTest, WritesTheStateAloneThenOffsetWithThePair) {
    W->ReadSummerTime(nullptr);
    Tick({StateRow, OffsetRow, RepeatStartRow});
    Agent.clearLog();
    Set();
    ASSERT_EQ(Sets().size(), 2u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Summer + ".1.0", Value::Integer(1))}));
    EXPECT_EQ(Sets()[1].varbinds, (std::vector<VarBind>{vb(Summer + ".2.0", Value::Integer(60)),
                                                        vb(Summer + ".3.0", Value::Hex("020001030200"))}));

    // Monday travels in octets 1 and 2 as 00 02.
    Choose(Combo(RepeatStartRow, 2), "Mon");
    Tick({OffsetRow, RepeatStartRow, RepeatEndRow});
    Agent.clearLog();
    Set();
    ASSERT_EQ(Sets().size(), 1u) << "no State step when its row is unticked";
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Summer + ".2.0", Value::Integer(60)),
                                                        vb(Summer + ".3.0", Value::Hex("020002030200")),
                                                        vb(Summer + ".4.0", Value::Hex("FF00010A0300"))}));

    // Nothing ticked: nothing sent, where an empty SET would answer "Ok!".
    Tick({});
    Agent.clearLog();
    Set();
    EXPECT_TRUE(Sets().empty());

    // Annual dates from the same write.
    ChooseState("annual");
    // Fills the annual start with day 29, February, hour 2 and minute 30.
    Edit(AnnualStartRow, 0)->SetText("29");
    Choose(Combo(AnnualStartRow, 1), "Feb");
    Edit(AnnualStartRow, 2)->SetText("2");
    Edit(AnnualStartRow, 3)->SetText("30");
    Tick({StateRow, AnnualStartRow});
    Agent.clearLog();
    Set();
    ASSERT_EQ(Sets().size(), 2u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Summer + ".1.0", Value::Integer(2))}));
    ASSERT_EQ(Sets()[1].varbinds.size(), 1u);
    EXPECT_EQ(Sets()[1].varbinds[0].oid, vb(Summer + ".5.0", Value::Null()).oid);
    // Only the first four octets of the annual start are checked, against the day, month, hour and
    // minute entered above.
    EXPECT_EQ(Sets()[1].varbinds[0].value.bytes.substr(0, 4), std::string("\x1D\x02\x02\x1E", 4));
}

// The agent refuses every SET with error status 3. The State write fails and shows a box, and the
// Offset write behind it is never sent.
TEST_F(SummerTimeTest, ARefusedStateStopsTheSecondWrite) {
    W->ReadSummerTime(nullptr);
    Tick({StateRow, OffsetRow});
    Agent.faults().add(vqrtest::Fault::error(3).on(PduType::Set)); // badValue
    Agent.clearLog();
    {
        BoxRecorder boxes;
        // An empty fragment accepts a box with any text.
        boxes.ExpectContaining("");
        Set();
    }
    EXPECT_EQ(Sets().size(), 1u);
}

// Each case fills a start and an end row and ticks only those two. A refusal shows its message and
// sends nothing, and an accepted case sends one SET. The table accepts 29 February and a span from
// October to March.
TEST_F(SummerTimeTest, DateChecksSendNothing) {
    const struct {
        const char* name;
        const char* state;
        // start and end: month, day (annual) or week and weekday (repeating), hour, minute
        const char* startMonth;
        const char* startDay;
        const char* startHour;
        const char* endMonth;
        const char* endHour;
        const char* message; // null: accepted
    } cases[] = {
        {"30 February", "annual", "Feb", "30", "2", "Oct", "3", "Time error."},
        {"29 February", "annual", "Feb", "29", "2", "Oct", "3", nullptr},
        {"day 0", "annual", "Mar", "0", "2", "Oct", "3", "Time error."},
        {"hour 24", "annual", "Mar", "1", "24", "Oct", "3", "Time error."},
        {"same months", "annual", "Mar", "1", "2", "Mar", "3",
         "From month and To month should not be the same."},
        {"October to March", "annual", "Oct", "1", "2", "Mar", "3", nullptr},
        {"repeating hour 24", "repeating", "Mar", nullptr, "24", "Oct", "3", "Time error."},
        {"repeating hour below 0", "repeating", "Mar", nullptr, "-1", "Oct", "3", "Time error."},
        {"repeating empty hour", "repeating", "Mar", nullptr, "", "Oct", "3", "Time error."},
        {"repeating same months", "repeating", "Mar", nullptr, "2", "Mar", "3",
         "From month and To month should not be the same."},
        {"repeating October to March", "repeating", "Oct", nullptr, "2", "Mar", "3", nullptr},
    };
    W->ReadSummerTime(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseState(c.state);
        const bool annual = std::string(c.state) == "annual";
        const int start = annual ? AnnualStartRow : RepeatStartRow;
        const int end = annual ? AnnualEndRow : RepeatEndRow;
        // The month sits in field 1 on annual rows and field 0 on repeating rows, and the hour in
        // field 2 or 3; the minute always follows the hour.
        const int month = annual ? 1 : 0;
        const int hour = annual ? 2 : 3;
        Choose(Combo(start, month), c.startMonth);
        Choose(Combo(end, month), c.endMonth);
        Edit(start, hour)->SetText(c.startHour);
        Edit(end, hour)->SetText(c.endHour);
        Edit(start, hour + 1)->SetText("0");
        Edit(end, hour + 1)->SetText("0");
        if (annual) {
            Edit(start, 0)->SetText(c.startDay);
            // The annual end day is fixed at 27, so only the start fields decide the outcome.
            Edit(end, 0)->SetText("27");
        } else {
            for (int row : {start, end}) {
                // Repeating rows get the first week and weekday, leaving the month and hour under
                // test.
                Combo(row, 1)->SetItemIndex(0);
                Combo(row, 2)->SetItemIndex(0);
            }
        }
        Tick({start, end});
        Agent.clearLog();
        {
            BoxRecorder boxes;
            if (c.message) boxes.Expect(c.message);
            Set();
        }
        // Neither State nor Offset is ticked, so an accepted case makes exactly one SET.
        EXPECT_EQ(Sets().size(), c.message ? 0u : 1u);
    }
}

TEST_F(SummerTimeTest, OffsetMustBeAMultipleOf30) {
    const struct {
        const char* offset;
        bool valid;
    } cases[] = {{"30", true}, {"120", true}, {"45", false}, {"0", false}, {"150", false}};
    W->ReadSummerTime(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        Editor()->SetRowText(OffsetRow, c.offset);
        Tick({OffsetRow});
        Agent.clearLog();
        BoxRecorder boxes;
        if (!c.valid) boxes.Expect("Summer Time Offset must choose from {30, 60, 90, 120}.");
        Set();
        EXPECT_EQ(Sets().size(), c.valid ? 1u : 0u);
    }
    // An empty ticked offset passes the check; the editor refuses it.
    Editor()->SetRowText(OffsetRow, "");
    // State is ticked too, so its write leaves before the empty offset is refused.
    Tick({StateRow, OffsetRow});
    Agent.clearLog();
    BoxRecorder boxes;
    boxes.Expect("Some items are empty!");
    Set();
    EXPECT_EQ(Sets().size(), 1u) << "the State went out first";
}

} // namespace
