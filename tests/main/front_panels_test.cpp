// The main window's front panels against the simulated switch's data served
// by the test agent: which views a stack gets and where they go, the single
// view without stacking, scrolling, refresh, the posted rebuild of the PoE
// mode button, and closing the window while the views poll.
#include "sim_data_fixture.h"

#include "kvsnmp/KvSNMPRequest2Leds.h"
#include "main/PanelVQR748052PFormUnit.h"
#include "main/PanelVQR748052TFormUnit.h"
#include "main/PanelVQR7480PCFormUnit.h"
#include "main/PanelVQR7480TCFormUnit.h"
#include "tests/kvsnmp/bind_pump.h"

#include <QPainter>
#include <QWidget>

namespace {

using namespace maintest;
using vqrtest::Fault;
using vqrtest::PduType;
using vqrtest::Value;

const std::string UnitEntry = "1.3.6.1.4.1.171.12.11.1.9.4.1";
const std::string StackMode = "1.3.6.1.4.1.171.12.11.1.9.6.0";
const std::string LedStatus = "1.3.6.1.4.1.171.11.118.5.4.1.1.1.2";
const std::string LedMode = "1.3.6.1.4.1.171.12.24.1.11.1.5";

std::string Cell(int column, int unit) { return UnitEntry + "." + std::to_string(column) + "." + std::to_string(unit); }

// The main window, recording what the waiting window asks of it.
class TRecordingMainForm : public TMainForm {
public:
    explicit TRecordingMainForm(TComponent* owner) : TMainForm(owner) {}
    void CreateFrontPanels() override {
        Builds.push_back(WaitingForm ? WaitingForm->Caption() : "posted");
        ++Depth;
        MaxDepth = std::max(MaxDepth, Depth);
        TMainForm::CreateFrontPanels();
        --Depth;
    }
    void ClosePanelForms() override {
        ++Depth;
        MaxDepth = std::max(MaxDepth, Depth);
        TMainForm::ClosePanelForms();
        --Depth;
    }
    std::vector<std::string> Builds;
    int Depth = 0, MaxDepth = 0;
};

class FrontPanels : public OnSimulatorData {
protected:
    void TearDown() override {
        Form.reset();
        OnSimulatorData::TearDown();
    }
    // Start-up and the first activation, as the program runs them.
    TRecordingMainForm* Start() {
        Form.reset(MakeMainForm<TRecordingMainForm>({"/I127.0.0.1", "/Rpublic", "/Wprivate"}));
        Form->Show();
        return Form.get();
    }
    // A refresh as the main menu's command runs it.
    void Refresh() {
        Form->InitialPanelBuild = false;
        std::unique_ptr<TWaitingForm> w(Create<TWaitingForm>(Form.get()));
        WaitingForm = w.get();
        w->ShowModal();
        WaitingForm = nullptr;
    }
    std::vector<TFrontPanelForm*> Views() const {
        std::vector<TFrontPanelForm*> v;
        for (int i = 0; i < Form->PanelForms->Count(); ++i)
            v.push_back(static_cast<TFrontPanelForm*>(Form->PanelForms->Items(i)));
        return v;
    }
    void SavePicture(const std::string& name) {
        if (const char* dir = std::getenv("VQR_TEST_OUTPUT")) {
            for (TFrontPanelForm* v : Views())
                bindtest::PumpUntil([&] { return !v->LedRequest || !v->LedRequest->Busy; });
            Form->Widget()->grab().toImage().save(QString(dir) + "/" + QString::fromStdString(name));
        }
    }

