// Edit constraints: the format grammar, the typing filter, the exit check and
// the way the focus and the last good text come back after a failed check.
#include "kvsnmp/KvEditConstraint.h"
#include "kvsnmp/KvSNMPError.h"
#include "platform/Beep.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/TestHooks.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <optional>

namespace {

using vcl::testing::BoxRecorder;

// A shown form with three edits in tab order and a constraint that keeps the
// last good text.
class ConstraintForm : public testing::Test {
protected:
    // The title set here is the caption every check box is expected to carry; the form must be
    // active before the first edit is focused, and the beep count is zeroed last so each test
    // counts only its own beeps.
    void SetUp() override {
        Application->Initialize();
        Application->SetTitle("VQR-7480-52P");
        Form = Create<TForm>(Application);
        for (int i = 0; i < 3; ++i) {
            Edits[i] = new TEdit(Form);
            Edits[i]->SetParent(Form);
            Edits[i]->SetBounds(8, 8 + 30 * i, 120, 21);
            Edits[i]->SetTabStop(true);
        }
        Constraint = std::make_unique<KvEditConstraint>(Form, true);
        Form->Show();
        ASSERT_TRUE(vcl::WaitUntil([this] { return Form->Active(); }));
        Focus(Edits[0]);
        ResetBeepCount();
    }
    void TearDown() override {
        // The constraint is released before the form, so it is gone before the edits it watches
        // are destroyed.
        Constraint.reset();
        delete Form;
    }
    void Focus(TEdit* edit) {
        edit->SetFocus();
        ASSERT_TRUE(vcl::WaitUntil([edit] { return edit->Focused(); })) << "focus did not arrive";
    }
    // Types the characters one by one, as keystrokes reach the text.
    void Type(TEdit* edit, const std::string& characters) {
        // Each character is a separate SetText, so the change handler sees one new character at a
        // time and can cut just that one.
        for (char c : characters)
            edit->SetText(edit->Text() + c);
    }
    // Moves the focus to the next edit and lets every posted call run.
    void Leave(TEdit* from, TEdit* to) {
        // The source edit must hold the focus, so the exit check runs on a real focus change.
        ASSERT_TRUE(from->Focused());
        to->SetFocus();
        Settle();
    }
    // Five rounds of message processing let posted calls, such as a focus return after a failed
    // check, run before a test looks at the result.
    void Settle() {
        for (int i = 0; i < 5; ++i)
            Application->ProcessMessages();
    }

    TForm* Form = nullptr;
    TEdit* Edits[3] = {};
    std::unique_ptr<KvEditConstraint> Constraint;
};

// Gives the code carried by an EKvSNMPError from Attach, or nullopt when Attach succeeds;
// exceptions of any other type pass through.
std::optional<int32_t> AttachError(KvEditConstraint& constraint, const std::string& format, TEdit* edit) {
    try {
        constraint.Attach(format, edit);
    } catch (const EKvSNMPError& e) {
        return e.Code();
    }
    return std::nullopt;
}

// The record fields and the edit's MaxLength that one format must produce.
struct FormatCase {
    const char* format;
    char type;
    double min, max;
    int limit, flags;
    int addressClass;
    char jump;
};

class Formats : public ConstraintForm, public testing::WithParamInterface<FormatCase> {};

TEST_P(Formats, SetTheRecordFromTheOptions) {
    const FormatCase& c = GetParam();
    Constraint->Attach(c.format, Edits[1]);
    _EditConstraint_s* record = Constraint->FindRecord(Edits[1]);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->TypeLetter, c.type);
    EXPECT_EQ(record->MinValue, c.min);
    EXPECT_EQ(record->MaxValue, c.max);
    EXPECT_EQ(record->LengthLimit, c.limit);
    EXPECT_EQ(record->LengthFlags, c.flags);
    EXPECT_EQ(record->AddressClass, c.addressClass);
    EXPECT_EQ(record->JumpChar, c.jump);
    EXPECT_EQ(Edits[1]->MaxLength(), c.limit);
}

// The range an unbounded %i or %u gets; %f gets plus and minus DBL_MAX.
const double I32Min = -2147483648.0, I32Max = 2147483647.0, U32Max = 4294967295.0;

