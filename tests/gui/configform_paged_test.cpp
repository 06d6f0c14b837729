// Paged generic windows against the test agent: the first page is read when
// the modal loop runs, a tab change stops the old request and reads the new
// page, and returning to a page whose stopped walk is still out waits for it
// instead of starting a second walk on the same request.
#include "gui/GUIConfigForm.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/ComCtrls.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

using namespace vqrtest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

// Prefix of every OID the agent serves here; each scalar instance is this prefix plus its column
// number and ".0", for example "1.3.6.1.4.1.99.30.2.0" for System Name.
const std::string Base = "1.3.6.1.4.1.99.30.";

// Two writable scalars for the second page; the all-null entry ends the list.
const KvSNMPVarDef Scalars[] = {
    {"1.3.6.1.4.1.99.30.1", "Power Limit", integer, readwrite},
    {"1.3.6.1.4.1.99.30.2", "System Name", displaystr, readwrite},
    {nullptr, nullptr, 0, 0},
};

class PagedWindow : public testing::Test {
protected:
    // The agent is filled, started and its port written into the default settings before either
    // request is built, so both requests reach it. Three table rows make a walk of three answered
    // GetNext steps plus the one that runs past the table.
    void SetUp() override {
        Application->SetTitle("VQR-7480-52P");
        kvtest::SetTableRows(Agent, 3);
        Agent.set(Base + "1.0", Value::Integer(370));
        Agent.set(Base + "2.0", Value::OctetString("core-1"));
        Agent.start();
        kvtest::UseV1Defaults(100);
        DefaultSNMPSettings.Device.Port = Agent.port();

        // The form is created but not shown, so no PDU goes out until the modal loop runs; the
        // first test checks the log is still empty at that point.
        Form.reset(Create<TConfigForm>(Application));
        Config = static_cast<TConfigForm*>(Form.get());
        Table = std::make_unique<KvSNMPRequest2Edits>(Config);
        Table->Request.VarList = KvSNMPVarList(kvtest::TableDefs, MVT_FMV, 1);
        Table->Request.VarList.Title = "Levels";
        Settings = std::make_unique<KvSNMPRequest2Edits>(Config);
        Settings->Request.VarList = KvSNMPVarList(Scalars, SVT_SV, 0);
        Settings->Request.VarList.Title = "PoE";
        // Paged mode has to be chosen before any page is added: WrongCallOrderIsRefused shows
        // AddEditorPage throwing on a form without it. The table page is added first, so it is the
        // page shown when the loop starts.
        Config->SetPagedMode();
        TablePanel = Config->AddEditorPage("Port Levels", Table.get());
        SettingsPanel = Config->AddEditorPage("PoE Settings", Settings.get());
        Config->SetCaption("Paged: 127.0.0.1");
    }
    // Counts the GetNext PDUs the agent logged; only the table page walks, so this counts table
    // steps.
    size_t Walked() const { return Agent.log(PduType::GetNext).size(); }
    // Counts logged Get PDUs; only the scalar page sends these.
    size_t Read() const { return Agent.log(PduType::Get).size(); }
    void NextPage() { Config->PageControl->SelectNextPage(true); }
    // Checks both flags, so a request that is no longer busy but still has a PDU out does not
    // count as idle.
    static bool Idle(const KvSNMPRequest2Edits* r) { return !r->Busy && r->Request.Outstanding == 0; }
    // The driver's callback runs inside the modal loop. It waits for the first walk of the table
    // page to finish, runs the script, then sets mrOk so ShowModal returns.
    void Run(const std::function<void()>& script) {
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            ASSERT_TRUE(PumpUntil([&] { return Walked() > 0 && Idle(Table.get()); }));
            script();
            f->SetModalResult(mrOk);
        });
        Form->ShowModal();
    }

    TestAgent Agent;
    // Fields are destroyed in reverse order, so the form goes first, then both requests, and the
    // agent last.
    std::unique_ptr<KvSNMPRequest2Edits> Table;
    std::unique_ptr<KvSNMPRequest2Edits> Settings;
    kvtest::FormPtr Form;
    TConfigForm* Config = nullptr;
    TSNMPEditorPanel* TablePanel = nullptr;
    TSNMPEditorPanel* SettingsPanel = nullptr;
};

TEST_F(PagedWindow, PagesAreSizedTaggedAndReadWhenChosen) {
    // These checks run before the loop: both pages are tagged with their index, the tabs wrap, and
    // the form is at least as wide as a page's panel.
    ASSERT_EQ(Config->PageControl->PageCount(), 2);
    EXPECT_EQ(Config->PageControl->Pages(0)->Tag, 0);
    EXPECT_EQ(Config->PageControl->Pages(1)->Tag, 1);
    EXPECT_TRUE(Config->PageControl->MultiLine());
    EXPECT_GE(Config->ClientWidth(), TablePanel->Width());
    EXPECT_TRUE(Agent.log().empty());

    Run([&] {
        EXPECT_EQ(Table->RowCount, 3);
        EXPECT_EQ(Read(), 0u) << "only the shown page is read";
        NextPage();
        // Leaving a page deactivates the request of that page.
        EXPECT_FALSE(Table->Request.Active);
        // The settings page reads both its scalars in a single Get, so exactly one Get is logged.
        ASSERT_TRUE(PumpUntil([&] { return Read() == 1 && Idle(Settings.get()); }));
        // Row 1 is System Name, seeded as "core-1" in SetUp.
        EXPECT_EQ(SettingsPanel->Editor->GetRowText(1), "core-1");
        // rfind with position 0 is a prefix test, because the status line goes on with the receive
        // time.
        EXPECT_EQ(SettingsPanel->MsgPanel->StatusBar->SimpleText().rfind("Get: Ok! Request:PoE.", 0), 0u);

        const size_t before = Walked();
        NextPage();
        EXPECT_FALSE(Settings->Request.Active);
        ASSERT_TRUE(PumpUntil([&] { return Idle(Table.get()); }));
        // Three rows give three GetNext answers inside the table, and a fourth whose answer lies
        // past it and ends the walk: 3 + 1 = 4.
        EXPECT_EQ(Walked() - before, 4u) << "three rows and the end";
        EXPECT_EQ(Table->RowCount, 3);
    });
}

