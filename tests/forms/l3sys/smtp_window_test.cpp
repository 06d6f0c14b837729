// The SMTP window against the test agent: the test mail's SET with Send Test
// Message among the seven settings, the plain SET of six, the refusals, and
// closing while a read is out.
#include "forms/l3sys/SMTPContorlUnit.h"
#include "gui/Progress2.h"
#include "tests/forms/l3sys/system_fixture.h"
#include "vcl/TestHooks.h"

#include <chrono>
#include <initializer_list>

using namespace systest;
using formtest::PumpUntil;
using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

// Base OID of the SMTP settings; each setting is the scalar at .1.N.0 beneath it, with N running
// from 1 to 7 in Settings.
const std::string Smtp = "1.3.6.1.4.1.171.12.29";
// Handed to Open, whose result becomes W in every test of this fixture.
TSMTPControlForm* SmtpWindow = nullptr;

class SmtpTest : public SystemWindowTest {
protected:
    // Waits until the read the window starts on opening is no longer busy, so each test begins
    // from the agent's values.
    void SetUp() override {
        SystemWindowTest::SetUp();
        W = Open(SmtpWindow);
        EXPECT_TRUE(PumpUntil([&] { return !TFeatureFrame::IsBusy(W->Request()); }));
    }
    void TearDown() override {
        // Puts timers back to automatic, since the send test drives the progress timer by hand.
        vcl::SetTimersManual(false);
        SystemWindowTest::TearDown();
    }
    bool Idle() {
        // A missing request counts as idle, as well as a request that has finished.
        return PumpUntil([&] { return !W->Request() || !TFeatureFrame::IsBusy(W->Request()); });
    }
    // Builds the SET the window is expected to send: six settings, plus .1.7.0 carrying sendTest
    // only when it is nonzero. For example, Settings(0) gives six varbinds, and Settings(1) gives
    // seven ending in Integer(1).
    static std::vector<VarBind> Settings(int sendTest) {
        std::vector<VarBind> out{vb(Smtp + ".1.1.0", Value::Integer(3)),
                                 vb(Smtp + ".1.2.0", Value::IpAddress("10.90.90.25")),
                                 vb(Smtp + ".1.3.0", Value::Integer(25)),
                                 vb(Smtp + ".1.4.0", Value::OctetString("switch@lab.example")),
                                 vb(Smtp + ".1.5.0", Value::OctetString("Test mail")),
                                 vb(Smtp + ".1.6.0", Value::OctetString("Hello from the stack"))};
        if (sendTest) out.push_back(vb(Smtp + ".1.7.0", Value::Integer(sendTest)));
        return out;
    }
    TSMTPControlForm* W = nullptr;
};

TEST_F(SmtpTest, ReadsTheSettingsUnderItsOwnCaption) {
    EXPECT_EQ(W->Caption(), "SMTP Control Table");
    // The window's request carries a 4000 time-out.
    EXPECT_EQ(W->Request()->Request.Timeout, 4000);
    EXPECT_EQ(W->CB_Status->Text(), "enabled");
    EXPECT_EQ(W->Ed_SourceAddress->Text(), "10.90.90.25");
    EXPECT_EQ(W->CB_SendTest->Text(), "noAction");
    EXPECT_EQ(W->CB_SendTestStatus->Text(), "success");
    // Every value sits in the one scroll box, with no group around it.
    for (TControl* c : std::initializer_list<TControl*>{W->CB_Status, W->Ed_SourceAddress, W->Ed_SourcePort,
                                                        W->Ed_SelfMailAddress, W->ED_Subject, W->Ed_Content,
                                                        W->CB_SendTest, W->CB_SendTestStatus})
        EXPECT_EQ(c->Parent(), W->ScrollBox1) << c->Name();
    // Saves an image of the window as read.
    formtest::SavePng(W, "forms_l3sys_smtp");
}

// With the send-test choice left at noAction, a click writes only the six settings. The read of
// the group starts after the SET's answer, so exactly two PDUs reach the agent.
TEST_F(SmtpTest, NoActionWritesTheSixSettingsThenReads) {
    Agent.clearLog();
    W->Btn_SetClick(W->Btn_Set);
    ASSERT_TRUE(Idle());
    const auto log = Agent.log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].type, PduType::Set);
    EXPECT_EQ(log[0].varbinds, Settings(0));
    EXPECT_EQ(log[1].type, PduType::Get) << "after the SET's answer";
    // After that read, the request's seventh variable must not carry the invalid flag.
    EXPECT_EQ(W->Request()->Request.VarList.GetVar(6)->Access & invalid, 0u);
}

