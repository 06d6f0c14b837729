// The "Refresh" command answered with OK, through the real menu, on a main
// window whose views come from the simulated switch's data: the views are
// rebuilt, more than four of them scroll, and the window is widened for the
// scroll bar once per build, never twice for one.
#include "kvsnmp/KvSNMPRequest2Leds.h"
#include "main/FrontPanelForm.h"
#include "menu/MainMenuTree.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/main/sim_data_fixture.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace maintest;
using vcl::testing::BoxRecorder;
using vqrtest::Fault;
using vqrtest::PduType;
using vqrtest::Value;

const std::string UnitEntry = "1.3.6.1.4.1.171.12.11.1.9.4.1";
const std::string LedStatus = "1.3.6.1.4.1.171.11.118.5.4.1.1.1.2";
const char* const Question = "Refresh panel may take a long time. Are you sure?";

std::string Cell(int column, int unit) { return UnitEntry + "." + std::to_string(column) + "." + std::to_string(unit); }

class MenuRefresh : public OnSimulatorData {
protected:
    void SetUp() override {
        OnSimulatorData::SetUp();
        SetMainMenuLoader(LoadMainMenuTree);
    }
    void TearDown() override {
        Form.reset();
        OnSimulatorData::TearDown();
    }
    // Units 4 and 5 as copies of units 1 and 2: five views.
    void AddTwoUnits() {
        for (int unit = 4; unit <= 5; ++unit) {
            for (int column : {2, 3, 4, 5, 7, 8, 9, 15})
                Agent.set(Cell(column, unit), *Agent.get(Cell(column, unit - 3)));
            Agent.set(LedStatus + "." + std::to_string(unit), *Agent.get(LedStatus + "." + std::to_string(unit - 3)));
        }
    }
    TMainForm* Start() {
        Form.reset(MakeMainForm<TMainForm>({"/I127.0.0.1", "/Rpublic", "/Wprivate"}));
        Form->Show();
        return Form.get();
    }
    // "Refresh" chosen as a user does, answered with OK.
    void Refresh() {
        BoxRecorder boxes;
        boxes.Expect(Question, mrOk);
        Form->MainMenu1->FindItemByName("RefreshPanel2")->Action()->trigger();
        EXPECT_TRUE(boxes.AllShown());
    }
    int Views() const { return Form->PanelForms->Count(); }

    MainFormPtr<TMainForm> Form;
};

struct TLayout {
    int Width, Height, Top;
    bool Scrolls;
    bool operator==(const TLayout&) const = default;
};
std::ostream& operator<<(std::ostream& os, const TLayout& l) {
    return os << l.Width << "x" << l.Height << " at " << l.Top << (l.Scrolls ? " scrolling" : "");
}
TForm* FirstView(TMainForm* f) { return static_cast<TForm*>(f->PanelForms->Items(0)); }
TLayout LayoutOf(TMainForm* f) { return {f->Width(), f->Height(), f->Top(), f->ScrollBox1->AutoScroll()}; }

// Five units from the start: each refresh rebuilds the views and ends in the
// same scrolling layout as the first activation; a refresh whose unit read
// fails keeps views and layout, the width not widened again.
TEST_F(MenuRefresh, FiveUnitsKeepTheScrollingLayoutOverRefreshes) {
    AddTwoUnits();
    TMainForm* f = Start();
    ASSERT_EQ(Views(), 5);
    const TLayout first = LayoutOf(f);
    EXPECT_EQ(first.Height, 500);
    EXPECT_EQ(first.Top, 20);
    EXPECT_TRUE(first.Scrolls);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // A weak reference: a new view may be allocated at the old one's address.
        const TComponentRef<TForm> before = FirstView(f);
        Refresh();
        ASSERT_EQ(Views(), 5);
        EXPECT_FALSE(before) << "the views are built anew";
        EXPECT_FALSE(f->InitialPanelBuild);
        EXPECT_EQ(LayoutOf(f), first);
    }

    DefaultSNMPSettings.Timeout = 10;
    Agent.faults().add(Fault::drop().on(PduType::GetNext).under(UnitEntry).always());
    const TComponentRef<TForm> kept = FirstView(f);
    Refresh();
    ASSERT_TRUE(kept);
    EXPECT_EQ(FirstView(f), kept.Get());
    EXPECT_EQ(LayoutOf(f), first);
}

// Three units at start-up, five at the refresh: the refresh switches to the
// scrolling layout, and the next refresh widens nothing more.
TEST_F(MenuRefresh, RefreshThatFindsFiveUnitsScrollsWidenedOnce) {
    TMainForm* f = Start();
    ASSERT_EQ(Views(), 3);
    const int narrow = f->Width();
    EXPECT_FALSE(f->ScrollBox1->AutoScroll());

    AddTwoUnits();
    Refresh();
    ASSERT_EQ(Views(), 5);
    const TLayout scrolled = LayoutOf(f);
    EXPECT_TRUE(scrolled.Scrolls);
    EXPECT_EQ(scrolled.Width, narrow + 20);
    EXPECT_EQ(scrolled.Height, 500);
    EXPECT_EQ(scrolled.Top, 20);

    Refresh();
    ASSERT_EQ(Views(), 5);
    EXPECT_EQ(LayoutOf(f), scrolled);
    if (const char* dir = std::getenv("VQR_TEST_OUTPUT")) {
        for (int i = 0; i < Views(); ++i) {
            auto* v = static_cast<TFrontPanelForm*>(f->PanelForms->Items(i));
            bindtest::PumpUntil([&] { return !v->LedRequest || !v->LedRequest->Busy; });
        }
        f->Widget()->grab().toImage().save(QString(dir) + "/menu_refresh_five_units.png");
    }
}

// The PoE button's rebuild, posted from the view it destroys, ends in the same
// scrolling layout as a refresh does.
TEST_F(MenuRefresh, PoEModeRebuildKeepsTheScrollingLayout) {
    AddTwoUnits();
    TMainForm* f = Start();
    ASSERT_EQ(Views(), 5);
    const TLayout first = LayoutOf(f);
    ASSERT_TRUE(first.Scrolls);
    TFrontPanelForm* poe = nullptr;
    for (int i = 0; i < Views() && !poe; ++i) {
        auto* v = static_cast<TFrontPanelForm*>(f->PanelForms->Items(i));
        if (v->ModeRequest) poe = v;
    }
    ASSERT_NE(poe, nullptr) << "no view with the PoE LED mode";
    const TComponentRef<TForm> before = FirstView(f);
    Agent.clearLog();
    poe->PoEButtonImageClick(poe);
    EXPECT_EQ(Agent.log(PduType::Set).size(), 1u);
    ASSERT_TRUE(bindtest::PumpUntil([&] { return Views() == 5 && !before; }));
    EXPECT_EQ(LayoutOf(f), first);
}

} // namespace
