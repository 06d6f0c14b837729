// Settings windows against the test agent: the first read once the modal loop
// runs, what Set Checked sends, the empty-row rules, Refresh, Stop and Close
// while a read is out.
#include "gui/GUIConfigForm.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "platform/Clock.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace vqrtest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

// Prefix of every scalar OID here; the instance is the prefix plus column number and ".0".
const std::string Base = "1.3.6.1.4.1.99.30.";

// Three writable scalars of integer, string and IP-address type, giving three rows, each with a
// check box.
const KvSNMPVarDef ThreeWritable[] = {
    {"1.3.6.1.4.1.99.30.1", "Power Limit", integer, readwrite},
    {"1.3.6.1.4.1.99.30.2", "System Name", displaystr, readwrite},
    {"1.3.6.1.4.1.99.30.3", "Trap Host", ipaddress, readwrite},
    {nullptr, nullptr, 0, 0},
};

// One writable row and one read-only row; OneWritableRowGivesSetWithoutCheckBoxes shows that a
// single writable row turns the button into a plain Set.
const KvSNMPVarDef OneWritable[] = {
    {"1.3.6.1.4.1.99.30.1", "Power Limit", integer, readwrite},
    {"1.3.6.1.4.1.99.30.4", "Version", integer, readonly},
    {nullptr, nullptr, 0, 0},
};

// Shows the form and processes messages so it is laid out and painted before the grab. The file
// goes to VQR_TEST_OUTPUT or to the working directory.
void SavePng(TForm* form, const std::string& name) {
    form->Show();
    Application->ProcessMessages();
    const QImage image = form->Widget()->grab().toImage();
    const char* dir = std::getenv("VQR_TEST_OUTPUT");
    EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir ? dir : ".") + "/" + name + ".png")));
}

class SettingsWindow : public testing::Test {
protected:
    // Seeds all four instances. Instance 4.0 is only read, through OneWritable's read-only Version
    // row. The agent's port goes into the default settings that requests built later use.
    void SetUp() override {
        Application->SetTitle("VQR-7480-52P");
        Agent.set(Base + "1.0", Value::Integer(370));
        Agent.set(Base + "2.0", Value::OctetString("core-1"));
        Agent.set(Base + "3.0", Value::IpAddress("10.1.2.3"));
        Agent.set(Base + "4.0", Value::Integer(2));
        Agent.start();
        kvtest::UseV1Defaults(100);
        DefaultSNMPSettings.Device.Port = Agent.port();
    }

    // Each call replaces the previous form and request. Resetting Form destroys the old window
    // first, so the old request still exists while its window goes. No PDU is sent here, because
    // the read waits for the modal loop.
    TConfigForm* Open(const KvSNMPVarDef* defs, const std::string& title = "PoE System") {
        Form.reset(Create<TConfigForm>(Application));
        Req = std::make_unique<KvSNMPRequest2Edits>(Form.get());
        Req->Request.VarList = KvSNMPVarList(defs, SVT_SV, 0);
        Req->Request.VarList.Title = title;
        auto* form = static_cast<TConfigForm*>(Form.get());
        Panel = form->SetEditorPanel(Req.get());
        form->SetCaption("PoE System Settings: 127.0.0.1");
        return form;
    }
    // Runs the window modally; script runs once the first read has ended.
    void Run(const std::function<void()>& script) {
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            // Waits for exactly one Get, the first read, and for the request to be idle, so every
            // script starts from freshly read rows.
            ASSERT_TRUE(PumpUntil([&] { return Agent.log(PduType::Get).size() == 1 && !Req->Busy; }));
            script();
            f->SetModalResult(mrOk);
        });
        Form->ShowModal();
    }
    std::string Line() const { return Panel->MsgPanel->StatusBar->SimpleText(); }
    TEditsPanel* Editor() const { return Panel->Editor; }
    // Sets the check box of the given row, or clears it when on is false; only rows with a set box
    // are sent by Set Checked.
    void Tick(int row, bool on = true) { Editor()->Rows[size_t(row)].CheckBox->SetChecked(on); }
    // Snapshot of each variable's access bits; the tests compare it before and after a Set to show
    // the Set leaves the bits as they were.
    std::vector<uint32_t> Access() const {
        std::vector<uint32_t> bits;
        for (int i = 0; i < Req->Request.VarList.GetCount(); ++i)
            bits.push_back(Req->Request.VarList.GetVar(i)->Access);
        return bits;
    }
    std::vector<ReceivedPdu> Sets() const { return Agent.log(PduType::Set); }

    TestAgent Agent;
    std::unique_ptr<KvSNMPRequest2Edits> Req; // outlives the window, as the menu's do
    kvtest::FormPtr Form;
    TSNMPEditorPanel* Panel = nullptr;
};

