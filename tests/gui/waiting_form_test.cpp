// The waiting window: the panel work on its first activation only, in the
// order the kind of build asks for, and a close that is always posted.
#include "gui/WaitingFormUnit.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A window that owns the waiting window and records what it is asked.
class TBuilderHost : public TForm, public TFrontPanelBuilder {
public:
    explicit TBuilderHost(TComponent* owner) : TForm(owner) {}
    bool IsInitialPanelBuild() const override { return Initial; }
    bool ReadUnitInformation() override {
        Calls.push_back("read");
        if (Throw) throw std::runtime_error("no session");
        return ReadOk;
    }
    void ClosePanelForms() override { Calls.push_back("close"); }
    void CreateFrontPanels() override { Calls.push_back("create"); }
    void UpdateUnitMenus() override { Calls.push_back("menus"); }

    bool Initial = true;
    bool ReadOk = true;
    bool Throw = false;
    std::vector<std::string> Calls;
};

class WaitingFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        Host = Create<TBuilderHost>(Application);
    }
    void TearDown() override { delete Host; }

    // Shows a waiting window modally, as the main window and the refresh
    // command do; it must close by itself.
    std::vector<std::string> Run(const std::string& caption = "") {
        Host->Calls.clear();
        WaitingForm = Create<TWaitingForm>(Host);
        if (!caption.empty()) WaitingForm->SetCaption(caption);
        vcl::TModalHooks hooks;
        hooks.WatchdogMs = 5000;
        hooks.OnWatchdog = [](TForm* f) { ADD_FAILURE() << "\"" << f->Caption() << "\" did not close"; };
        const vcl::TModalHooks previous = vcl::SetModalHooks(hooks);
        WaitingForm->ShowModal();
        vcl::SetModalHooks(previous);
        EXPECT_FALSE(WaitingForm->Timer1->Enabled());
        delete WaitingForm;
        WaitingForm = nullptr;
        return Host->Calls;
    }
    TBuilderHost* Host = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(WaitingFormTest, BuildsByKindAndClosesItself) {
    struct Case {
        bool initial, readOk, raises;
        Calls expected;
    };
    const Case cases[] = {
        {true, true, false, {"read", "create", "menus"}},
        {false, true, false, {"read", "close", "create", "menus"}},
        // A failed unit read keeps the views there are.
        {false, false, false, {"read"}},
        {true, false, false, {"read"}},
        // The work's exceptions are swallowed; the window still closes.
        {false, true, true, {"read"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.initial << c.readOk << c.raises);
        Host->Initial = c.initial;
        Host->ReadOk = c.readOk;
        Host->Throw = c.raises;
        EXPECT_EQ(Run(), c.expected);
    }
}

TEST_F(WaitingFormTest, DesignedWindowAndCallersCaptions) {
    auto* w = Create<TWaitingForm>(Host);
    EXPECT_EQ(w->Caption(), "Refreshing panel");
    EXPECT_EQ(w->ClientWidth(), 396);
    EXPECT_EQ(w->ClientHeight(), 24);
    EXPECT_EQ(w->ProgressBar1->Max(), 600);
    EXPECT_FALSE(w->Timer1->Enabled());
    EXPECT_FALSE(w->activated);
    delete w;
}

// Focus going elsewhere and back only restarts the bar.
TEST_F(WaitingFormTest, SecondActivationDoesNoWork) {
    auto* w = Create<TWaitingForm>(Host);
    w->FormActivate(w);
    EXPECT_EQ(Host->Calls, (Calls{"read", "create", "menus"}));
    TCloseAction action = caHide;
    w->FormClose(w, action);
    EXPECT_FALSE(w->Timer1->Enabled());
    w->FormActivate(w);
    EXPECT_EQ(Host->Calls.size(), 3u);
    EXPECT_TRUE(w->Timer1->Enabled());
    delete w;
}

TEST_F(WaitingFormTest, BarRunsToItsEndAndStartsAgain) {
    auto* w = Create<TWaitingForm>(Host);
    vcl::SetTimersManual(true);
    w->Timer1->SetEnabled(true);
    for (int tick = 1; tick <= 29; ++tick) ASSERT_TRUE(vcl::FireTimer(w->Timer1));
    EXPECT_EQ(w->ProgressBar1->Position(), 580);
    vcl::FireTimer(w->Timer1);
    EXPECT_EQ(w->ProgressBar1->Position(), 0);
    vcl::FireTimer(w->Timer1);
    EXPECT_EQ(w->ProgressBar1->Position(), 20);
    vcl::SetTimersManual(false);
    delete w;
}

} // namespace