TEST_F(PagedWindow, ReturningBeforeTheStoppedWalkAnsweredWaitsForIt) {
    Run([&] {
        // The next walk's first step is answered late.
        Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(400)).on(PduType::GetNext));
        const size_t before = Walked();
        // Steps sent when each walk of the table ended.
        std::vector<size_t> ends;
        // Records, at each end of a table read, how many GetNext steps have gone out since the
        // test began.
        Table->OnEndGet = [&](KvSNMPRequest2Controls*, const KvSNMPError*) { ends.push_back(Walked() - before); };
        // The request is made active again so that RefreshActivePage starts a fresh walk on the
        // table page.
        Table->Request.Active = true;
        Config->RefreshActivePage();
        ASSERT_TRUE(Table->Busy);
        NextPage();            // stops the walk; its first step is still out
        NextPage();            // and back before it answered
        // The settings page was only passed through; its read may have finished already or still
        // be running.
        EXPECT_TRUE(Idle(Settings.get()) || Settings->Busy);
        ASSERT_TRUE(PumpUntil([&] { return Idle(Table.get()) && Idle(Settings.get()); }));
        // The late first step is answered once, then one full walk of three rows and the end
        // follows: 1 + 4 = 5. A second walk started while the first was still out would show more.
        EXPECT_EQ(Walked() - before, 1u + 4u) << "the stopped step, then one whole walk";
        // The stopped walk ended before the new one sent anything.
        EXPECT_EQ(ends, (std::vector<size_t>{1u, 5u}));
        EXPECT_EQ(Table->RowCount, 3);
        EXPECT_EQ(TablePanel->MsgPanel->StatusBar->SimpleText().rfind("Get: Ok! Request:Levels.", 0), 0u)
            << TablePanel->MsgPanel->StatusBar->SimpleText();
    });
}

TEST_F(PagedWindow, ClosingDuringASlowWalkWaitsUntilIdle) {
    Run([&] {
        Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
        Config->RefreshActivePage();
        ASSERT_TRUE(Table->Busy);
        // The handler is called directly, while the delayed step is still out.
        TablePanel->CloseClick(TablePanel->BtnPanel->CloseBtn);
    });
    // ShowModal has returned, and neither request has anything left out, so closing waited for the
    // slow walk.
    EXPECT_TRUE(Idle(Table.get()));
    EXPECT_TRUE(Idle(Settings.get()));
    // The PDU count is taken before the form is destroyed.
    const size_t pdus = Agent.log().size();
    Form.reset();
    // The condition is never true, so this just pumps events for the given time, long enough for
    // the delayed answer. An unchanged count shows that destroying the form started nothing new.
    PumpUntil([] { return false; }, {}, 400);
    EXPECT_EQ(Agent.log().size(), pdus);
}

TEST_F(PagedWindow, LooksLikeAPagedWindow) {
    Run([&] {
        Form->Show();
        Application->ProcessMessages();
        const QImage image = Form->Widget()->grab().toImage();
        const char* dir = std::getenv("VQR_TEST_OUTPUT");
        // The picture goes to the directory named by VQR_TEST_OUTPUT, or to the working directory
        // when that is unset.
        EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir ? dir : ".") + "/gui_paged_window.png")));
        const TRect display = Config->PageControl->DisplayRect();
        // The tab row sits above the page area, so the page area starts below the top.
        EXPECT_GT(display.Top, 0) << "the tabs take their row";
    });
}

TEST(PagedShape, WrongCallOrderIsRefused) {
    kvtest::FormPtr form{Create<TConfigForm>(Application)};
    auto* config = static_cast<TConfigForm*>(form.get());
    KvSNMPRequest2Edits request(config);
    request.Request.VarList = KvSNMPVarList(Scalars, SVT_SV, 0);
    // Each case is a call that must throw an Exception carrying exactly the given message.
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { config->AddEditorPage("x", &request); }, "Can not add editor page to a none-page pannel!"},
        {[&] {
             // The first call succeeds on a form that has no type yet. The second is refused, and
             // the form stays paged, which is why the next case's SetEditorPanel is refused as
             // well. The cases depend on running in this order.
             config->SetPagedMode();
             config->SetPagedMode();
         },
         "Can not change Type of a Config Form!"},
        {[&] { config->SetEditorPanel(&request); }, "Can not change Type of a Config Form!"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Reached only when the call did not throw.
            ADD_FAILURE() << "no exception: " << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, c.message);
        }
    }
    // Paged without pages: the start message reads nothing.
    config->RefreshActivePage();
    EXPECT_EQ(config->CurrentRequest, nullptr);
}

} // namespace