INSTANTIATE_TEST_SUITE_P(
    Constraint, Formats,
    testing::Values(
        FormatCase{"%i", 'i', I32Min, I32Max, 0, 0, 0, 0}, FormatCase{"%s", 's', 0, 0, 0, 0, 0, 0},
        FormatCase{"%i{}", 'i', I32Min, I32Max, 0, 0, 0, 0}, FormatCase{"%u", 'u', 0, U32Max, 0, 0, 0, 0},
        FormatCase{"%f", 'f', -DBL_MAX, DBL_MAX, 0, 0, 0, 0},
        FormatCase{"%i{n1x4094l4}", 'i', 1, 4094, 4, 0, 0, 0},
        FormatCase{"%f{n-2.5x.5}", 'f', -2.5, 0.5, 0, 0, 0, 0},
        FormatCase{"%i{n1n2}", 'i', 2, I32Max, 0, 0, 0, 0}, FormatCase{"%h{l8f}", 'h', 0, 0, 8, 2, 0, 0},
        FormatCase{"%s{l32}", 's', 0, 0, 32, 0, 0, 0}, FormatCase{"%s{l4n}", 's', 0, 0, 4, 4, 0, 0},
        FormatCase{"%i{n0x255l3a}", 'i', 0, 255, 3, 1, 0, 0}, FormatCase{"%s{l4afn}", 's', 0, 0, 4, 7, 0, 0},
        FormatCase{"%s{l2al3f}", 's', 0, 0, 3, 3, 0, 0}, FormatCase{"%s{I}", 's', 0, 0, 0, 0, 1, 0},
        FormatCase{"%s{Im}", 's', 0, 0, 0, 0, 2, 0}, FormatCase{"%s{I6}", 's', 0, 0, 0, 0, 1, 0},
        FormatCase{"%s{I6m}", 's', 0, 0, 0, 0, 2, 0}, FormatCase{"%s{M}", 's', 0, 0, 0, 0, 5, 0},
        FormatCase{"%s{Mm}", 's', 0, 0, 0, 0, 6, 0}, FormatCase{"%s{Mu}", 's', 0, 0, 0, 0, 7, 0},
        FormatCase{"%s{l17M}", 's', 0, 0, 17, 0, 5, 0},
        FormatCase{"%i{e.}", 'i', I32Min, I32Max, 0, 0, 0, '.'},
        FormatCase{"%n,{x4094}", 'n', 0, 4094, 0, 0, 0, 0}, FormatCase{"%n{", 'n', 0, U32Max, 0, 0, 0, 0}));

// A change counter and a MaxLength of 9 are set first, so any change a failed Attach made would
// show.
TEST_F(ConstraintForm, BadFormatsRaiseBeforeTheEditChanges) {
    int saved = 0;
    Edits[1]->OnChange = [&saved](TObject*) { ++saved; };
    Edits[1]->SetMaxLength(9);
    for (const char* format : {"", "%", "i", "%x", "%i5", "%i{", "%i}", "%i{n}", "%i{l}", "%i{w}", "%n",
                               "%i{q1}", "%i{e}", "%i{x1e}", "%s{Il4}", "%s{l4 }", "%i{n1}x"}) {
        // Each bad format must raise code -2 and leave no record behind.
        EXPECT_EQ(AttachError(*Constraint, format, Edits[1]), -2) << format;
        EXPECT_EQ(Constraint->FindRecord(Edits[1]), nullptr) << format;
    }
    // A malformed number inside the options raises a conversion error instead of the -2 code.
    EXPECT_THROW(Constraint->Attach("%i{n1-2}", Edits[1]), EConvertError);
    EXPECT_EQ(Edits[1]->MaxLength(), 9);
    // The text change reaches only the test's own handler once, with no beep, so no filter was
    // left hooked by any failed attempt.
    Edits[1]->SetText("x");
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(BeepCount(), 0);
}

// The w option sets the edit's pixel width.
TEST_F(ConstraintForm, WidthOptionSizesTheEdit) {
    Constraint->Attach("%i{w57}", Edits[1]);
    EXPECT_EQ(Edits[1]->Width(), 57);
}

struct TypingCase {
    const char* format;
    const char* typed;
    const char* left;
    int beeps;
};

class Typing : public ConstraintForm, public testing::WithParamInterface<TypingCase> {};

