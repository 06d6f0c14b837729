// The fixed-time progress window: parented into its caller's window, shown
// modally, closing itself once the bar is full.
#include "gui/Progress2.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace vcl::testing;

namespace {

class Progress2Test : public ::testing::Test {
protected:
    // The host window is shown before each case so that the progress window can be parented into a
    // visible window.
    void SetUp() override {
        Application->Initialize();
        Host = Create<TForm>(Application);
        Host->SetCaption("Spanning Tree");
        Host->SetClientWidth(500);
        Host->SetClientHeight(200);
        Host->Show();
    }
    void TearDown() override { delete Host; }
    TForm* Host = nullptr;
};

// Ticks until the window closes itself, counted inside its modal loop.
TEST_F(Progress2Test, ClosesAfterItsFixedNumberOfTicks) {
    struct Case {
        int max;
        int ticks;
    };
    // Each case pairs the bar's maximum with the number of ticks the window takes to close itself.
    // The case with 80 keeps the maximum the window was created with, which the final position
    // check expects to be 80.
    for (const Case c : {Case{80, 41}, Case{15, 9}}) {
        SCOPED_TRACE(c.max);
        ProgressForm2 = Create<TProgressForm2>(Application, Host);
        ProgressForm2->SetCaption("Set Configuration");
        ProgressForm2->LB_Prompt->SetCaption("Active Configuration is processing...");
        if (c.max != 80) ProgressForm2->ProgressBar->SetMax(c.max);
        EXPECT_EQ(ProgressForm2->Parent(), Host);
        EXPECT_TRUE(ProgressForm2->ProgressTimer->Enabled());

        int ticks = 0;
        ModalDriver driver;
        driver.Then([&](TForm* f) {
            EXPECT_EQ(f, ProgressForm2);
            auto* p = static_cast<TProgressForm2*>(f);
            // With VQR_TEST_OUTPUT set, one tick is fired before the screenshot so the bar is not
            // empty. That tick counts toward the expected total.
            if (const char* dir = std::getenv("VQR_TEST_OUTPUT"); dir && c.max == 80) {
                vcl::FireTimer(p->ProgressTimer);
                ++ticks;
                Host->Widget()->grab().toImage().save(QString(dir) + "/progress2.png");
            }
            // Stops at 100 ticks so that a window which never closes fails instead of hanging.
            // Each tick must find the timer still able to fire.
            while (p->ModalResult() == mrNone && ticks < 100) {
                ASSERT_TRUE(vcl::FireTimer(p->ProgressTimer));
                ++ticks;
            }
            EXPECT_EQ(p->ProgressBar->Position(), c.max);
        });
        // Closing itself ends the modal loop with mrCancel, stops the timer and takes the window
        // out of the host.
        EXPECT_EQ(ProgressForm2->ShowModal(), mrCancel);
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_FALSE(ProgressForm2->ProgressTimer->Enabled());
        EXPECT_EQ(ProgressForm2->Parent(), nullptr);
        // The global is cleared so that the next case creates and checks its own window.
        delete ProgressForm2;
        ProgressForm2 = nullptr;
    }
}

} // namespace