TEST_F(SettingsWindow, ReadsOnceItsModalLoopRuns) {
    // Pins the wall clock so the receive time in the status line is fixed and the whole line can
    // be compared.
    ScopedWallClock clock(EncodeDateTime(2026, 12, 14, 9, 8, 7, 0));
    // With a title, the status line names the request; with an empty title, that part is left out.
    const struct {
        const char* title;
        const char* line;
    } cases[] = {
        {"PoE System", "Get: Ok! Request:PoE System. Receive at 09:08:07."},
        {"", "Get: Ok! Receive at 09:08:07."},
    };
    for (const auto& c : cases) {
        // The log is cleared so each case counts only its own PDUs.
        Agent.clearLog();
        Open(ThreeWritable, c.title);
        EXPECT_TRUE(Agent.log().empty()) << "nothing before the modal loop";
        Run([&] {
            EXPECT_EQ(Line(), c.line);
            EXPECT_EQ(Editor()->GetRowText(0), "370");
            EXPECT_EQ(Editor()->GetRowText(1), "core-1");
            EXPECT_EQ(Editor()->GetRowText(2), "10.1.2.3");
        });
        // All three rows are read in one Get, with the read community.
        ASSERT_EQ(Agent.log().size(), 1u);
        EXPECT_EQ(Agent.log()[0].varbinds.size(), 3u);
        EXPECT_EQ(Agent.log()[0].community, "public");
    }
}

TEST_F(SettingsWindow, SetCheckedSendsTheTickedRowsOnly) {
    Open(ThreeWritable);
    Run([&] {
        const std::vector<uint32_t> access = Access();
        Editor()->SetRowText(1, "edge-7");
        Tick(1);
        EXPECT_TRUE(Panel->BtnPanel->SetCheckedBtn->Enabled());
        Panel->BtnPanel->SetCheckedBtn->Click();
        // Only the ticked row is sent, with the write community, and as a string because the row's
        // type says so.
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].community, "private");
        EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Base + "2.0", Value::OctetString("edge-7"))}));
        EXPECT_EQ(Access(), access);
        // Mode reads 1 after this Set; the test with the raising hook expects the same value after
        // a refused Set.
        EXPECT_EQ(Req->Mode, 1);
        EXPECT_EQ(Line().rfind("Set: Ok! Request:PoE System.", 0), 0u) << Line();

        // The tick moves to row 0, so the second Set carries only Power Limit, now typed as an
        // integer: 300.
        Tick(1, false);
        Tick(0);
        Editor()->SetRowText(0, "300");
        Panel->BtnPanel->SetCheckedBtn->Click();
        ASSERT_EQ(Sets().size(), 2u);
        EXPECT_EQ(Sets()[1].varbinds, (std::vector<VarBind>{vb(Base + "1.0", Value::Integer(300))}));
        EXPECT_EQ(Access(), access);
    });
}

TEST_F(SettingsWindow, MarksAndModeComeBackWhenTheSetRaises) {
    Open(ThreeWritable);
    Run([&] {
        const std::vector<uint32_t> access = Access();
        // The hook throws before anything is sent. The message must reach the status line, and the
        // marks, mode and Busy flag must all come back.
        Req->BeforeSetHook = [] { throw Exception("write refused here"); };
        Tick(2);
        Panel->SetCheckedClick(Panel->BtnPanel->SetCheckedBtn);
        EXPECT_TRUE(Sets().empty());
        EXPECT_EQ(Access(), access);
        EXPECT_EQ(Req->Mode, 1);
        EXPECT_NE(Line().find("write refused here"), std::string::npos) << Line();
        EXPECT_FALSE(Req->Busy);
    });
}