// Worked cases: "%h" cuts g and z from "0aFgz9" with two beeps, "%f" refuses a second point, and
// "%n," refuses a leading or doubled comma; ranges are not checked while typing, so "-5" and
// "5000" stay.
TEST_P(Typing, CutsEveryRefusedCharacterWithABeep) {
    const TypingCase& c = GetParam();
    Constraint->Attach(c.format, Edits[0]);
    Type(Edits[0], c.typed);
    EXPECT_EQ(Edits[0]->Text(), c.left);
    EXPECT_EQ(BeepCount(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Constraint, Typing,
    testing::Values(TypingCase{"%i{n1x4094l4}", "12a", "12", 1}, TypingCase{"%i{n1x4094l4}", "-5", "-5", 0},
                    TypingCase{"%i", "1-2", "12", 1}, TypingCase{"%u", "-12", "12", 1},
                    TypingCase{"%h", "0aFgz9", "0aF9", 2}, TypingCase{"%f", "-1.5.2", "-1.52", 1},
                    TypingCase{"%f", ".5-", ".5", 1}, TypingCase{"%s", "a-Z .!", "a-Z .!", 0},
                    TypingCase{"%n,", ",1,,2", "1,2", 2}, TypingCase{"%n,{x4094}", "1,5000", "1,5000", 0},
                    TypingCase{"%n.", "1..2.", "1.2.", 1}));

// Text set by code passes through the same filter: both letters are cut, with one beep each.
TEST_F(ConstraintForm, ProgramTextIsFilteredToo) {
    Constraint->Attach("%u", Edits[0]);
    Edits[0]->SetText("1a2b3");
    EXPECT_EQ(Edits[0]->Text(), "123");
    EXPECT_EQ(BeepCount(), 2);
}

// The "(NULL)" and "(NOTDONE)" markers pass the filter and the exit check untouched, even under a
// range and a no-empty rule.
TEST_F(ConstraintForm, NullAndNotDoneAreNeitherFilteredNorChecked) {
    Constraint->Attach("%i{n1x4094l4}", Edits[0]);
    Constraint->Attach("%s{l4n}", Edits[1]);
    Edits[0]->SetText("(NULL)");
    Edits[1]->SetText("(NOTDONE)");
    Leave(Edits[0], Edits[1]);
    Leave(Edits[1], Edits[2]);
    EXPECT_EQ(Edits[0]->Text(), "(NULL)");
    EXPECT_EQ(Edits[1]->Text(), "(NOTDONE)");
    EXPECT_EQ(BeepCount(), 0);
}

// The jump character is not kept in the text; typing it moves the focus to the next edit in tab
// order.
TEST_F(ConstraintForm, JumpCharacterMovesToTheNextControl) {
    Constraint->Attach("%i{e.}", Edits[0]);
    Type(Edits[0], "12.");
    EXPECT_EQ(Edits[0]->Text(), "12");
    EXPECT_TRUE(vcl::WaitUntil([this] { return Edits[1]->Focused(); }));
    EXPECT_EQ(BeepCount(), 0);
}

// With flag a and l3, two digits leave the focus in place, and the third fills the edit and moves
// the focus on.
TEST_F(ConstraintForm, FullEditAdvancesWhenAsked) {
    Constraint->Attach("%i{n0x255l3a}", Edits[0]);
    Type(Edits[0], "25");
    Settle();
    EXPECT_TRUE(Edits[0]->Focused());
    Type(Edits[0], "5");
    EXPECT_TRUE(vcl::WaitUntil([this] { return Edits[1]->Focused(); }));
}

// Typing "1", then "x" (cut, and written back as "1"), then "2" makes the own handler see "1",
// "1", "12"; setting Tag to -1 there stops the advance that l2 with a would make.
TEST_F(ConstraintForm, OwnChangeHandlerRunsAfterTheFilterAndCanVetoTheAdvance) {
    std::vector<std::string> seen;
    Edits[0]->OnChange = [&](TObject* sender) {
        seen.push_back(static_cast<TEdit*>(sender)->Text());
        static_cast<TEdit*>(sender)->Tag = -1;
    };
    Constraint->Attach("%u{l2a}", Edits[0]);
    Type(Edits[0], "1x2");
    // The cut "1x" is written back as "1", which passes the filter again.
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "1", "12"}));
    Settle();
    EXPECT_TRUE(Edits[0]->Focused());
}

struct ExitCase {
    const char* format;
    const char* text;
    const char* lastGood; // admitted by the type
    const char* message;  // nullptr: the check passes
};

class ExitCheck : public ConstraintForm, public testing::WithParamInterface<ExitCase> {};

// A failed check shows its message once, puts the last good text back and
// returns the focus; a passed one makes the text the last good text.
TEST_P(ExitCheck, RestoresTheLastGoodTextAndTheFocusOnFailure) {
    // The last good text is preset to a text the format admits, so restoring it on failure is
    // visible.
    const ExitCase& c = GetParam();
    BoxRecorder boxes;
    if (c.message) boxes.Expect(c.message);
    Constraint->Attach(c.format, Edits[0]);
    Constraint->FindRecord(Edits[0])->LastGoodText = c.lastGood;
    Edits[0]->SetText(c.text);
    // The text is read back because the filter may already have cut part of it.
    const std::string typed = Edits[0]->Text();
    Leave(Edits[0], Edits[1]);
    if (!c.message) {
        EXPECT_EQ(Edits[0]->Text(), typed);
        EXPECT_EQ(Constraint->FindRecord(Edits[0])->LastGoodText, typed);
        EXPECT_TRUE(Edits[1]->Focused());
        return;
    }
    // Exactly one box, captioned with the application title, owned by the form, with only an OK
    // button and no icon.
    ASSERT_EQ(boxes.Seen.size(), 1u);
    EXPECT_EQ(boxes.Seen[0].Caption, "VQR-7480-52P");
    EXPECT_EQ(boxes.Seen[0].Parent, Form);
    EXPECT_EQ(boxes.Seen[0].Buttons, std::vector<int>{mrOk});
    EXPECT_EQ(boxes.Seen[0].Icon, 0u);
    EXPECT_TRUE(vcl::WaitUntil([this] { return Edits[0]->Focused(); }));
    EXPECT_EQ(Constraint->FindRecord(Edits[0])->LastGoodText, c.lastGood);
    EXPECT_EQ(Edits[0]->Text(), c.lastGood);
}

