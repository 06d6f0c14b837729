// The current time and time range windows against the test agent: the clock
// as DateAndTime octets and the dates refused before anything is sent; the
// week days to and from their text, Add, Edit and Delete as exact SETs.
#include "forms/l3sys/CurrentTime.h"
#include "forms/l3sys/TimeRangeFormUnit.h"
#include "tests/forms/l3sys/system_fixture.h"

#include <chrono>

using namespace systest;
using formtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Base of the clock group. Its .1.0 holds the capacity octets that the window turns into names,
// and its .2.0 takes the clock as DateAndTime octets.
const std::string Time = "1.3.6.1.4.1.171.12.10";
// Columns of the time-range table as these tests use them: .2 the week-day text, .3 the daily
// start, .4 the daily end, and .5 the Row Status.
const std::string Range = "1.3.6.1.4.1.171.12.50.3.1.1";
// Instance suffix of the one row the window lists when it opens. Edit and Delete address that row
// through it. It is written as a length followed by character codes, like the lab suffix further
// down.
const std::string Work = ".4.119.111.114.107";

using CurrentTimeTest = SystemWindowTest;
// The agent is told that column 5 of the table is a Row Status column. Because of this, the
// createAndGo of Add and the destroy of Delete act on rows, and the list's later reads see the
// result.
class TimeRangeTest : public SystemWindowTest {
protected:
    void SetUp() override {
        SystemWindowTest::SetUp();
        Agent.declareRowStatus(Range, 5);
    }
};

TEST_F(CurrentTimeTest, ShowsTheClockAndItsCapacities) {
    TCurrentTimeForm* w = Open(CurrentTimeForm);
    // The window reads on open without blocking. PumpUntil runs the message loop until the frame
    // is idle, and the ASSERT stops the test if that never happens.
    ASSERT_TRUE(PumpUntil([&] { return w->Frame.Idle(); }));
    EXPECT_EQ(w->timecapacityEdit->Text(), "systemTime,SNTP,SummerTime,realTimeClock");
    EXPECT_EQ(w->currentclockEdit->Text(), "2026-12-14,18:30:0.0");
    EXPECT_EQ(w->cbxReset->Text(), "false");
    EXPECT_NE(StatusText(w).find("Ok!"), std::string::npos) << StatusText(w);
    formtest::SavePng(w, "forms_l3sys_current_time");

    // Replacing the capacity octets makes the next read show two names instead of four. So the
    // edit is rebuilt from each read, not kept from the first one.
    Agent.set(Time + ".1.0", Value::Hex("60"));
    w->GetButtonClick(w->GetButton);
    ASSERT_TRUE(PumpUntil([&] { return w->Frame.Idle(); }));
    EXPECT_EQ(w->timecapacityEdit->Text(), "SNTP,SummerTime");

    // A read that fails keeps the names (the handler replaces the report).
    Agent.faults().add(vqrtest::Fault::error(5).on(PduType::Get));
    w->GetButtonClick(w->GetButton);
    ASSERT_TRUE(PumpUntil([&] { return w->Frame.Idle(); }));
    // The failed read has not touched the names shown by the earlier read.
    EXPECT_EQ(w->timecapacityEdit->Text(), "SNTP,SummerTime");

    // An exception reaches the status panel.
    w->Request()->Request.Device.Address = "300.1.1.1";
    w->GetButtonClick(w->GetButton);
    // Nothing is pumped before this check, so the message is already in the panel when the click
    // returns.
    EXPECT_FALSE(StatusText(w).empty());
    EXPECT_EQ(StatusText(w).find("Ok!"), std::string::npos) << StatusText(w);
    CloseAndFree(w);
}

// Each text must leave as one SET of eleven octets at the clock variable. The cases cover no
// offset, a negative offset, and a leap day with a deci-second of 9.
TEST_F(CurrentTimeTest, SendsTheClockAsDateAndTime) {
    const struct {
        const char* text;
        const char* octets;
    } cases[] = {
        {"2011-3-24,15:30:0.0", "07DB03180F1E00002B0000"},
        {"2011-3-24,15:30:0.0,-5:0", "07DB03180F1E00002D0500"},
        {"2012-2-29,23:59:59.9", "07DC021D173B3B092B0000"},
    };
    TCurrentTimeForm* w = Open(CurrentTimeForm);
    ASSERT_TRUE(PumpUntil([&] { return w->Frame.Idle(); }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The log is cleared for each case, so the single-entry check below counts only this
        // case's Set.
        Agent.clearLog();
        w->currentclockEdit->SetText(c.text);
        w->SetButtonClick(w->SetButton);
        ASSERT_TRUE(PumpUntil([&] { return w->Frame.Idle(); }));
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Time + ".2.0", Value::Hex(c.octets))}));
        EXPECT_EQ(Agent.log().size(), 1u) << "no read after the Set";
    }
    CloseAndFree(w);
}