// A value its row cannot carry is refused before anything is sent: a box
// names the row, which keeps the text.
TEST_F(SettingsWindow, ARefusedValueSendsNothingAndNamesItsRow) {
    Open(ThreeWritable);
    Run([&] {
        const std::vector<uint32_t> access = Access();
        // Each case puts text the row's type cannot take: letters in an integer row, an address
        // with three parts, and one with an octet past 255.
        const struct {
            int row;
            const char* text;
            const char* box;
        } cases[] = {{0, "abc", "Power Limit: Please enter a number between -2147483648 and 2147483647!"},
                     {2, "10.1.2", "Trap Host: Please input a valid IP."},
                     {2, "300.1.1.1", "Trap Host: Please input a valid IP."}};
        for (const auto& c : cases) {
            // Both ticks are cleared so that only the case's own row is ticked in each round.
            Tick(0, false);
            Tick(2, false);
            Editor()->SetRowText(c.row, c.text);
            Tick(c.row);
            // The status line before the click, used to show that the refusal wrote nothing there.
            const std::string line = Line();
            BoxRecorder boxes;
            boxes.Expect(c.box);
            Panel->BtnPanel->SetCheckedBtn->Click();
            EXPECT_TRUE(boxes.AllShown()) << c.text;
            EXPECT_TRUE(Sets().empty()) << c.text;
            EXPECT_EQ(Access(), access) << c.text;
            EXPECT_EQ(Req->Mode, 1) << c.text;
            // The refused text stays in the row so it can be corrected.
            EXPECT_EQ(Editor()->GetRowText(c.row), c.text);
            EXPECT_EQ(Line(), line) << "nothing was written";
        }
    });
}

TEST_F(SettingsWindow, EmptyCheckedRowBlocksTheWriteUnlessTagged99) {
    Open(ThreeWritable);
    Run([&] {
        // An empty value in a ticked row is refused with a warning box, unless the tag below
        // exempts the row.
        Editor()->SetRowText(1, "");
        Tick(1);
        {
            BoxRecorder boxes;
            boxes.Expect("Some items are empty!");
            Panel->BtnPanel->SetCheckedBtn->Click();
            ASSERT_EQ(boxes.Seen.size(), 1u);
            EXPECT_EQ(boxes.Seen[0].Icon, unsigned(MB_ICONWARNING));
        }
        EXPECT_TRUE(Sets().empty());
        // The tick stays after the refusal, so the same click can be tried again.
        EXPECT_TRUE(Editor()->Rows[1].CheckBox->Checked());
        EXPECT_EQ(Req->Mode, 1);

        // With NeverEmptyTag on its value control, the empty row is accepted and sent as an empty
        // string.
        Editor()->Rows[1].ValueCtrl->Tag = NeverEmptyTag;
        Panel->BtnPanel->SetCheckedBtn->Click();
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Base + "2.0", Value::OctetString(""))}));
    });
}

TEST_F(SettingsWindow, AnEmptyRow17DoesNotBlockButItsNeighboursDo) {
    // Static, so the definitions are built only once. Every OID string is pushed before any c_str
    // pointer is taken, so growth of the oids vector cannot move a string out from under a
    // definition.
    static std::vector<std::string> oids;
    static std::vector<KvSNMPVarDef> defs;
    if (defs.empty()) {
        for (int i = 0; i < 19; ++i)
            oids.push_back(Base + "40." + std::to_string(i));
        for (int i = 0; i < 19; ++i)
            defs.push_back({oids[size_t(i)].c_str(), "Text", displaystr, readwrite});
        defs.push_back({nullptr, nullptr, 0, 0});
    }
    // The agent belongs to the fixture and is new for each test, so it is seeded on every run.
    for (int i = 0; i < 19; ++i)
        Agent.set(oids[size_t(i)] + ".0", Value::OctetString("t" + std::to_string(i)));
    Open(defs.data());
    Run([&] {
        const struct {
            int row;
            bool blocks;
        } cases[] = {{16, true}, {17, false}, {18, true}};
        for (const auto& c : cases) {
            Agent.clearLog();
            Editor()->SetRowText(c.row, "");
            Tick(c.row);
            BoxRecorder boxes;
            if (c.blocks) boxes.Expect("Some items are empty!");
            Panel->SetCheckedClick(Panel->BtnPanel->SetCheckedBtn);
            EXPECT_EQ(Sets().size(), c.blocks ? 0u : 1u) << c.row;
            // Each row is unticked and given text again, so in the next case only that case's row
            // is both empty and ticked.
            Tick(c.row, false);
            Editor()->SetRowText(c.row, "t");
        }
    });
}