const char* const ListMessage = " Please enter a delimited number string with delimiter ','.\n";

INSTANTIATE_TEST_SUITE_P(
    Constraint, ExitCheck,
    testing::Values(
        ExitCase{"%i{n1x4094l4}", "0", "7", " Please enter a number between 1 and 4094!"},
        ExitCase{"%i{n1x4094l4}", "-5", "7", " Please enter a number between 1 and 4094!"},
        ExitCase{"%i{n1x4094l4}", "4094", "7", nullptr}, ExitCase{"%u", "4294967295", "7", nullptr},
        ExitCase{"%f{n-1.5x2.25}", "2.5", "-1.25", " Please enter a number between -1.5 and 2.25!"},
        ExitCase{"%h{l8f}", "0a0b", "0a0b0c0d", " Please enter a hex string whose length is 8!"},
        ExitCase{"%h{l8f}", "0a0b0c0d", "01020304", nullptr},
        ExitCase{"%h{l4}", "0a0b0", "0a0b", " Please enter a hex string whose length is less than 4!"},
        ExitCase{"%s{l3f}", "ab", "abc", " Please enter a string whose length is 3!"},
        ExitCase{"%s{I}", "1.2.3.256", "10.0.0.1", "Please input a valid IP."},
        ExitCase{"%s{I}", "010.0.0.1", "10.0.0.2", nullptr},
        ExitCase{"%s{Im}", "10.0.0.1", "224.0.0.1", " Please enter a valid multicast IP address!"},
        ExitCase{"%s{M}", "00-11-22-33-44", "00-11-22-33-44-55", " Please enter a valid MAC address!"},
        ExitCase{"%s{Mm}", "00-11-22-33-44-55", "01-00-5E-00-00-01",
                 " Please enter a valid multicast MAC address!"},
        ExitCase{"%s{Mm}", "01-00-5E-00-00-01", "01-00-5E-00-00-02", nullptr},
        ExitCase{"%s{Mu}", "not a mac", "00-11-22-33-44-55", " Please enter a valid unicast MAC address!"},
        ExitCase{"%s{Mu}", "01-00-5E-00-00-01", "00-11-22-33-44-55",
                 " Please enter a valid unicast MAC address!"},
        ExitCase{"%s{Mu}", "00-11-22-33-44-55", "00-11-22-33-44-66", nullptr},
        ExitCase{"%n,{x4094}", "1,5000", "1,2",
                 " Please enter a delimited number string with delimiter ','.\n"
                 "Here,each number is between 0 and 4094!"},
        ExitCase{"%n,{x4094}", "7", "1,2", nullptr},
        ExitCase{"%n,{l2}", "1,2,3", "1,2",
                 " Please enter a delimited number string with delimiter ','.\n"
                 "Here,the count of the number is less than 2!"},
        ExitCase{"%n,{l2f}", "1", "1,2",
                 " Please enter a delimited number string with delimiter ','.\n"
                 "Here,the count of the number is equal to 2!"},
        ExitCase{"%n,{n-1x5}", "0,5", "1", nullptr},
        ExitCase{"%n,", "1,99999999999", "1,2",
                 " Please enter a delimited number string with delimiter ','.\n"
                 "Here,each number is between 0 and 4294967295!"}));

// A constraint that keeps refused texts: the typed text stays with the
// format's own message, the next leave with the same text lets the focus go,
// and a write's recheck refuses it again whatever was said before.
TEST_F(ConstraintForm, KeptRefusedTextStaysSaidOnceAndIsRecheckedBeforeAWrite) {
    const char* const range = " Please enter a number between 1 and 4!";
    // With KeepRefusedText a refused text stays in the edit instead of being replaced by the last
    // good text.
    Constraint->KeepRefusedText = true;
    Constraint->Attach("%i{n1x4l1}", Edits[0]);
    Constraint->FindRecord(Edits[0])->LastGoodText = "2";
    Edits[0]->SetText("5");
    {
        BoxRecorder boxes;
        boxes.Expect(range);
        Leave(Edits[0], Edits[1]);
        EXPECT_TRUE(boxes.AllShown());
    }
    EXPECT_EQ(Edits[0]->Text(), "5");
    EXPECT_TRUE(vcl::WaitUntil([this] { return Edits[0]->Focused(); }));
    {
        BoxRecorder boxes; // said already: no box, the focus goes
        Leave(Edits[0], Edits[1]);
        EXPECT_TRUE(boxes.Seen.empty());
    }
    EXPECT_TRUE(Edits[1]->Focused());
    {
        BoxRecorder boxes;
        boxes.Expect(range);
        // Recheck fails and shows the message again even though the exit check already showed it.
        EXPECT_FALSE(Constraint->Recheck(Edits[0]));
        EXPECT_TRUE(boxes.AllShown());
    }
    EXPECT_EQ(Edits[0]->Text(), "5");
    EXPECT_TRUE(vcl::WaitUntil([this] { return Edits[0]->Focused(); }));
    // Once the text is within 1..4, Recheck passes.
    Edits[0]->SetText("4");
    EXPECT_TRUE(Constraint->Recheck(Edits[0]));
}

