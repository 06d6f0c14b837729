// The multiple configuration window and its dialog against the test agent:
// one SET of Action at the selected configuration; "active" shows the
// progress window, which closes itself on its ninth tick.
#include "forms/l3sys/MultiConfigControlEditFormUnit.h"
#include "forms/l3sys/MultiConfigControlFormUnit.h"
#include "gui/Progress2.h"
#include "tests/forms/l3sys/system_fixture.h"
#include "vcl/TestHooks.h"

using namespace systest;
using formtest::PumpUntil;
using vcl::testing::ModalDriver;

namespace {

// Table the Set writes to; the tests expect column 2 followed by 2 for the second listed row and 1
// for the first.
const std::string Config = "1.3.6.1.4.1.171.12.1.2.8.4.1";

class MultiConfigTest : public SystemWindowTest {
protected:
    void SetUp() override {
        SystemWindowTest::SetUp();
        W = Open(MultipleConfigControlForm);
        // Waits for the window's first read to finish, so every test starts with the list filled.
        EXPECT_TRUE(PumpUntil([&] { return W->Frame.Idle(); }));
    }
    void TearDown() override {
        // Turns automatic timers back on, since the progress test switches them to manual.
        vcl::SetTimersManual(false);
        SystemWindowTest::TearDown();
    }
    TMultipleConfigControlForm* W = nullptr;
};

TEST_F(MultiConfigTest, ListsTheConfigurations) {
    ASSERT_EQ(W->ListView1->Items()->Count(), 2);
    EXPECT_EQ(W->ListView1->Items()->Item(1)->Caption(), "cfgId-2");
    EXPECT_EQ(W->Request()->Request.Timeout, 300);
    EXPECT_FALSE(W->btnEdit->Enabled());
    vcl::testing::ClickListItem(W->ListView1, 1);
    EXPECT_TRUE(W->btnEdit->Enabled());
    formtest::SavePng(W, "forms_l3sys_multi_config");
    W->btnGetClick(W->btnGet);
    EXPECT_FALSE(W->btnEdit->Enabled()) << "until a row is selected again";
}

TEST_F(MultiConfigTest, ActiveShowsTheProgressWindowUntilItsNinthTick) {
    vcl::testing::ClickListItem(W->ListView1, 1);
    // Clearing the log here means Sets and the log count only what the dialog sends.
    Agent.clearLog();
    // With manual timers the progress window only advances when the test fires its timer.
    vcl::SetTimersManual(true);
    int ticksToClose = 0;
    ModalDriver modal;
    // ModalDriver runs one callback per modal window in the order they open: first the edit
    // dialog, then the progress window that its Set starts.
    modal
        .Then([&](TForm* f) {
            auto* d = static_cast<TMultiConfigControlEditForm*>(f);
            EXPECT_EQ(d->Caption(), "Multiple Configuration Control Edit:127.0.0.1");
            EXPECT_FALSE(d->cbxCtrlID->Enabled());
            EXPECT_EQ(d->cbxCtrlID->Text(), "cfgId-2");
            d->cbxCfgAction->SetItemIndex(d->cbxCfgAction->Items()->IndexOf("active"));
            d->btnSetClick(d->btnSet);
        })
        .Then([&](TForm* f) {
            auto* progress = dynamic_cast<TProgressForm2*>(f);
            ASSERT_NE(progress, nullptr);
            EXPECT_EQ(ProgressForm2, progress);
            EXPECT_EQ(progress->Caption(), "Set Configuration");
            EXPECT_EQ(progress->LB_Prompt->Caption(), "Active Configuration is processing...");
            EXPECT_EQ(progress->ProgressBar->Max(), 15);
            formtest::SavePng(progress, "forms_l3sys_multi_config_progress");
            // Fires the timer until the window sets a modal result; the cap of 20 stops the loop
            // if it never closes, and the count is then checked to be 9.
            while (progress->ModalResult() == mrNone && ticksToClose < 20) {
                ASSERT_TRUE(vcl::FireTimer(progress->ProgressTimer));
                ++ticksToClose;
            }
        });
    W->btnEditClick(W->btnEdit);
    EXPECT_EQ(modal.Shown(), 2);
    EXPECT_EQ(ticksToClose, 9);
    // The global progress pointer is cleared once the window has closed.
    EXPECT_EQ(ProgressForm2, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return W->Frame.Idle(); }));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Config + ".2.2", Value::Integer(1))}));
    EXPECT_EQ(Agent.log().size(), 1u) << "not read again after the Set";
}

TEST_F(MultiConfigTest, OtherActionsCloseTheDialogAtOnce) {
    vcl::testing::ClickListItem(W->ListView1, 0);
    Agent.clearLog();
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        auto* d = static_cast<TMultiConfigControlEditForm*>(f);
        d->cbxCfgAction->SetItemIndex(d->cbxCfgAction->Items()->IndexOf("config-as-bootup-cfg"));
        d->btnSetClick(d->btnSet);
        // For this action Set closes the dialog itself, so only one modal window appears and no
        // progress window follows.
        EXPECT_NE(d->ModalResult(), mrNone);
    });
    W->btnEditClick(W->btnEdit);
    EXPECT_EQ(modal.Shown(), 1);
    ASSERT_TRUE(PumpUntil([&] { return W->Frame.Idle(); }));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Config + ".2.1", Value::Integer(5))}));
}

} // namespace