// Item 0 of the send-test choice asks for the test mail. After the OK, the SET carries seven
// values, and a progress window stays up until its timer closes it.
TEST_F(SmtpTest, SendConfirmedWritesSendAmongSevenBehindTheProgressWindow) {
    W->CB_SendTest->SetItemIndex(0);
    Agent.clearLog();
    // Manual timers let the test fire the progress timer itself and count the ticks.
    vcl::SetTimersManual(true);
    int ticks = 0;
    BoxRecorder boxes;
    boxes.Expect("To Send the mail may take a long time. Do you want to go on?", mrOk);
    ModalDriver modal;
    // Runs while the progress window is modal. It waits until only the SET has reached the agent,
    // checks that no GET went out meanwhile, then fires the timer until the window sets a modal
    // result, stopping at 60 ticks.
    modal.Then([&](TForm* f) {
        auto* progress = dynamic_cast<TProgressForm2*>(f);
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->Caption(), "Send the mail Progress");
        EXPECT_EQ(progress->LB_Prompt->Caption(), "Send the mail is processing...");
        EXPECT_TRUE(PumpUntil([&] { return Agent.log().size() == 1; }));
        EXPECT_TRUE(Agent.log(PduType::Get).empty()) << "no read while the mail goes out";
        while (progress->ModalResult() == mrNone && ticks < 60) {
            ASSERT_TRUE(vcl::FireTimer(progress->ProgressTimer));
            ++ticks;
        }
    });
    W->Btn_SetClick(W->Btn_Set);
    EXPECT_EQ(modal.Shown(), 1);
    // The progress window closes itself on the 41st tick.
    EXPECT_EQ(ticks, 41);
    // The global progress window pointer is cleared once it closes.
    EXPECT_EQ(ProgressForm2, nullptr);
    ASSERT_TRUE(Idle());
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, Settings(1));
    // The group is read after the progress window is gone.
    EXPECT_EQ(Agent.log().back().type, PduType::Get);
}

TEST_F(SmtpTest, RefusalsWriteNothing) {
    const struct {
        const char* name;
        // Index into CB_Status; the cases use 1 for a send that may go ahead and 0 for the
        // disabled refusal.
        int status; // item of CB_Status
        // Index into CB_SendTest; 0 asks for the test mail, and -1 leaves neither choice selected.
        int send;   // item of CB_SendTest
        const char* address;
        const char* port;
        const char* box; // null: none
        int answer;
        const char* panel; // null: not looked at
        // Whether exactly one read follows the click.
        bool reads;
    } cases[] = {
        {"port empty", 1, 1, "10.90.90.25", "", nullptr, 0, "Please Input Value!", false},
        {"send while disabled", 0, 0, "10.90.90.25", "25", "Enable SMTP first if you want send a mail", mrOk,
         nullptr, false},
        {"send cancelled", 1, 0, "10.90.90.25", "25",
         "To Send the mail may take a long time. Do you want to go on?", mrCancel, nullptr, true},
        // Neither choice of the test mail: nothing is written, the group is read.
        {"no test mail choice", 1, -1, "10.90.90.25", "25", nullptr, 0, nullptr, true},
        // The refused value is shown, and the settings are read as after any send.
        {"address refused while sending", 1, 0, "10.90.90.300", "25",
         "To Send the mail may take a long time. Do you want to go on?", mrOk, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        W->CB_Status->SetItemIndex(c.status);
        W->CB_SendTest->SetItemIndex(c.send);
        W->Ed_SourceAddress->SetText(c.address);
        W->Ed_SourcePort->SetText(c.port);
        Agent.clearLog();
        {
            // Scoped to the click alone, so the expected box is answered during the click and the
            // wait for idle runs without a recorder.
            BoxRecorder boxes;
            if (c.box) boxes.Expect(c.box, c.answer);
            W->Btn_SetClick(W->Btn_Set);
        }
        ASSERT_TRUE(Idle());
        EXPECT_TRUE(Sets().empty());
        // A read follows a cancelled send, a missing send choice and a refused address; it follows
        // neither the empty port nor the disabled send.
        EXPECT_EQ(Reads().size(), c.reads ? 1u : 0u);
        if (c.panel) {
            EXPECT_EQ(StatusText(W), c.panel);
        }
    }
}

// A bad address found after the confirmation stops the send before any progress window opens.
// Nothing is written, and the status panel shows some text.
TEST_F(SmtpTest, AValueRefusedBeforeSendingShowsNoProgressWindow) {
    W->CB_SendTest->SetItemIndex(0);
    W->Ed_SourceAddress->SetText("10.90.90.300");
    Agent.clearLog();
    BoxRecorder boxes;
    boxes.Expect("To Send the mail may take a long time. Do you want to go on?", mrOk);
    ModalDriver modal; // any progress window would fail the test
    W->Btn_SetClick(W->Btn_Set);
    EXPECT_EQ(modal.Shown(), 0);
    EXPECT_EQ(ProgressForm2, nullptr);
    EXPECT_TRUE(Sets().empty());
    EXPECT_FALSE(StatusText(W).empty());
}

TEST_F(SmtpTest, ClosingDuringASilentReadDoesNotWait) {
    // Every GET is dropped, so the refresh below never gets an answer and its request stays busy.
    Agent.faults().add(vqrtest::Fault::drop().on(PduType::Get).always());
    W->Btn_RefreshClick(W->Btn_Refresh);
    ASSERT_TRUE(TFeatureFrame::IsBusy(W->Request()));
    const auto start = std::chrono::steady_clock::now();
    // Closing must cut the outstanding read short instead of waiting for it.
    CloseAndFree(W);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5))
        << "no wait for the 40 s time-out";
    // Lets messages queued by the close run after the window has been freed.
    Application->ProcessMessages();
}

} // namespace