// MaxLength follows l32; leaving an empty edit passes silently unless n refuses empty text, in
// which case the box shows and the focus comes back.
TEST_F(ConstraintForm, EmptyTextPassesUnlessRefused) {
    BoxRecorder boxes;
    Constraint->Attach("%s{l32}", Edits[0]);
    EXPECT_EQ(Edits[0]->MaxLength(), 32);
    Constraint->Attach("%s{l4n}", Edits[1]);
    Leave(Edits[0], Edits[1]);
    EXPECT_TRUE(boxes.Seen.empty());
    boxes.Expect(" Empty value is not allowed!");
    Leave(Edits[1], Edits[2]);
    EXPECT_TRUE(boxes.AllShown());
    EXPECT_TRUE(vcl::WaitUntil([this] { return Edits[1]->Focused(); }));
}

// Two neighbouring edits that both fail: giving the focus back to the first
// must not make the second one fail in turn and take it back again.
TEST_F(ConstraintForm, NeighbouringFailuresDoNotBounce) {
    BoxRecorder boxes;
    // Two messages are queued: the first for leaving the first edit, the second only for the later
    // leave of the second edit.
    boxes.Expect(" Empty value is not allowed!").Expect(" Empty value is not allowed!");
    Constraint->Attach("%s{l4n}", Edits[0]);
    Constraint->Attach("%s{l4n}", Edits[1]);
    Leave(Edits[0], Edits[1]);
    ASSERT_TRUE(vcl::WaitUntil([this] { return Edits[0]->Focused(); }));
    // Twenty rounds give a bounce time to happen; still only one box may appear, and the focus
    // must stay on the first edit.
    for (int i = 0; i < 20; ++i)
        Application->ProcessMessages();
    EXPECT_EQ(boxes.Seen.size(), 1u);
    EXPECT_TRUE(Edits[0]->Focused());
    // The second edit is checked as usual once the user leaves it.
    Edits[0]->SetText("ok");
    Focus(Edits[1]);
    Leave(Edits[1], Edits[2]);
    EXPECT_EQ(boxes.Seen.size(), 2u);
    EXPECT_TRUE(vcl::WaitUntil([this] { return Edits[1]->Focused(); }));
}

TEST_F(ConstraintForm, CustomValidatorReplacesTheTypeCheck) {
    // calls is static so the validator lambda needs no capture, like the plain functions passed as
    // validators further down.
    static int calls;
    calls = 0;
    BoxRecorder boxes;
    // With Z and a validator, the validator decides instead of the type check: "long enough"
    // passes and becomes the last good text, "no" is refused without any constraint box and the
    // last good text comes back.
    Constraint->Attach("%s{Zl2}", Edits[0], [](TEdit* edit) {
        ++calls;
        return edit->Text() == "long enough";
    });
    Edits[0]->SetText("long enough");
    Leave(Edits[0], Edits[1]);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Constraint->FindRecord(Edits[0])->LastGoodText, "long enough");
    Focus(Edits[0]);
    Edits[0]->SetText("no");
    Leave(Edits[0], Edits[1]);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(boxes.Seen.empty()); // the validator shows its own message
    EXPECT_EQ(Edits[0]->Text(), "long enough");
    EXPECT_TRUE(vcl::WaitUntil([this] { return Edits[0]->Focused(); }));
    // Without a validator Z falls back to the type check.
    Constraint->Attach("%s{Zl2}", Edits[2]);
    Edits[2]->SetText("abc");
    Focus(Edits[2]);
    boxes.Expect(" Please enter a string whose length is less than 2!");
    Leave(Edits[2], Edits[1]);
    EXPECT_TRUE(boxes.AllShown());
}

// An own exit handler that sets Tag to -1 vetoes the check: the text returns to the last good
// text, here the empty text saved by SaveLastGood, no box shows and the focus still moves on.
TEST_F(ConstraintForm, OwnExitHandlerVetoesWithTagMinusOne) {
    int exits = 0;
    Edits[0]->OnExit = [&exits](TObject* sender) {
        ++exits;
        static_cast<TEdit*>(sender)->Tag = -1;
    };
    Constraint->Attach("%u", Edits[0]);
    Constraint->SaveLastGood(Edits[0]);
    Edits[0]->SetText("42");
    Leave(Edits[0], Edits[1]);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Edits[0]->Text(), "");
    EXPECT_EQ(Constraint->FindRecord(Edits[0])->LastGoodText, "");
    EXPECT_TRUE(Edits[1]->Focused());
}