    MainFormPtr<TRecordingMainForm> Form;
};

TEST_F(FrontPanels, StackedUnitsGetOneViewEachBelowTheOther) {
    Agent.set(Cell(15, 2), Value::Integer(2)); // no-exist
    Agent.set(Cell(9, 3), Value::OctetString("VQR-7480-52T"));
    TRecordingMainForm* f = Start();
    EXPECT_EQ(f->Builds, std::vector<std::string>{"Initializing Panel"});
    ASSERT_EQ(f->PanelForms->Count(), 2);
    EXPECT_EQ(f->PanelCount, 2);
    const auto v = Views();
    EXPECT_NE(dynamic_cast<TPanelVQR7480TCForm*>(v[0]), nullptr);
    EXPECT_NE(dynamic_cast<TPanelVQR748052TForm*>(v[1]), nullptr);
    EXPECT_EQ(v[0]->UnitId, 1);
    EXPECT_EQ(v[1]->UnitId, 3);
    EXPECT_EQ(v[0]->Top(), 0);
    EXPECT_EQ(v[1]->Top(), 84);
    EXPECT_EQ(v[1]->Parent(), f->ScrollBox1);
    EXPECT_EQ(f->ClientHeight(), 106 + 85);
    EXPECT_EQ(f->ClientWidth(), 768);
    EXPECT_EQ(f->LastPanel, v[1]);
    for (TFrontPanelForm* view : v) {
        ASSERT_NE(view->LedRequest, nullptr);
        EXPECT_EQ(view->LedRequest->PollTimer->Interval(), 5000u);
        EXPECT_TRUE(view->Visible());
    }
    EXPECT_TRUE(f->MainMenu1->FindItemByName("UnitTable1")->Visible());
    EXPECT_FALSE(f->ScrollBox1->AutoScroll());
    // Badges from the main window's image list.
    QImage three;
    f->ImageList2->GetBitmap(3, three);
    EXPECT_EQ(v[1]->Image2->Picture(), three);
    // A second activation builds nothing.
    f->FormActivate(f);
    EXPECT_EQ(f->Builds.size(), 1u);
}

// Counted but without a view: a model spelled otherwise; skipped: a row
// whose exist state ended before the walk reached it.
TEST_F(FrontPanels, ExactModelMatchAndUnfinishedRows) {
    Agent.set(Cell(9, 2), Value::OctetString("vqr-7480-52p"));
    for (int column : {2, 3, 4, 5, 7, 8, 9})
        Agent.set(Cell(column, 4), *Agent.get(Cell(column, 1)));
    TRecordingMainForm* f = Start();
    EXPECT_EQ(f->UnitListView->Items()->Count(), 4);
    EXPECT_EQ(f->UnitListView->Items()->Item(3)->SubItems()->Strings(7), "(NOTDONE)");
    EXPECT_EQ(f->PanelCount, 3);
    ASSERT_EQ(f->PanelForms->Count(), 2);
    EXPECT_EQ(Views()[0]->UnitId, 1);
    EXPECT_EQ(Views()[1]->UnitId, 3);
    EXPECT_EQ(Views()[1]->Top(), 84);
}

// Without stacking: one 52P view for the last present master, whatever its
// model, polled every 3 s.
TEST_F(FrontPanels, WithoutStackingOneViewOfTheMaster) {
    Agent.set(StackMode, Value::Integer(2));
    Agent.set(Cell(7, 3), Value::Integer(4)); // a second master row: the last one wins
    TRecordingMainForm* f = Start();
    ASSERT_EQ(f->PanelForms->Count(), 1);
    auto* view = dynamic_cast<TPanelVQR748052PForm*>(Views()[0]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->UnitId, 3);
    EXPECT_EQ(view->Top(), 0);
    ASSERT_NE(view->LedRequest, nullptr);
    EXPECT_EQ(view->LedRequest->PollTimer->Interval(), 3000u);
    EXPECT_FALSE(f->MainMenu1->FindItemByName("UnitTable1")->Visible());
    EXPECT_EQ(f->ClientHeight(), 106);
}

// No present master: the unit number is no integer; the view is neither
// shown nor listed, and the waiting window still closes.
TEST_F(FrontPanels, WithoutStackingAndMasterNoView) {
    Agent.set(StackMode, Value::Integer(2));
    Agent.set(Cell(7, 1), Value::Integer(5));
    TRecordingMainForm* f = Start();
    EXPECT_EQ(f->PanelForms->Count(), 0);
    int views = 0;
    for (int i = 0; i < f->ComponentCount(); ++i)
        views += dynamic_cast<TFrontPanelForm*>(f->Components(i)) != nullptr;
    EXPECT_EQ(views, 0);
}

TEST_F(FrontPanels, FiveUnitsScroll) {
    for (int unit = 4; unit <= 5; ++unit)
        for (int column : {2, 3, 4, 5, 7, 8, 9, 15})
            Agent.set(Cell(column, unit), *Agent.get(Cell(column, unit - 3)));
    for (int unit = 4; unit <= 5; ++unit)
        Agent.set(LedStatus + "." + std::to_string(unit), *Agent.get(LedStatus + "." + std::to_string(unit - 3)));
    TRecordingMainForm* f = Start();
    ASSERT_EQ(f->PanelForms->Count(), 5);
    EXPECT_EQ(f->PanelCount, 5);
    EXPECT_TRUE(f->ScrollBox1->AutoScroll());
    EXPECT_EQ(f->Top(), 20);
    EXPECT_EQ(f->Height(), 500);
    // Asked for 430, but the box is client-aligned and fills the window.
    EXPECT_EQ(f->ScrollBox1->Height(), f->ClientHeight() - f->StatusBar->Height());
    EXPECT_EQ(Views()[4]->Top(), 4 * 84);
    SavePicture("main-window.png");
}

TEST_F(FrontPanels, RefreshReplacesTheViewsASilentAgentKeepsThem) {
    TRecordingMainForm* f = Start();
    ASSERT_EQ(f->PanelForms->Count(), 3);
    const auto first = Views();
    Agent.set(Cell(15, 3), Value::Integer(2));
    Refresh();
    EXPECT_EQ(f->Builds.back(), "Refreshing panel");
    ASSERT_EQ(f->PanelForms->Count(), 2);
    const auto second = Views();
    EXPECT_EQ(f->ScrollBox1->ControlCount(), 2);
    EXPECT_EQ(second[1]->Top(), 84);

    DefaultSNMPSettings.Timeout = 10;
    Agent.faults().add(Fault::drop().on(PduType::GetNext).under(UnitEntry).always());
    Refresh();
    EXPECT_EQ(Views(), second);
    EXPECT_EQ(f->Builds.size(), 2u);
}

// A rebuild asked for while views are read, closed or built waits for that
// work: here it is asked for while every view has a poll out, so it comes
// due during the unit read and again while the old views wait for their
// answers as they go.
TEST_F(FrontPanels, RebuildAskedDuringABuildRunsAfterIt) {
    TRecordingMainForm* f = Start();
    ASSERT_EQ(f->PanelForms->Count(), 3);
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(100)).under(LedStatus).always());
    for (TFrontPanelForm* v : Views()) ASSERT_TRUE(vcl::FireTimer(v->LedRequest->PollTimer.Get()));
    f->PostPanelRebuild();
    Refresh();
    ASSERT_TRUE(vcl::WaitUntil([&] { return f->Builds.size() == 3; }));
    EXPECT_EQ(f->Builds[1], "Refreshing panel");
    // Never a close or build inside another one.
    EXPECT_EQ(f->MaxDepth, 1);
    EXPECT_EQ(f->PanelForms->Count(), 3);
    EXPECT_EQ(f->ScrollBox1->ControlCount(), 3);
    EXPECT_EQ(Views()[2]->Top(), 168);
}