// Each refused text shows its own message and puts the focus back on the clock edit. Nothing may
// reach the agent.
TEST_F(CurrentTimeTest, RefusesClocksThatAreNoRealTime) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "The Current Edit should not be empty!"},
        {"2011-2-29,0:0:0.0", "The Current Clock is not a valid date and time."},
        {"2012-2-30,0:0:0.0", "The Current Clock is not a valid date and time."},
        {"2011-4-31,0:0:0.0", "The Current Clock is not a valid date and time."},
        {"2011-13-1,0:0:0.0", "The Current Clock is not a valid date and time."},
        {"2011-3-24,24:0:0.0", "The Current Clock is not a valid date and time."},
        {"2011-3-24,23:60:0.0", "The Current Clock is not a valid date and time."},
        {"2011-3-24,15:30:0.0,+15:0", "The Current Clock is not a valid date and time."},
        {"yesterday", "The Current Clock is not a valid date and time."},
    };
    TCurrentTimeForm* w = Open(CurrentTimeForm);
    ASSERT_TRUE(PumpUntil([&] { return w->Frame.Idle(); }));
    Agent.clearLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        w->currentclockEdit->SetText(c.text);
        // A recorder made inside the loop expects exactly this case's message and no other.
        BoxRecorder boxes;
        boxes.Expect(c.message);
        w->SetButtonClick(w->SetButton);
        EXPECT_EQ(w->ActiveControl(), w->currentclockEdit);
    }
    // Pumping first would let any queued request reach the agent before the empty-log check.
    Application->ProcessMessages();
    EXPECT_TRUE(Agent.log().empty());
    CloseAndFree(w);
}

TEST_F(TimeRangeTest, WeekDaysTravelAsDayNames) {
    TTimeRangeForm* w = Open(TimeRangeForm);
    ASSERT_TRUE(PumpUntil([&] { return w->Frame.Idle(); }));
    // The static text shows the row count, here the one row read from the agent.
    ASSERT_EQ(w->ListView1->Items()->Count(), 1);
    EXPECT_EQ(w->StaticText1->Caption(), "1");
    vcl::testing::ClickListItem(w->ListView1, 0);
    TCheckBox* boxes[7] = {w->CheckBox1, w->CheckBox2, w->CheckBox3, w->CheckBox4,
                           w->CheckBox5, w->CheckBox6, w->CheckBox7};
    // The boxes run Monday to Sunday, so the row's days check the first five boxes.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(boxes[i]->Checked(), i < 5) << "box " << i + 1;
    // Once a listed row is selected, its name is fixed, because the name is the row's instance.
    EXPECT_FALSE(w->edtName->Enabled());
    EXPECT_TRUE(w->btnDelete->Enabled());
    formtest::SavePng(w, "forms_l3sys_time_range");

    // Edit: Monday and Thursday become "Mon,Thu".
    for (int i = 0; i < 7; ++i)
        boxes[i]->SetChecked(i == 0 || i == 3);
    w->edtEnd->SetText("17:30:00");
    Agent.clearLog();
    w->btnSetClick(w->btnSet);
    ASSERT_TRUE(PumpUntil([&] { return w->Frame.Idle(); }));
    // Only the first SET and its first three bindings are checked. These are the day text built
    // from the boxes and the two times.
    ASSERT_GE(Sets().size(), 1u);
    const std::vector<VarBind> edit = Sets()[0].varbinds;
    ASSERT_GE(edit.size(), 3u);
    EXPECT_EQ(edit[0], vb(Range + ".2" + Work, Value::OctetString("Mon,Thu")));
    EXPECT_EQ(edit[1], vb(Range + ".3" + Work, Value::OctetString("08:00:00")));
    EXPECT_EQ(edit[2], vb(Range + ".4" + Work, Value::OctetString("17:30:00")));
    // After the write, Set is disabled and the day text is cleared, ready for the next entry.
    EXPECT_FALSE(w->btnSet->Enabled());
    EXPECT_EQ(w->edtweekdays->Text(), "");

    // Add: Tuesday alone, Row Status createAndGo at the name's instance.
    w->edtName->SetText("lab");
    w->CheckBox2->SetChecked(true);
    w->edtStart->SetText("09:00:00");
    w->edtEnd->SetText("10:00:00");
    Agent.clearLog();
    w->btnAddClick(w->btnAdd);
    ASSERT_TRUE(PumpUntil([&] { return w->Frame.Idle(); }));
    ASSERT_EQ(Sets().size(), 1u);
    // Instance of the name "lab": its length 3, then the codes 108, 97 and 98 of its characters.
    const std::string lab = ".3.108.97.98";
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(Range + ".2" + lab, Value::OctetString("Tue")),
                                    vb(Range + ".3" + lab, Value::OctetString("09:00:00")),
                                    vb(Range + ".4" + lab, Value::OctetString("10:00:00")),
                                    vb(Range + ".5" + lab, Value::Integer(4))}));
    // The re-read after Add lists the created row next to the first one.
    EXPECT_EQ(w->ListView1->Items()->Count(), 2);
    CloseAndFree(w);
}