// One direct-check case: a name for the test, the format, an optional validator, whether an own
// exit handler vetoes, the text, the expected result, the text afterwards and the expected box.
struct CheckNowCase {
    const char* name;
    const char* format;
    KvEditValidator validator;
    bool ownExitVetoes;
    const char* text;
    bool passed;
    const char* after;   // the edit's text afterwards; the last good text is "7"
    const char* message; // nullptr: no box
};

class CheckExitNow : public ConstraintForm, public testing::WithParamInterface<CheckNowCase> {};

// The exit check run on the edit that still has the focus tells whether it
// passed; a text a passing validator rewrote has passed all the same.
TEST_P(CheckExitNow, SaysWhetherTheTextPassed) {
    // CheckExit is called while the edit still holds the focus, and the focus must still be there
    // afterwards.
    const CheckNowCase& c = GetParam();
    BoxRecorder boxes;
    if (c.message) boxes.Expect(c.message);
    if (c.ownExitVetoes) Edits[0]->OnExit = [](TObject* sender) { static_cast<TEdit*>(sender)->Tag = -1; };
    Constraint->Attach(c.format, Edits[0], c.validator);
    Constraint->FindRecord(Edits[0])->LastGoodText = "7";
    Edits[0]->SetText(c.text);
    EXPECT_EQ(Constraint->CheckExit(Edits[0]), c.passed);
    Settle();
    EXPECT_EQ(Edits[0]->Text(), c.after);
    EXPECT_EQ(boxes.Seen.size(), c.message ? 1u : 0u);
    EXPECT_TRUE(Edits[0]->Focused());
}

// Left-pads the text with zeros to four characters, for example "81a" to "081a"; a text longer
// than four is refused.
bool PadsToFourHexDigits(TEdit* edit) {
    const std::string text = edit->Text();
    if (text.size() > 4) return false;
    edit->SetText(std::string(4 - text.size(), '0') + text);
    return true;
}

// Refuses without showing a box, so its case expects none.
bool RefusesSilently(TEdit*) {
    return false;
}

// The last argument turns each case's name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Constraint, CheckExitNow,
    testing::Values(
        CheckNowCase{"InRange", "%i{n1x4094}", nullptr, false, "4094", true, "4094", nullptr},
        CheckNowCase{"OutOfRange", "%i{n1x4094}", nullptr, false, "0", false, "7",
                     " Please enter a number between 1 and 4094!"},
        CheckNowCase{"EmptyAllowed", "%s{l4}", nullptr, false, "", true, "", nullptr},
        CheckNowCase{"EmptyRefused", "%s{l4n}", nullptr, false, "", false, "7",
                     " Empty value is not allowed!"},
        CheckNowCase{"ValidatorRewrites", "%s{Z}", PadsToFourHexDigits, false, "81a", true, "081a", nullptr},
        CheckNowCase{"ValidatorRefuses", "%s{Z}", RefusesSilently, false, "81a", false, "7", nullptr},
        CheckNowCase{"OwnExitVetoes", "%u", nullptr, true, "42", false, "7", nullptr},
        CheckNowCase{"NullText", "%i{n1x4094}", nullptr, false, "(NULL)", true, "(NULL)", nullptr}),
    [](const testing::TestParamInfo<CheckNowCase>& info) { return std::string(info.param.name); });

// Handlers are installed before the first Attach, and the second Attach replaces the format but
// keeps the one record and its last good text.
TEST_F(ConstraintForm, ReattachKeepsTheFirstHandlersAndOneRecord) {
    std::vector<std::string> calls;
    Edits[0]->OnChange = [&calls](TObject*) { calls.push_back("change"); };
    Edits[0]->OnExit = [&calls](TObject*) { calls.push_back("exit"); };
    Constraint->Attach("%u", Edits[0]);
    Edits[0]->SetText("7");
    Constraint->FindRecord(Edits[0])->LastGoodText = "7";
    // "7" and then "7x" each call the own change handler once and the leave calls the own exit
    // handler once, so re-attaching did not wrap the handlers twice.
    Constraint->Attach("%s{l8}", Edits[0]);
    EXPECT_EQ(Constraint->Records.size(), 1u);
    EXPECT_EQ(Constraint->FindRecord(Edits[0])->LastGoodText, "7");
    EXPECT_EQ(Constraint->FindRecord(Edits[0])->TypeLetter, 's');
    Edits[0]->SetText("7x"); // admitted by the new format
    Leave(Edits[0], Edits[1]);
    EXPECT_EQ(calls, (std::vector<std::string>{"change", "change", "exit"}));

    // Detach removes the record and stops filtering, but MaxLength keeps the 8 set by l8.
    Constraint->Detach(Edits[0]);
    EXPECT_EQ(Constraint->FindRecord(Edits[0]), nullptr);
    EXPECT_EQ(Edits[0]->MaxLength(), 8);
    calls.clear();
    Edits[0]->SetText("abc");
    EXPECT_EQ(calls, std::vector<std::string>{"change"});
    // A second Detach finds no record and changes nothing.
    Constraint->Detach(Edits[0]); // no record: ignored
}

