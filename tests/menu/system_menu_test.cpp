// The commands of System, Management, Monitoring and Help and the handlers no
// item names, against the test agent: what their windows send, the version
// switch, the sizes their adjustments give and the secrets they mask.
#include "menu_fixture.h"

#include "forms/l3sys/SystemLogHostUnit.h"
#include "gui/GUIGenerator.h"
#include "menu/MenuBinding.h"
#include "platform/Process.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <functional>

using namespace menutest;
using namespace vqrtest;

namespace {

// Tests that drive the main form's menu handlers against the simulated agent of MenuFixture. Each
// test seeds agent values, then either runs a handler by name through Run or chooses a menu item.
// It then checks what the agent logged and the caption, size, request timeout and controls of the
// window that opened. Dialogs and message boxes are answered by a ModalDriver or BoxRecorder,
// which must exist before the click that opens them. Program launches are caught by
// ProgramStartRecorder. Agent OIDs are built by appending a column number and a row index to a
// table prefix, so Trap + "2.1" is column 2 of row 1.
const std::string Trap = "1.3.6.1.4.1.171.12.1.4.2.1.";
// Prefix of the table behind FileSystemTable1Click; its rows are seeded at index 1.
const std::string Rcp = "1.3.6.1.4.1.171.12.82.1.2.1.";

class SystemMenu : public MenuFixture {
protected:
    // Runs the handler as its item would (by name, so unbound handlers too);
    // script sees the window once its first read has ended.
    void Run(const char* handler, const std::function<void(TConfigForm*)>& script) {
        // BindMenuHandler looks the handler up by its name and is called with a null sender. The
        // driver must report exactly one window, and no config form may outlive the script.
        EXPECT_EQ(DriveWindow([&] { BindMenuHandler(Form.get(), handler)(nullptr); }, script), 1) << handler;
        EXPECT_EQ(ConfigFormsAlive(), 0);
    }
    // Both lookups return the panel of that type inside the window, for tests that reach its
    // buttons or editor rows.
    static TSNMPListViewPanel* List(TConfigForm* w) { return Find<TSNMPListViewPanel>(w); }
    static TEditsPanel* Editor(TConfigForm* w) { return Find<TEditsPanel>(w); }
    // Clicks a list row by its zero-based position, as a user would, before Edit or Delete.
    static void SelectRow(TConfigForm* w, int index) {
        vcl::testing::ClickListItem(List(w)->TableView->ListView, index);
    }
};

TEST_F(SystemMenu, TrapManagementAddsAndDeletesThroughState) {
    Agent.set(Trap + "2.1", Value::IpAddress("10.0.0.5"));
    Agent.set(Trap + "3.1", Value::OctetString("traps"));
    Agent.set(Trap + "4.1", Value::Integer(2));
    Agent.set(Trap + "5.1", Value::Integer(3));
    // Row 2 is seeded blank, with zeros and an empty string, at the same index the add below types
    // into editor row 0.
    for (int column : {2, 3, 4, 5})
        Agent.set(Trap + std::to_string(column) + ".2", Value::Integer(0));
    Agent.set(Trap + "2.2", Value::IpAddress("0.0.0.0"));
    Agent.set(Trap + "3.2", Value::OctetString(""));
    Run("AgentTrapManagement1Click", [&](TConfigForm* w) {
        TSNMPListViewPanel* panel = List(w);
        ASSERT_NE(panel, nullptr);
        // This window offers Add and Delete only: no Edit button and no double-click editing.
        EXPECT_FALSE(panel->BtnPanel->EditBtn->Visible());
        EXPECT_TRUE(panel->BtnPanel->AddBtn->Visible());
        EXPECT_TRUE(panel->BtnPanel->DeleteBtn->Visible());
        EXPECT_FALSE(bool(panel->TableView->ListView->OnDblClick));
        // Cleared so that only the add's requests are compared below.
        Agent.clearLog();
        {
            // The driver is scoped to this block, so its script answers only the dialog opened by
            // the Add click at the end of the block.
            ModalDriver dialog;
            dialog.Then([&](TForm* d) {
                TEditsPanel* e = panel->Editor;
                // The new-row dialog starts with its state row showing "enabled" before anything
                // is typed.
                EXPECT_EQ(e->GetRowText(4), "enabled");
                e->SetRowText(0, "2");
                e->SetRowText(1, "10.0.0.9");
                e->Rows[1].CheckBox->SetChecked(true);
                DialogPanel(d)->BtnPanel->SetCheckedBtn->Click();
            });
            panel->BtnPanel->AddBtn->Click();
        }
        // Waits both for the set and for the window's request to finish, so the delete below does
        // not meet a busy request.
        ASSERT_TRUE(PumpUntil([&] { return !Agent.log(PduType::Set).empty() && !w->CurrentRequest->Busy; }));
        // Only the checked address goes out, together with column 5 set to 3 in the same request.
        // The row index 2 comes from editor row 0.
        ExpectOneSet(Agent, {vb(Trap + "2.2", Value::IpAddress("10.0.0.9")), vb(Trap + "5.2", Value::Integer(3))});
        Agent.clearLog();
        SelectRow(w, 0);
        // The confirmation box is answered with mrOk; any other text would fail the recorder.
        BoxRecorder boxes;
        boxes.Expect("Are you sure to delete it?", mrOk);
        panel->BtnPanel->DeleteBtn->Click();
        ASSERT_TRUE(PumpUntil([&] { return !w->CurrentRequest->Busy; }));
        // Deleting row 1 is one set of its column 5 to 2, not a removal of the row's values.
        ExpectOneSet(Agent, {vb(Trap + "5.1", Value::Integer(2))});
    });
}

// Counter windows read with SNMPv2c while an SNMPv1 session's next window
// reads with SNMPv1 again.
TEST_F(SystemMenu, CounterWindowsReadWithV2cAndTheNextWindowWithV1) {
    // Gives the IP table window a value for the single Get it makes.
    Agent.set("1.3.6.1.2.1.4.1.0", Value::Integer(2));
    for (const char* handler :
         {"IFXTable1Click", "Historical1Click", "HistoricalErrorCounter1Click", "HistoricalUtilization1Click",
          "ACLCourter1Click"}) {
        SCOPED_TRACE(handler);
        Agent.clearLog();
        Run(handler, [](TConfigForm*) {});
        // Runs after each counter window, so the version of its Get shows whether the counter
        // window's switch leaked.
        Run("IPTable1Click", [](TConfigForm*) {});
        const auto walks = Agent.log(PduType::GetNext);
        const auto gets = Agent.log(PduType::Get);
        ASSERT_FALSE(walks.empty());
        ASSERT_EQ(gets.size(), 1u);
        // Every walk, from either window, used V2c, while the one Get stayed V1.
        ExpectEach(walks, Version::V2c);
        EXPECT_EQ(gets[0].version, Version::V1);
        // The session setting is still 0, so the V2c switch never touched the shared default.
        EXPECT_EQ(DefaultSNMPSettings.Security.Version, 0);
    }
}

TEST_F(SystemMenu, FileControlSettingsReadsItsFrontPageOnly) {
    for (int i : {1, 2})
        Agent.set("1.3.6.1.4.1.171.12.14.4.1." + std::to_string(i) + ".0", Value::OctetString("c:/a.cfg"));
    Agent.set("1.3.6.1.4.1.171.12.14.4.1.3.0", Value::Integer(1));
    Run("FileControlSettings1Click", [&](TConfigForm* w) {
        // The caption ends with the agent's address, as every window here does.
        EXPECT_EQ(w->Caption(), "File Control Settings: 127.0.0.1");
        EXPECT_EQ(w->Width(), 500);
        EXPECT_EQ(w->Height(), 300);
    });
    // The three scalars are read in one Get, and no walk runs.
    const auto gets = Agent.log(PduType::Get);
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_TRUE(Agent.log(PduType::GetNext).empty());
    EXPECT_EQ(OidsOf(gets[0]), OidsOf({"1.3.6.1.4.1.171.12.14.4.1.1.0", "1.3.6.1.4.1.171.12.14.4.1.2.0",
                                       "1.3.6.1.4.1.171.12.14.4.1.3.0"}));
}

TEST_F(SystemMenu, RcpRowIsWrittenWithAnEmptyServerUserName) {
    const std::vector<std::pair<int, Value>> row = {
        {2, Value::Integer(3)},           {3, Value::OctetString("config")}, {4, Value::OctetString("admin")},
        {5, Value::Integer(1)},           {6, Value::Hex("0a000001")},       {7, Value::OctetString("cfg.bin")},
        {8, Value::OctetString("c:/cfg")}, {9, Value::Hex("01")},             {10, Value::Integer(2)},
        {12, Value::Integer(1)}};
    for (const auto& [column, value] : row)
        Agent.set(Rcp + std::to_string(column) + ".1", value);
    Run("FileSystemTable1Click", [&](TConfigForm* w) {
        // This table's window uses a timeout of 900, larger than most others here.
        EXPECT_EQ(w->CurrentRequest->Request.Timeout, 900);
        SelectRow(w, 0);
        Agent.clearLog();
        TSNMPListViewPanel* panel = List(w);
        ModalDriver dialog;
        dialog.Then([&](TForm* d) {
            TEditsPanel* e = panel->Editor;
            // Editor row 3 maps to column 4 of the row, seeded as "admin".
            EXPECT_EQ(e->GetRowText(3), "admin");
            e->SetRowText(3, "");
            for (size_t i = 0; i < e->Rows.size(); ++i)
                if (e->Rows[i].CheckBox && e->Rows[i].CheckBox->Enabled()) e->Rows[i].CheckBox->SetChecked(i == 3);
            BoxRecorder boxes; // nothing: the empty row is no fault
            DialogPanel(d)->BtnPanel->SetCheckedBtn->Click();
            EXPECT_TRUE(boxes.Seen.empty());
        });
        panel->BtnPanel->EditBtn->Click();
        ASSERT_TRUE(PumpUntil([&] { return !Agent.log(PduType::Set).empty(); }));
        // The empty string is sent as is for column 4 of row 1.
        EXPECT_EQ(Agent.log(PduType::Set)[0].varbinds,
                  (std::vector<VarBind>{vb(Rcp + "4.1", Value::OctetString(""))}));
    });
}

// A value out of the row's range is refused when the edit is left; nothing
// goes out.
TEST_F(SystemMenu, OutOfRangeValuesAreRefusedWithNothingSent) {
    Agent.set("1.3.6.1.4.1.171.11.118.5.3.2.4.0", Value::Integer(20));
    Agent.set("1.3.6.1.4.1.171.12.8.1.2.1.0", Value::Integer(3));
    Agent.set("1.3.6.1.4.1.171.12.8.1.2.2.0", Value::Integer(1));
    Agent.set("1.3.6.1.4.1.171.12.8.1.2.3.0", Value::Integer(180));
    Agent.set("1.3.6.1.4.1.171.12.8.1.2.4.0", Value::Integer(60));
    Agent.set("1.3.6.1.4.1.171.12.8.1.2.5.0", Value::OctetString("stack"));
    // Each case types a value outside its row's range. kept is the seeded text the row shows
    // first.
    const struct {
        const char* handler;
        int row;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"ARPAgingTime1Click", 0, "65536", "20"},
        {"ARPAgingTime2Click", 0, "65536", "20"},
        {"SingleIPControl1Click", 2, "99", "180"},
        {"SingleIPControl1Click", 2, "256", "180"},
        {"SingleIPControl1Click", 3, "29", "60"},
        {"SingleIPControl1Click", 3, "91", "60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " " + c.typed);
        Run(c.handler, [&](TConfigForm* w) {
            Agent.clearLog();
            TEditsPanel* e = Editor(w);
            // These rows are plain edits, so their text can be read and typed into.
            auto* edit = static_cast<TEdit*>(e->Rows[size_t(c.row)].ValueCtrl);
            // Proves the read has filled the row before anything is typed.
            ASSERT_EQ(edit->Text(), c.kept);
            // The row is checked, and the box's message handled, before the edit gets focus.
            e->Rows[size_t(c.row)].CheckBox->SetChecked(true);
            Application->ProcessMessages();
            edit->SetFocus();
            Application->ProcessMessages();
            // Without focus, moving it away below would not run the row's check.
            ASSERT_TRUE(edit->Focused());
            edit->SetText("");
            vcl::testing::TypeText(edit, c.typed);
            BoxRecorder boxes;
            // The refusal text is not scripted; only the number of boxes is checked below.
            boxes.AllowUnscripted();
            // Leaving the edit for another control runs its check.
            Find<TSNMPEditorPanel>(w)->BtnPanel->RefreshBtn->SetFocus();
            // Several passes let the focus change, the check and the box all run before the counts
            // are read.
            for (int i = 0; i < 5; ++i)
                Application->ProcessMessages();
            EXPECT_EQ(boxes.Seen.size(), 1u);
            // Refusing shows one box and leaves the typed text in place, not the kept value.
            EXPECT_EQ(edit->Text(), c.typed) << "the text stays to be corrected";
            // No request of any kind reaches the agent.
            EXPECT_TRUE(Agent.log().empty());
        });
    }
}

TEST_F(SystemMenu, SizesFollowTheScale) {
    Agent.set("1.3.6.1.4.1.171.12.1.2.20.0", Value::Integer(1));
    Agent.set("1.3.6.1.4.1.171.12.1.1.9.1.2.1", Value::Integer(262144));
    const struct {
        float scale;
        int width;
    } scales[] = {{1.0f, 142}, {1.25f, 177}};
    for (const auto& s : scales) {
        SCOPED_TRACE(s.scale);
        Form->ScaleFactor = s.scale;
        Run("SystemReset1Click",
            [&](TConfigForm* w) { EXPECT_EQ(Editor(w)->Rows[0].ValueCtrl->Width(), s.width); });
        Run("DRAM1Click", [&](TConfigForm* w) {
            // Height and timeout stay 300 and 800 at both scales.
            EXPECT_EQ(w->Height(), 300);
            EXPECT_EQ(w->CurrentRequest->Request.Timeout, 800);
            EXPECT_EQ(w->Caption(), "DRAM Utilization Table: 127.0.0.1");
        });
    }
    // Restores the scale the loop changed.
    Form->ScaleFactor = 1.0f;
}

// The secrets of these windows are masked in the list and in the dialogs.
TEST_F(SystemMenu, SecretsAreMasked) {
    Agent.set("1.3.6.1.6.3.18.1.1.1.2.112.117.98.108.105", Value::OctetString("s3cret"));
    Agent.set("1.3.6.1.6.3.18.1.1.1.3.112.117.98.108.105", Value::OctetString("v1v2"));
    const struct {
        const char* handler;
        // Editor rows whose edits must carry a password character.
        std::vector<int> rows; // editor rows masked
    } cases[] = {
        {"CommunityStringTable1Click", {1}},
        {"UserTable1Click", {5, 6, 8, 9}},
        {"MemberSwitch1Click", {8}},
        {"FTPSystemTable1Click", {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        Run(c.handler, [&](TConfigForm* w) {
            TEditsPanel* e = List(w)->Editor;
            for (int r : c.rows)
                EXPECT_NE(static_cast<TEdit*>(e->Rows[size_t(r)].ValueCtrl)->PasswordChar(), 0) << r;
            // Only the community window is also checked in its list and in an unmasked neighbour
            // row.
            if (std::string(c.handler) == "CommunityStringTable1Click") {
                TListView* view = List(w)->TableView->ListView;
                ASSERT_EQ(view->Items()->Count(), 1);
                // The seeded secret is shown as eight asterisks in the first subitem, not as its
                // text.
                EXPECT_EQ(view->Items()->Item(0)->SubItems()->Strings(0), "********");
                // Row 2 holds the "v1v2" value, which stays readable.
                EXPECT_EQ(static_cast<TEdit*>(e->Rows[2].ValueCtrl)->PasswordChar(), 0);
            }
        });
    }
}

TEST_F(SystemMenu, SystemLogServerWindowLeavesNoPointer) {
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        // The window is reached through the global SystemLogHostForm while it is shown modally,
        // owned by the main form.
        EXPECT_EQ(SystemLogHostForm, f);
        EXPECT_EQ(f->Owner(), Form.get());
        EXPECT_EQ(f->Caption(), "System Log Server Table: 127.0.0.1");
        // Closing with mrOk ends the modal loop so the handler can return.
        f->SetModalResult(mrOk);
    });
    BoxRecorder boxes;
    boxes.AllowUnscripted();
    Choose(Item("SystemLogServerTable1"));
    EXPECT_EQ(modal.Shown(), 1);
    // After the window closes, the global pointer is back to null.
    EXPECT_EQ(SystemLogHostForm, nullptr);
}

// Handlers no item names behave as their rows say when bound by name.
TEST_F(SystemMenu, UnboundHandlersRunByName) {
    const struct {
        const char* handler;
        // A null caption means the handler opens no window, starts no program and sends no
        // request.
        const char* caption; // null: nothing opens
    } cases[] = {
        {"UserPrioritiesToTrafficClassClick", "802.1p User Priorities To Traffic Class: 127.0.0.1"},
        {"ARPAgingTime2Click", "ARP Aging Time: 127.0.0.1"},
        {"DriveChangeControl1Click", "Drive Change Control: 127.0.0.1"},
        {"PortUlitization1Click", "Port Utilization Table: 127.0.0.1"},
        {"FSCopyControl1Click", "File System Copy Control: 127.0.0.1"},
        {"AgnetFileSytemSaveControl1Click", nullptr},
        {"AgentFileSysstemTable1Click", nullptr},
        {"ACLControl1Click", "ACL Global Information: 127.0.0.1"},
        {"ACLCourter1Click", "ACL Counter Table: 127.0.0.1"},
        {"ACLFlowMeter1Click", "ACL Flow Meter Information: 127.0.0.1"},
        {"D1Click", "IMPB DHCP Snooping Table: 127.0.0.1"},
        {"UpdateServerTable1Click", "JWAC Update Server Table: 127.0.0.1"},
        {"SourceIPIF1Click", "Source IP Interface Settings: 127.0.0.1"},
        {"AccountingSettings1Click", "RADIUS Accounting Settings: 127.0.0.1"},
        {"Command1Click", "RADIUS Command: 127.0.0.1"},
        {"GlobalSetting1Click", "DHCP Server Screening Global Settings: 127.0.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        // Each name must still resolve, even though no menu item binds it.
        EXPECT_TRUE(MenuHandlerExists(c.handler));
        Agent.clearLog();
        if (!c.caption) {
            ProgramStartRecorder starts;
            // Called directly rather than through Run, since Run would expect a window.
            BindMenuHandler(Form.get(), c.handler)(nullptr);
            EXPECT_TRUE(starts.Starts.empty());
            EXPECT_TRUE(Agent.log().empty());
            continue;
        }
        Run(c.handler, [&](TConfigForm* w) {
            EXPECT_EQ(w->Caption(), c.caption);
            const std::string h = c.handler;
            if (h == "PortUlitization1Click") {
                // This window is taller, at 450, than the 300 seen elsewhere.
                EXPECT_EQ(w->Height(), 450);
            } else if (h == "FSCopyControl1Click") {
                EXPECT_EQ(w->CurrentRequest->Request.Timeout, 500);
            } else if (h == "GlobalSetting1Click") {
                EXPECT_EQ(Editor(w)->Rows[0].ValueCtrl->Width(), 200);
            } else if (h == "ACLCourter1Click") {
                // The menu's own counter table, not the counter window's.
                EXPECT_EQ(List(w)->Editor->Rows[2].Label->Caption(), "State");
            } else if (h == "UpdateServerTable1Click") {
                EXPECT_FALSE(List(w)->BtnPanel->EditBtn->Visible());
            }
        });
    }
}

// Empty items send nothing; the sibling items start their program with the
// page switch.
TEST_F(SystemMenu, EmptyAndSiblingItems) {
    // These items start no program; the agent check at the end covers requests for all items.
    for (const char* item : {"PingTest1", "BasicInfo1", "PortErrorTable1"}) {
        ProgramStartRecorder starts;
        Choose(Item(item));
        EXPECT_TRUE(starts.Starts.empty()) << item;
    }
    const struct {
        const char* item;
        const char* program;
        const char* page;
    } siblings[] = {
        {"GeneralTable1", "IFMib", "/TIFMib_LastChangeTable"}, {"IfTable1", "MIB", "/TMIB_IFTable"},
        {"ARPTable1", "MIB", "/TMIB_ARP"},                      {"Statistics1", "Rmon", "/TRmon_Statistics"},
        {"History1", "Rmon", "/TRmon_History"},                 {"AlarmEvent1", "Rmon", "/TRmon_AlarmEvent"},
    };
    for (const auto& s : siblings) {
        SCOPED_TRACE(s.item);
        ProgramStartRecorder starts;
        Choose(Item(s.item));
        ASSERT_EQ(starts.Starts.size(), 1u);
        EXPECT_EQ(starts.Starts[0].Program, s.program);
        // The page switch is passed as the last argument of the started program.
        EXPECT_EQ(starts.Starts[0].Args.back(), s.page);
    }
    // Neither empty nor sibling items send anything to the agent.
    EXPECT_TRUE(Agent.log().empty());
}

} // namespace