TEST_F(SettingsWindow, OneWritableRowGivesSetWithoutCheckBoxes) {
    Open(OneWritable);
    Run([&] {
        // With a single writable row there are no check boxes; the button reads Set and sends that
        // row without a tick.
        EXPECT_EQ(Panel->BtnPanel->SetCheckedBtn->Caption(), "Set");
        EXPECT_FALSE(Editor()->Rows[0].CheckBox->Visible());
        Editor()->SetRowText(0, "185");
        Panel->BtnPanel->SetCheckedBtn->Click();
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Base + "1.0", Value::Integer(185))}));
    });
}

TEST_F(SettingsWindow, RefreshWhileReadingSendsNoSecondGetAndStopEndsNothingTwice) {
    Open(ThreeWritable);
    Run([&] {
        // Every Get from here on is answered 300 ms late, so the request is still busy when
        // Refresh is clicked again.
        Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::Get));
        Panel->BtnPanel->RefreshBtn->Click();
        ASSERT_TRUE(Req->Busy);
        // A click while busy sends no second Get and leaves the request active.
        Panel->BtnPanel->RefreshBtn->Click();
        EXPECT_TRUE(Req->Request.Active);
        ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
        // The second click added nothing: the first read plus one refresh make 2.
        EXPECT_EQ(Agent.log(PduType::Get).size(), 2u) << "the first read and one refresh";

        // Stop deactivates the request and Refresh activates it again, giving a third Get.
        Panel->StopClick(Panel->BtnPanel->StopBtn);
        EXPECT_FALSE(Req->Request.Active);
        Panel->RefreshClick(Panel->BtnPanel->RefreshBtn);
        EXPECT_TRUE(Req->Request.Active);
        ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
        EXPECT_EQ(Agent.log(PduType::Get).size(), 3u);
    });
}

TEST_F(SettingsWindow, ClosingDuringASlowReadWaitsUntilIdle) {
    Open(ThreeWritable);
    std::string lineAtClose;
    Run([&] {
        Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::Get));
        // The handler accepts a null sender.
        Panel->RefreshClick(nullptr);
        ASSERT_TRUE(Req->Busy);
        Panel->CloseClick(Panel->BtnPanel->CloseBtn);
    });
    // After the close the request is idle and inactive, and the form has cleared its RequestList.
    EXPECT_FALSE(Req->Busy);
    EXPECT_EQ(Req->Request.Outstanding, 0);
    EXPECT_FALSE(Req->Request.Active);
    EXPECT_EQ(static_cast<TConfigForm*>(Form.get())->RequestList, nullptr);
    const size_t pdus = Agent.log().size();
    Form.reset();
    // Pumps for longer than the 300 ms delay; the unchanged count shows that the late answer led
    // to no further PDU.
    PumpUntil([] { return false; }, {}, 400);
    EXPECT_EQ(Agent.log().size(), pdus);
    // The request outlives its window and still works.
    Req->Mode = 0;
    Req->Request.Active = true;
    EXPECT_TRUE(Req->Get());
}

TEST_F(SettingsWindow, AWindowDestroyedBeforeItsLoopSendsNothing) {
    Open(ThreeWritable);
    // The form is destroyed before any modal loop, so no read was ever started and the log stays
    // empty.
    Form.reset();
    PumpUntil([] { return false; }, {}, 200);
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(SettingsWindow, LooksLikeASettingsWindow) {
    Open(ThreeWritable);
    Run([&] {
        Tick(1);
        SavePng(Form.get(), "gui_settings_window");
        const TControl* close = Panel->BtnPanel->CloseBtn;
        // The panel fits within the client width, and the form is at least 20 pixels taller than
        // the arranged buttons.
        EXPECT_LE(Panel->Left() + Panel->Width(), Form->ClientWidth());
        EXPECT_GE(Form->ClientHeight(), Panel->BtnPanel->ArrangedHeight() + 20);
        EXPECT_GT(close->Top(), 0);
    });
}

} // namespace
