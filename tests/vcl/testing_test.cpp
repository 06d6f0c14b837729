// The test seams themselves: a box or modal window nobody scripted fails the
// test instead of hanging it, and scripted answers come back.
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

// An unscripted box records a nonfatal failure and returns the answer that does nothing: IDNO for
// a yes/no box, mrCancel for OK/Cancel.
TEST(TestSeams, UnexpectedBoxFailsAndGetsTheSafestAnswer) {
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = Application->MessageBox("Delete?", "", MB_YESNO),
                            "unexpected MessageBox");
    EXPECT_EQ(answer, IDNO);
    EXPECT_NONFATAL_FAILURE(answer = MessageDlg("Sure?", mtConfirmation, mbOKCancel, 0),
                            "unexpected MessageDlg");
    EXPECT_EQ(answer, mrCancel);
}

// A box shown out of turn fails, naming the text that was expected. An expectation never met fails
// once its recorder goes out of scope.
TEST(TestSeams, RecorderChecksTextAndOrder) {
    EXPECT_NONFATAL_FAILURE(
        {
            BoxRecorder boxes;
            boxes.Expect("first");
            ShowMessage("second");
        },
        "where \"first\" was expected");
    EXPECT_NONFATAL_FAILURE(
        {
            BoxRecorder boxes;
            boxes.Expect("never shown");
        },
        "was not shown");
    BoxRecorder boxes;
    // ExpectContaining matches a part of the text, so the leading space and full wording need not
    // be repeated. IDOK is the scripted answer.
    boxes.ExpectContaining("between", IDOK);
    EXPECT_EQ(Application->MessageBox(" Please enter a number between 1 and 4094!", "T", MB_OK), IDOK);
    EXPECT_TRUE(boxes.AllShown());
}

TEST(TestSeams, ModalFormWithoutScriptFailsAndCloses) {
    auto* f = Create<TForm>(Application);
    f->SetCaption("Unscripted");
    TModalResult r = mrNone;
    // With no ModalDriver script, ShowModal fails, naming the caption, and returns mrCancel
    // instead of waiting.
    EXPECT_NONFATAL_FAILURE(r = f->ShowModal(), "Unscripted");
    EXPECT_EQ(r, mrCancel);
    f->Free();
}

TEST(TestSeams, WatchdogClosesAModalFormThatNeverEnds) {
    auto* f = Create<TForm>(Application);
    f->SetCaption("Stuck");
    TModalResult r = mrNone;
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver;
            driver.Then([](TForm*) { PostCall(nullptr, [] { vcl::FireModalWatchdog(); }); });
            r = f->ShowModal();
        },
        "still open");
    EXPECT_EQ(r, mrCancel);
    f->Free();
}

} // namespace