TEST_F(ConstraintForm, AttachMultiGivesEachEditItsFormat) {
    // The format string is split at each % and the parts go to the edits in order.
    Constraint->AttachMulti("%i{n1x7}%s{l4}%n,", {Edits[0], Edits[1], Edits[2]});
    EXPECT_EQ(Constraint->FindRecord(Edits[0])->MaxValue, 7);
    EXPECT_EQ(Constraint->FindRecord(Edits[1])->LengthLimit, 4);
    EXPECT_EQ(Constraint->FindRecord(Edits[2])->Delimiter, ',');

    KvEditConstraint other(Form, true);
    // Two formats for one edit raise EListError, yet the first edit keeps its record.
    EXPECT_THROW(other.AttachMulti("%i%u", {Edits[0]}), EListError);
    EXPECT_NE(other.FindRecord(Edits[0]), nullptr);
    try {
        // A bad second format raises code -2 after the first edit is already attached, leaving the
        // second edit without a record.
        other.AttachMulti("%u%q", {Edits[1], Edits[2]});
        ADD_FAILURE() << "no error";
    } catch (const EKvSNMPError& e) {
        EXPECT_EQ(e.Code(), -2);
    }
    EXPECT_EQ(other.FindRecord(Edits[1])->TypeLetter, 'u');
    EXPECT_EQ(other.FindRecord(Edits[2]), nullptr);
}

// Once the constraint is destroyed, its edits are neither filtered nor checked: "1x" stays and
// leaving either edit does nothing more.
TEST_F(ConstraintForm, EditsOutliveTheirConstraintSafely) {
    Constraint->Attach("%u{l2a}", Edits[0]);
    Constraint->Attach("%s{l4n}", Edits[1]);
    Constraint.reset();
    Type(Edits[0], "1x");
    Leave(Edits[0], Edits[1]);
    Leave(Edits[1], Edits[2]);
    EXPECT_EQ(Edits[0]->Text(), "1x");
}

// The window may close the edit while the box is up: the focus return that
// was posted for it is dropped.
TEST_F(ConstraintForm, EditDestroyedWhileItsFocusComesBack) {
    int boxes = 0;
    // During the first box, the handler posts a call that deletes the first edit, so the edit is
    // gone by the time the posted focus return would run.
    vcl::TBoxHandler previous = vcl::SetBoxHandler([this, &boxes](const vcl::TBoxRequest&) {
        if (++boxes == 1)
            PostCall(nullptr, [this] {
                delete Edits[0];
                Edits[0] = nullptr;
            });
        return mrOk;
    });
    Constraint->Attach("%s{l4n}", Edits[0]);
    // Moving the focus away from the empty first edit, which has the n flag, raises the first box.
    Edits[1]->SetFocus();
    EXPECT_TRUE(vcl::WaitUntil([this] { return Edits[0] == nullptr; }));
    Settle();
    EXPECT_EQ(boxes, 1);
    // A later failure elsewhere is still checked.
    Constraint->Attach("%s{l4n}", Edits[1]);
    Focus(Edits[1]);
    Leave(Edits[1], Edits[2]);
    EXPECT_EQ(boxes, 2);
    EXPECT_TRUE(vcl::WaitUntil([this] { return Edits[1]->Focused(); }));
    vcl::SetBoxHandler(previous);
}

// Where foreign code runs inside a constraint handler and may destroy the
// constraint or the edit before the handler goes on.
enum class Stage {
    CheckBox,      // the box of a failed exit check
    ValidatorBox,  // a box the custom validator shows
    OwnExit,       // the edit's own exit handler
    OwnChange,     // the edit's own change handler
    FilterRewrite, // the own change handler, reached by the filter's rewrite
    JumpRewrite,   // the own change handler, reached by the jump character's rewrite
};

// The stage at which something is destroyed, whether it is the edit or the constraint, and how
// many boxes appear.
struct DestroyCase {
    Stage stage;
    bool edit; // the edit is destroyed, else the constraint
    int boxes;
};

// The validator has to be a plain function, so CallValidatorBody forwards to this std::function,
// which can capture the fixture.
std::function<bool(TEdit*)> ValidatorBody;
bool CallValidatorBody(TEdit* edit) {
    return ValidatorBody(edit);
}