// The mode button of the 52P (unit 2, normal mode): one SET of the unit's
// LED mode with the write community, then every view is rebuilt on the next
// turn of the event loop.
TEST_F(FrontPanels, PoeModeButtonWritesOnceAndRebuildsAfterTheClick) {
    TRecordingMainForm* f = Start();
    ASSERT_EQ(f->PanelForms->Count(), 3);
    const auto before = Views();
    TFrontPanelForm* p52 = before[1];
    TFrontPanelForm* pc = before[2];
    EXPECT_EQ(p52->cmbxPOE->ItemIndex(), 0);
    EXPECT_EQ(pc->cmbxPOE->ItemIndex(), 1);
    // PoE mode on unit 3: powered ports light, the others and the uplinks go dark.
    EXPECT_TRUE(pc->FindComponent("Port1LedPanel") && static_cast<TControl*>(pc->FindComponent("Port1LedPanel"))->Visible());
    EXPECT_FALSE(static_cast<TControl*>(pc->FindComponent("Port3LedPanel"))->Visible());
    EXPECT_FALSE(static_cast<TControl*>(pc->FindComponent("Port25LedPanel"))->Visible());
    EXPECT_FALSE(static_cast<TControl*>(pc->FindComponent("Port21TLedPanel"))->Visible());
    EXPECT_TRUE(static_cast<TControl*>(pc->FindComponent("Port1green"))->Visible());
    EXPECT_TRUE(static_cast<TControl*>(pc->FindComponent("Port2Orange"))->Visible());
    SavePicture("main-window-poe.png");

    Agent.clearLog();
    p52->Show();
    vcl::testing::ClickControl(p52->PoEButtonImage);
    const auto sets = Agent.log(PduType::Set);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].community, "private");
    ASSERT_EQ(sets[0].varbinds.size(), 1u);
    EXPECT_EQ(vqrtest::formatOid(sets[0].varbinds[0].oid), LedMode + ".2");
    EXPECT_EQ(sets[0].varbinds[0].value, Value::Integer(2));
    // Not yet: the click's own view is still listed.
    EXPECT_EQ(Views(), before);
    ASSERT_TRUE(vcl::WaitUntil([&] { return f->Builds.size() == 2; }));
    EXPECT_EQ(f->Builds.back(), "posted");
    ASSERT_EQ(f->PanelForms->Count(), 3);
    EXPECT_EQ(Views()[1]->cmbxPOE->ItemIndex(), 1);
    // The rebuild reads mode and LEDs afresh; nothing reads the unit table again.
    for (const auto& pdu : Agent.log())
        for (const auto& vb : pdu.varbinds)
            EXPECT_NE(vqrtest::formatOid(vb.oid).rfind(UnitEntry, 0), 0u);
}

// Closing the main window while every view has a poll out.
TEST_F(FrontPanels, ClosingWhileViewsPoll) {
    TRecordingMainForm* f = Start();
    ASSERT_EQ(f->PanelForms->Count(), 3);
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).under(LedStatus).always());
    for (TFrontPanelForm* v : Views()) {
        ASSERT_TRUE(vcl::FireTimer(v->LedRequest->PollTimer.Get()));
        EXPECT_TRUE(v->LedRequest->Busy);
    }
    TCloseAction action = caHide;
    f->FormClose(f, action);
    EXPECT_EQ(action, caFree);
    f->PostPanelRebuild(); // dropped: the window is closing
    Form.reset();
    Application->ProcessMessages();
}

} // namespace