// Delete writes destroy with the days and times as the fields hold them;
// the week-day boxes are not turned into text for it.
TEST_F(TimeRangeTest, DeleteSendsTheFieldsWithDestroy) {
    TTimeRangeForm* w = Open(TimeRangeForm);
    ASSERT_TRUE(PumpUntil([&] { return w->Frame.Idle(); }));
    vcl::testing::ClickListItem(w->ListView1, 0);
    // The day text is taken before Sunday is ticked. Delete sends this text unchanged, while the
    // edited end time does go out.
    const std::string days = w->edtweekdays->Text();
    w->CheckBox7->SetChecked(true);
    w->edtEnd->SetText("19:00:00");
    Agent.clearLog();
    w->btnDeleteClick(w->btnDelete);
    ASSERT_TRUE(PumpUntil([&] { return w->Frame.Idle(); }));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(Range + ".2" + Work, Value::OctetString(days)),
                                    vb(Range + ".3" + Work, Value::OctetString("08:00:00")),
                                    vb(Range + ".4" + Work, Value::OctetString("19:00:00")),
                                    vb(Range + ".5" + Work, Value::Integer(6))}));
    // After Delete, the list, the count, the Delete button and the boxes all return to an empty
    // table.
    EXPECT_EQ(w->ListView1->Items()->Count(), 0);
    EXPECT_EQ(w->StaticText1->Caption(), "0");
    EXPECT_FALSE(w->btnDelete->Enabled());
    EXPECT_FALSE(w->CheckBox7->Checked());
    CloseAndFree(w);
}

TEST_F(TimeRangeTest, RefusalsSendNothing) {
    const struct {
        const char* name;
        bool days;
        const char* start;
        const char* end;
        const char* message;
    } cases[] = {
        {"no day", false, "08:00:00", "09:00:00", "Please input the weekdays"},
        {"no start", true, "", "09:00:00", "Please select the daily start time"},
        {"no end", true, "08:00:00", "", "Please select the daily end time"},
    };
    // Every refusal is raised before any request, so the log stays empty across all three cases.
    TTimeRangeForm* w = Open(TimeRangeForm);
    ASSERT_TRUE(PumpUntil([&] { return w->Frame.Idle(); }));
    Agent.clearLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing between cases makes each case depend only on the fields it sets.
        w->ClearTimeRangeInputs();
        w->edtName->SetText("lab");
        // Only the third box is touched, so "days" decides whether any day is ticked at all.
        w->CheckBox3->SetChecked(c.days);
        w->edtStart->SetText(c.start);
        w->edtEnd->SetText(c.end);
        BoxRecorder boxes;
        boxes.Expect(c.message);
        w->btnAddClick(w->btnAdd);
        // The status combo already reads createAndGo even though the checks refused the Add.
        EXPECT_EQ(w->cbxStatus->Text(), "createAndGo") << "chosen before the checks";
    }
    Application->ProcessMessages();
    EXPECT_TRUE(Agent.log().empty());

    // While a read runs: writes and closing are refused.
    Agent.faults().add(vqrtest::Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    w->btnGetClick(w->btnGet);
    {
        BoxRecorder boxes;
        // Two messages are expected: one for the refused Add and one for the refused close.
        boxes.Expect("Get data not complete").Expect("Get data not complete");
        w->CheckBox1->SetChecked(true);
        w->edtStart->SetText("08:00:00");
        w->edtEnd->SetText("09:00:00");
        w->btnAddClick(w->btnAdd);
        bool canClose = true;
        w->FormCloseQuery(w, canClose);
        EXPECT_FALSE(canClose);
    }
    // The delayed read is allowed to finish, so the empty Set log covers the whole attempt.
    ASSERT_TRUE(PumpUntil([&] { return w->Frame.Idle(); }));
    EXPECT_TRUE(Sets().empty());
    CloseAndFree(w);
}

} // namespace