class DestroyedInsideHandler : public ConstraintForm, public testing::WithParamInterface<DestroyCase> {
protected:
    // The body is cleared so no later test can reach a fixture that is already destroyed.
    void TearDown() override {
        ValidatorBody = nullptr;
        ConstraintForm::TearDown();
    }
    void DestroyVictim() {
        if (GetParam().edit) {
            delete Edits[0];
            Edits[0] = nullptr;
        } else {
            Constraint.reset();
        }
    }
};

TEST_P(DestroyedInsideHandler, NothingFreedIsTouched) {
    const DestroyCase& c = GetParam();
    int boxes = 0;
    vcl::TBoxHandler previous = vcl::SetBoxHandler([this, &boxes](const vcl::TBoxRequest&) {
        if (++boxes == 1) DestroyVictim();
        return mrOk;
    });
    // The own handler destroys only while both the constraint and the edit still exist, so it acts
    // at most once.
    auto ownHandler = [this](TObject*) {
        if (Constraint && Edits[0]) DestroyVictim();
    };
    switch (c.stage) {
    case Stage::CheckBox:
        Constraint->Attach("%s{l4n}", Edits[0]);
        break;
    case Stage::ValidatorBox:
        ValidatorBody = [this](TEdit*) {
            MessageBox(Form, "Not a valid name", "", MB_OK);
            return false;
        };
        Constraint->Attach("%s{Z}", Edits[0], CallValidatorBody);
        Edits[0]->SetText("name");
        break;
    case Stage::OwnExit:
        Edits[0]->OnExit = ownHandler;
        Constraint->Attach("%u", Edits[0]);
        Edits[0]->SetText("1");
        break;
    case Stage::OwnChange:
        Edits[0]->OnChange = ownHandler;
        Constraint->Attach("%u{l1a}", Edits[0]);
        Edits[0]->SetText("1");
        break;
    // "1x" makes the filter write "1" back, and that write is what reaches the own change handler.
    case Stage::FilterRewrite:
        Edits[0]->OnChange = ownHandler;
        Constraint->Attach("%u", Edits[0]);
        Edits[0]->SetText("1x");
        break;
    // "1." makes the jump character write "1" back, which reaches the own change handler.
    case Stage::JumpRewrite:
        Edits[0]->OnChange = ownHandler;
        Constraint->Attach("%u{e.}", Edits[0]);
        Edits[0]->SetText("1.");
        break;
    }
    // The edit is left only if it still exists and still has the focus.
    if (Edits[0] && Edits[0]->Focused()) Leave(Edits[0], Edits[1]);
    Settle();
    vcl::SetBoxHandler(previous);
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_TRUE(c.edit ? Edits[0] == nullptr : Constraint == nullptr);
    // The survivor still works: the edit unchecked, the constraint on its other edits.
    if (Edits[0]) {
        Edits[0]->SetText("x");
        EXPECT_EQ(Edits[0]->Text(), "x");
    } else {
        Constraint->Attach("%u", Edits[1]);
        Edits[1]->SetText("2y");
        EXPECT_EQ(Edits[1]->Text(), "2");
    }
}

// Only the two box stages expect one box; the handler stages destroy before any box appears.
INSTANTIATE_TEST_SUITE_P(
    Constraint, DestroyedInsideHandler,
    testing::Values(DestroyCase{Stage::CheckBox, false, 1}, DestroyCase{Stage::CheckBox, true, 1},
                    DestroyCase{Stage::ValidatorBox, false, 1}, DestroyCase{Stage::ValidatorBox, true, 1},
                    DestroyCase{Stage::OwnExit, false, 0}, DestroyCase{Stage::OwnExit, true, 0},
                    DestroyCase{Stage::OwnChange, false, 0}, DestroyCase{Stage::OwnChange, true, 0},
                    DestroyCase{Stage::FilterRewrite, false, 0}, DestroyCase{Stage::FilterRewrite, true, 0},
                    DestroyCase{Stage::JumpRewrite, false, 0}, DestroyCase{Stage::JumpRewrite, true, 0}));

TEST_F(ConstraintForm, MessagesComeFromTheLoadedTable) {
    BoxRecorder boxes;
    boxes.Expect("Range 1..9 (1)");
    // The replaced table's ninth entry becomes the range message; [MIN] is filled with 1 at both
    // places and [MAX] with 9.
    CommonMessages.Replace({"0", "1", "2", "3", "4", "5", "6", "7", "Range [MIN]..[MAX] ([MIN])"});
    Constraint->Attach("%i{n1x9}", Edits[0]);
    Edits[0]->SetText("10");
    Leave(Edits[0], Edits[1]);
    // The built-in table is put back so later tests see the usual messages.
    CommonMessages.RestoreCompiled();
}

} // namespace
